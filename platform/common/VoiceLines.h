#pragma once
// Which sounds are her voice lines: the list the sound generator writes beside them (voices.txt,
// one file a line, "#" starts a comment). A sound player starts none of them again while the same
// line still plays: asked for over and over, a line is heard through once instead of as a babble.
#include <set>
#include <string>

namespace platform {

class VoiceLines {
public:
    static constexpr const char* kList = "voices.txt";

    // Whether `file` is one of them. The list is read from the resource folder when first asked;
    // without a readable one no sound is a voice line (each plays as asked) and the log says so once.
    bool contains(const std::string& file);

private:
    void read();

    bool _read = false;
    std::set<std::string> _names;
};

}  // namespace platform
