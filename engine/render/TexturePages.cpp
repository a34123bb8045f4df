#include "render/TexturePages.h"

#include <algorithm>

namespace engine {

bool TexturePages::fit(Page& p, int size, int w, int h, int& x, int& y) {
    // The shelf that wastes least height, or a new shelf.
    Shelf* best = nullptr;
    for (Shelf& sh : p.shelves)
        if (h <= sh.height && sh.x + w <= size && (!best || sh.height < best->height)) best = &sh;
    if (!best) {
        if (p.top + h > size || w > size) return false;
        p.shelves.push_back({p.top, h, 0});
        p.top += h;
        best = &p.shelves.back();
    }
    x = best->x;
    y = best->y;
    best->x += w;
    return true;
}

void TexturePages::reset(Page& p) {
    p.shelves.clear();
    p.top = 0;
    p.residents.clear();
    int x = 0, y = 0;
    fit(p, _size, kWhiteSize, kWhiteSize, x, y);  // always at (0, 0)
}

size_t TexturePages::addPage() {
    _pages.emplace_back();
    reset(_pages.back());
    return _pages.size() - 1;
}

bool TexturePages::isScenePage(size_t page) const {
    return std::find(_scenePages.begin(), _scenePages.end(), page) != _scenePages.end();
}

void TexturePages::beginScene(double area) {
    ++_sceneChanges;
    if (!_scenePages.empty()) {
        const Page& last = _pages[_scenePages.back()];
        if (area <= static_cast<double>(_size - last.top) * _size) {
            _scenePages.erase(_scenePages.begin(), _scenePages.end() - 1);
            return;
        }
    }
    _scenePages.clear();
}

size_t TexturePages::sparePage(unsigned frame, bool mayEvict, std::vector<Texture*>& evicted) {
    // An empty page, else the one drawn least recently (never one drawn in this frame).
    size_t chosen = _pages.size();
    for (size_t p = 0; p < _pages.size() && chosen == _pages.size(); ++p)
        if (!isScenePage(p) && _pages[p].residents.empty()) chosen = p;
    if (chosen != _pages.size() || !mayEvict) return chosen;
    for (size_t p = 0; p < _pages.size(); ++p)
        if (!isScenePage(p) && _pages[p].lastDrawn != frame &&
            (chosen == _pages.size() || _pages[p].lastDrawn < _pages[chosen].lastDrawn))
            chosen = p;
    if (chosen != _pages.size()) {
        Page& old = _pages[chosen];
        evicted.insert(evicted.end(), old.residents.begin(), old.residents.end());
        reset(old);
    }
    return chosen;
}

bool TexturePages::place(Texture* picture, int w, int h, unsigned frame, Place& out, std::vector<Texture*>& evicted) {
    if (placeOnScene(picture, w, h, out)) return true;
    if (!fitsAPage(w, h)) return false;
    w += 2 * kBorder;
    h += 2 * kBorder;
    // Another page for this scene: an empty one, a new one while the pool is not full, else one
    // given up by older pictures, else a new one after all.
    size_t chosen = sparePage(frame, _pages.size() >= _poolSize, evicted);
    if (chosen == _pages.size()) {
        chosen = addPage();
        out.fresh = true;
    }
    out.restarted = _pages[chosen].held;
    _scenePages.push_back(chosen);
    ++_sceneChanges;
    if (!fit(_pages[chosen], _size, w, h, out.x, out.y)) return false;
    out.page = chosen;
    _pages[chosen].residents.push_back(picture);
    _pages[chosen].held = true;
    return true;
}

bool TexturePages::restartScene(unsigned frame, size_t& page, std::vector<Texture*>& evicted) {
    size_t chosen = sparePage(frame, true, evicted);
    if (chosen == _pages.size()) return false;
    _scenePages.assign(1, chosen);
    ++_sceneChanges;
    page = chosen;
    return true;
}

bool TexturePages::placeOnScene(Texture* picture, int w, int h, Place& out) {
    out.fresh = out.restarted = false;
    if (!fitsAPage(w, h)) return false;
    w += 2 * kBorder;
    h += 2 * kBorder;
    for (size_t p : _scenePages)
        if (fit(_pages[p], _size, w, h, out.x, out.y)) {
            out.page = p;
            _pages[p].residents.push_back(picture);
            _pages[p].held = true;
            return true;
        }
    return false;
}

void TexturePages::remove(Texture* picture, size_t page) {
    if (page >= _pages.size()) return;
    Page& p = _pages[page];
    std::erase(p.residents, picture);
    if (p.residents.empty()) reset(p);
}

}  // namespace engine
