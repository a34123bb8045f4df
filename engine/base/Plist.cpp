/*
 * Turns plist XML into a flat map of scalars kept as text; apart from that, it decodes base64 and
 * inflates compressed bytes. parsePlist drives a Reader whose cursor only moves forward: tag()
 * takes a tag, and text() or skipValue() must follow at once, since both start where it stopped. A
 * failed step ends the parse with the first reason and its byte offset, never a partial
 * dictionary.
 */
#include "base/Plist.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "stb_image.h"

namespace engine {
namespace {

struct Reader {
    const std::string& s;
    size_t i = 0;
    std::string error;

    void skipSpace() {
        while (i < s.size()) {
            if (std::isspace(static_cast<unsigned char>(s[i]))) {
                ++i;
            } else if (s.compare(i, 4, "<!--") == 0) {
                // Tested before the "<!" case, because a comment may hold a '>' that would end the
                // skip too early.
                size_t e = s.find("-->", i + 4);
                i = e == std::string::npos ? s.size() : e + 3;
            } else if (s.compare(i, 2, "<?") == 0 || s.compare(i, 2, "<!") == 0) {
                size_t e = s.find('>', i);
                i = e == std::string::npos ? s.size() : e + 1;
            } else {
                break;
            }
        }
    }
    // Reads "<name>" or "<name/>" or "</name>"; returns the tag text without brackets.
    bool tag(std::string& out) {
        skipSpace();
        if (i >= s.size() || s[i] != '<') return fail("expected a tag");
        size_t e = s.find('>', i);
        if (e == std::string::npos) return fail("unclosed tag");
        out = s.substr(i + 1, e - i - 1);
        i = e + 1;
        // Attributes are of no interest.
        size_t sp = out.find_first_of(" \t\r\n");
        if (sp != std::string::npos) {
            // Noted before the cut, so <string id="a"/> becomes "string/" and still reads as an
            // empty element.
            bool selfClosing = !out.empty() && out.back() == '/';
            out = out.substr(0, sp) + (selfClosing ? "/" : "");
        }
        if (out.empty() || out == "/") return fail("a tag without a name");
        return true;
    }
    // Takes everything up to the first matching closing tag, so the cursor must sit just past the
    // opening one. Markup in between is kept as text.
    bool text(const std::string& closing, std::string& out) {
        size_t e = s.find("</" + closing + ">", i);
        if (e == std::string::npos) return fail("missing </" + closing + ">");
        out = unescape(s.substr(i, e - i));
        i = e + closing.size() + 3;
        return true;
    }
    // One pass, so "&amp;lt;" gives "&lt;" and not "<". Entities outside these five, numeric ones
    // included, stay as written.
    static std::string unescape(const std::string& t) {
        std::string out;
        for (size_t k = 0; k < t.size(); ++k) {
            if (t[k] == '&') {
                static const std::pair<const char*, char> ents[] = {
                    {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&apos;", '\''}};
                bool done = false;
                for (auto& [name, c] : ents)
                    if (t.compare(k, std::strlen(name), name) == 0) {
                        out += c;
                        k += std::strlen(name) - 1;
                        done = true;
                        break;
                    }
                if (done) continue;
            }
            out += t[k];
        }
        return out;
    }
    bool fail(const std::string& why) {
        if (error.empty()) error = why + " at byte " + std::to_string(i);
        return false;
    }
    // Skips one value whose opening tag was already read.
    bool skipValue(const std::string& open) {
        if (open.back() == '/') return true;
        if (open == "dict" || open == "array") {
            // Counts tags of the opening name only: a dict inside an array changes nothing, while
            // a nested array raises depth to 2 and needs its own closing tag.
            int depth = 1;
            std::string t;
            while (depth > 0) {
                // Jumps over text between tags, which tag() would reject.
                size_t lt = s.find('<', i);
                if (lt == std::string::npos) return fail("unclosed " + open);
                i = lt;
                if (!tag(t)) return false;
                if (t == open) ++depth;
                if (t == "/" + open) --depth;
            }
            return true;
        }
        std::string ignored;
        return text(open, ignored);
    }
};

}  // namespace

// Reads the leading number, so "12px" gives 12; def covers a missing key and text with no number
// at its start.
float PlistDict::number(const std::string& key, float def) const {
    auto it = values.find(key);
    if (it == values.end()) return def;
    if (it->second == "true") return 1;
    if (it->second == "false") return 0;
    char* end = nullptr;
    float v = std::strtof(it->second.c_str(), &end);
    return end == it->second.c_str() ? def : v;
}

std::string PlistDict::string(const std::string& key) const {
    auto it = values.find(key);
    return it == values.end() ? std::string() : it->second;
}

std::optional<PlistDict> parsePlist(const std::string& textIn, std::string* error) {
    Reader r{textIn, 0, {}};
    std::string t;
    auto failed = [&]() -> std::optional<PlistDict> {
        if (error) *error = r.error.empty() ? "not a property list" : r.error;
        return std::nullopt;
    };
    if (!r.tag(t)) return failed();
    if (t == "plist") {
        if (!r.tag(t)) return failed();
    }
    if (t != "dict") {
        r.fail("expected <dict>");
        return failed();
    }
    PlistDict dict;
    while (true) {
        if (!r.tag(t)) return failed();
        if (t == "/dict") break;
        if (t != "key") {
            r.fail("expected <key>");
            return failed();
        }
        std::string key;
        if (!r.text("key", key)) return failed();
        if (!r.tag(t)) return failed();
        if (t == "true/" || t == "false/") {
            dict.values[key] = t == "true/" ? "true" : "false";
        } else if (t == "real" || t == "integer" || t == "string") {
            std::string v;
            if (!r.text(t, v)) return failed();
            // The last scalar wins when a key repeats.
            dict.values[key] = v;
        } else if (t == "string/") {
            dict.values[key] = "";
        } else if (!r.skipValue(t)) {
            // A closing tag where a value belongs ends here too: for "/dict" skipValue looks for
            // "<//dict>".
            return failed();
        }
    }
    return dict;
}

// Each character adds 6 bits, and each full 8 leave as a byte. "TWFu" is 19, 22, 5, 46: after two,
// the 12 bits hold 1238, and 1238 >> 4 is 77, 'M'; all four give "Man". Bits left over are
// dropped, and nothing after '=' is read.
std::optional<std::string> decodeBase64(const std::string& text) {
    std::string out;
    unsigned buf = 0;
    int bits = 0;
    for (char c : text) {
        int v;
        if (c >= 'A' && c <= 'Z') v = c - 'A';
        else if (c >= 'a' && c <= 'z') v = c - 'a' + 26;
        else if (c >= '0' && c <= '9') v = c - '0' + 52;
        else if (c == '+') v = 62;
        else if (c == '/') v = 63;
        else if (c == '=') break;
        else if (std::isspace(static_cast<unsigned char>(c))) continue;
        else return std::nullopt;
        buf = (buf << 6) | static_cast<unsigned>(v);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out += static_cast<char>((buf >> bits) & 0xff);
        }
    }
    return out;
}

std::optional<std::string> inflateData(const std::string& data, size_t maxSize) {
    const auto* p = reinterpret_cast<const unsigned char*>(data.data());
    size_t n = data.size();
    if (n > static_cast<size_t>(INT32_MAX)) return std::nullopt;
    const char* body = data.data();
    int bodySize = static_cast<int>(n);
    bool zlibHeader = true;
    // 18 bytes is a 10-byte gzip header plus its 8-byte trailer.
    if (n >= 18 && p[0] == 0x1f && p[1] == 0x8b && p[2] == 8) {
        // gzip: skip the header's optional fields, then raw deflate.
        unsigned flags = p[3];
        size_t i = 10;
        // The fields come in this order: extra data with a 2-byte little-endian length, name,
        // comment, header checksum. A length that overshoots leaves i past n, which the check
        // after them rejects.
        if (flags & 4) {
            if (i + 2 > n) return std::nullopt;
            i += 2 + (p[i] | (p[i + 1] << 8));
        }
        if (flags & 8)
            while (i < n && p[i++]) {}
        if (flags & 16)
            while (i < n && p[i++]) {}
        if (flags & 2) i += 2;
        if (i >= n) return std::nullopt;
        body += i;
        // The trailer stays in the count: the raw decoder stops at the last deflate block, and the
        // trailer's checksum is not compared.
        bodySize -= static_cast<int>(i);
        zlibHeader = false;
    }
    // Into a buffer of fixed size, grown fourfold up to the cap: a small file that inflates to
    // gigabytes stops at the cap instead of taking the memory.
    maxSize = std::min(maxSize, static_cast<size_t>(INT32_MAX));
    std::string out;
    // With the default cap the tries are 1, 4, 16 and 64 MiB, each from the start. A negative
    // length does not say why, so damaged data goes through them all.
    for (size_t room = std::min<size_t>(1 << 20, maxSize);; room = std::min(room * 4, maxSize)) {
        out.resize(room);
        int len = zlibHeader ? stbi_zlib_decode_buffer(out.data(), static_cast<int>(room), body, bodySize)
                             : stbi_zlib_decode_noheader_buffer(out.data(), static_cast<int>(room), body, bodySize);
        if (len >= 0) {
            out.resize(static_cast<size_t>(len));
            return out;
        }
        if (room >= maxSize) return std::nullopt;
    }
}

}  // namespace engine
