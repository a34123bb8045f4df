#include "render/TexturePages.h"

#include <algorithm>

namespace engine {

bool TexturePages::fit(Page& p, int w, int h, int& x, int& y) {
    // The place whose bottom row is highest up, then leftmost, along the outline.
    std::vector<Segment>& o = p.outline;
    int bestBottom = p.height + 1;
    size_t bestAt = o.size();
    for (size_t i = 0; i < o.size() && o[i].x + w <= p.width; ++i) {
        int top = 0;
        for (size_t j = i; j < o.size() && o[j].x < o[i].x + w; ++j) top = std::max(top, o[j].y);
        if (top + h < bestBottom) {
            bestBottom = top + h;
            bestAt = i;
        }
    }
    if (bestAt == o.size() || bestBottom > p.height) return false;
    x = o[bestAt].x;
    y = bestBottom - h;
    // The outline over [x, x + w) becomes one segment at the picture's bottom row.
    std::vector<Segment> next;
    next.reserve(o.size() + 2);
    for (const Segment& s : o) {
        int end = s.x + s.width;
        if (end <= x || s.x >= x + w) {
            next.push_back(s);
            continue;
        }
        if (s.x < x) next.push_back({s.x, x - s.x, s.y});
        if (s.x <= x) next.push_back({x, w, bestBottom});
        if (end > x + w) next.push_back({x + w, end - x - w, s.y});
    }
    // Neighbours at the same row join.
    o.clear();
    for (const Segment& s : next)
        if (!o.empty() && o.back().y == s.y)
            o.back().width += s.width;
        else
            o.push_back(s);
    p.top = std::max(p.top, bestBottom);
    return true;
}

void TexturePages::reset(Page& p) {
    p.outline.assign(1, Segment{0, p.width, 0});
    p.top = 0;
    p.residents.clear();
    int x = 0, y = 0;
    fit(p, kWhiteSize, kWhiteSize, x, y);  // always at (0, 0)
}

size_t TexturePages::bytes() const {
    size_t n = 0;
    for (const Page& p : _pages) n += static_cast<size_t>(p.width) * static_cast<size_t>(p.height) * 4;
    return n;
}

size_t TexturePages::addPage(Extent size) {
    // A given-up page's number is taken again first, so the numbers stay few.
    auto gone = std::find_if(_pages.begin(), _pages.end(), [](const Page& p) { return p.width == 0; });
    size_t page = gone == _pages.end() ? _pages.size() : static_cast<size_t>(gone - _pages.begin());
    if (gone == _pages.end()) _pages.emplace_back();
    Page& p = _pages[page];
    p.width = std::min(size.width, _largest);
    p.height = std::min(size.height, _largest);
    p.lastDrawn = 0;
    reset(p);
    return page;
}

TexturePages::Extent TexturePages::sizeFor(std::vector<Planned> pictures, int largest) {
    std::stable_sort(pictures.begin(), pictures.end(), [](const Planned& a, const Planned& b) { return a.h > b.h; });
    auto roundUp = [](int v) { return (v + kStep - 1) / kStep * kStep; };
    // The smallest page with the room to spare, else the smallest that holds them at all.
    Extent best{largest, largest}, tight{largest, largest};
    long long bestArea = -1, tightArea = -1;
    for (int w = kStep; w <= largest; w += kStep) {
        // Laid out as they would be on a page of this width and any height.
        Page trial;
        trial.width = w;
        trial.height = 1 << 30;
        reset(trial);
        bool fits = true;
        for (const Planned& p : pictures) {
            int x = 0, y = 0;
            if (!fit(trial, p.w + 2 * kBorder, p.h + 2 * kBorder, x, y)) fits = false;
        }
        if (!fits || trial.top > largest) continue;
        int spare = roundUp(trial.top + trial.top / 4);
        if (spare <= largest && (bestArea < 0 || static_cast<long long>(w) * spare < bestArea)) {
            bestArea = static_cast<long long>(w) * spare;
            best = {w, spare};
        }
        int h = std::min(roundUp(trial.top), largest);
        if (tightArea < 0 || static_cast<long long>(w) * h < tightArea) {
            tightArea = static_cast<long long>(w) * h;
            tight = {w, h};
        }
    }
    return bestArea >= 0 ? best : tight;
}

void TexturePages::beginScene(const std::vector<Planned>& pictures) {
    ++_sceneChanges;
    if (!_scenePages.empty()) {
        // A trial on a copy of the newest page: do all the pictures not on it yet fit?
        size_t newest = _scenePages.back();
        Page trial = _pages[newest];
        bool all = true;
        for (const Planned& p : pictures) {
            int x = 0, y = 0;
            if (p.page != static_cast<int>(newest) && !fit(trial, p.w + 2 * kBorder, p.h + 2 * kBorder, x, y))
                all = false;
        }
        if (all) {
            _scenePages.assign(1, newest);
            _sceneJoined = true;
            return;
        }
    }
    _scenePages.clear();
    _sceneJoined = false;
    _sceneSize = sizeFor(pictures, _largest);
    _sceneHasPage = false;
}

size_t TexturePages::newScenePage(Extent size) {
    size_t page = addPage(size);
    _scenePages.push_back(page);
    ++_sceneChanges;
    return page;
}

bool TexturePages::place(Texture* picture, int w, int h, Place& out) {
    if (placeOnScene(picture, w, h, out)) return true;
    if (!fitsAPage(w, h)) return false;
    // The scene's first page as planned; a picture that overflows it gets a page sized for itself.
    Extent size = _sceneSize;
    if (_sceneHasPage || w + 2 * kBorder > size.width || h + 2 * kBorder + kWhiteSize > size.height) {
        // Room beside it for more of the scene's late pictures: up to 1024 columns of the scene's
        // width, and a quarter of its first page's rows.
        Extent own = sizeFor({{w, h}}, _largest);
        int wide = std::min({_sceneSize.width, kLateWidth, _largest});
        int quarter = std::min((_sceneSize.height / 4 + kStep - 1) / kStep * kStep, _largest);
        size = {std::max(own.width, wide), std::max(own.height, quarter)};
    }
    _sceneHasPage = true;
    size_t page = newScenePage(size);
    if (!placeOnScene(picture, w, h, out)) {
        // Too tall for a page beside the white corner: the page goes again.
        _scenePages.pop_back();
        _pages[page].width = _pages[page].height = 0;
        return false;
    }
    out.fresh = true;
    return true;
}

size_t TexturePages::restartScene(Extent size) {
    _scenePages.clear();
    _sceneJoined = false;
    _sceneHasPage = true;
    _sceneSize = size;
    return newScenePage(size);
}

void TexturePages::release(size_t page, std::vector<Texture*>& evicted, std::vector<size_t>& released) {
    Page& p = _pages[page];
    evicted.insert(evicted.end(), p.residents.begin(), p.residents.end());
    reset(p);
    p.width = p.height = 0;
    released.push_back(page);
    std::erase(_scenePages, page);
}

void TexturePages::releaseIdle(unsigned frame, std::vector<Texture*>& evicted, std::vector<size_t>& released) {
    for (size_t i = 0; i < _pages.size(); ++i)
        if (held(i) && !isScenePage(i) && _pages[i].lastDrawn + kIdleFrames < frame) release(i, evicted, released);
}

void TexturePages::releaseAllBut(const std::vector<size_t>& keep, std::vector<Texture*>& evicted,
                                 std::vector<size_t>& released) {
    for (size_t i = 0; i < _pages.size(); ++i)
        if (held(i) && std::find(keep.begin(), keep.end(), i) == keep.end()) release(i, evicted, released);
}

bool TexturePages::placeOnScene(Texture* picture, int w, int h, Place& out) {
    out.fresh = false;
    if (!fitsAPage(w, h)) return false;
    w += 2 * kBorder;
    h += 2 * kBorder;
    for (size_t p : _scenePages)
        if (fit(_pages[p], w, h, out.x, out.y)) {
            out.page = p;
            _pages[p].residents.push_back(picture);
            return true;
        }
    return false;
}

void TexturePages::remove(Texture* picture, size_t page) {
    if (page >= _pages.size() || _pages[page].width == 0) return;
    Page& p = _pages[page];
    std::erase(p.residents, picture);
    if (p.residents.empty()) reset(p);
}

}  // namespace engine
