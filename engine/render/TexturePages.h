#pragma once
// Where pictures lie on a drawing backend's shared texture pages, so a scene draws from few
// textures whatever the order of its sprites. Pictures go shelf by shelf, each with room for a
// border of its own edge pixels (so filtering at its edges never reaches a neighbour); each page
// keeps a white corner for solid colour. A scene's pictures go together onto the pages taken for
// it. The pages are a pool made once: when all are taken, the page drawn least recently gives way
// and its pictures lose their place (the backend uploads them again when they are next drawn). A
// scene whose pages have no room left for a picture it shows later may start again on a page of
// its own.
// No GL here: the backend makes the textures and copies the pixels.
#include <cstddef>
#include <vector>

namespace engine {

class Texture;

class TexturePages {
public:
    static constexpr int kBorder = 1;
    static constexpr int kWhiteSize = 4;

    struct Place {
        size_t page;
        int x, y;        // the top-left corner of the picture's border
        bool fresh;      // a new page: the backend must make its texture first
        bool restarted;  // a page that held other pictures started afresh: their places are reused
    };

    TexturePages(int pageSize, size_t poolSize) : _size(pageSize), _poolSize(poolSize) {}
    int pageSize() const { return _size; }
    size_t pageCount() const { return _pages.size(); }
    size_t poolSize() const { return _poolSize; }

    // A new page, empty but for its white corner (the pool is made up front with these).
    size_t addPage();
    // A scene's pictures, `area` pixels with their borders, are about to be placed: they share the
    // newest scene page if it has room for all of them, else they start on another page.
    void beginScene(double area);
    // A place for a w x h picture (without its border), false when it is bigger than a page.
    // Pictures that lost their place to make room are added to `evicted`.
    bool place(Texture* picture, int w, int h, unsigned frame, Place& out, std::vector<Texture*>& evicted);
    // A place on the current scene's pages only, false when they have no room for a w x h picture.
    bool placeOnScene(Texture* picture, int w, int h, Place& out);
    bool isScenePage(size_t page) const;
    const std::vector<size_t>& scenePages() const { return _scenePages; }
    // Counts the changes of the scene's pages.
    unsigned sceneChanges() const { return _sceneChanges; }
    // Whether a w x h picture fits on a page at all.
    bool fitsAPage(int w, int h) const { return w + 2 * kBorder <= _size && h + 2 * kBorder <= _size; }
    // Whether the page has held pictures since it was made (places on it may be reused).
    bool hasHeld(size_t page) const { return _pages[page].held; }
    // The current scene starts again on a page of its own from the pool (an empty one, else the one
    // drawn least recently but not in this frame, its pictures added to `evicted`); its old pages
    // stay as they are. False when every page is the scene's or drawn in this frame.
    bool restartScene(unsigned frame, size_t& page, std::vector<Texture*>& evicted);
    // The picture is gone: its place is free once its page is empty.
    void remove(Texture* picture, size_t page);
    void drawn(size_t page, unsigned frame) { _pages[page].lastDrawn = frame; }
    // Where on a page solid colour samples: the middle of its white corner, in pixels.
    static float whiteCentre() { return kWhiteSize / 2.0f; }
    const std::vector<Texture*>& residents(size_t page) const { return _pages[page].residents; }

private:
    struct Shelf {
        int y, height, x;
    };
    struct Page {
        std::vector<Shelf> shelves;
        int top = 0;  // the first row no shelf holds
        std::vector<Texture*> residents;
        unsigned lastDrawn = 0;
        bool held = false;  // it has held pictures since it was made
    };
    static bool fit(Page& p, int size, int w, int h, int& x, int& y);
    // A page that is not the scene's, empty (older pictures give way if `mayEvict`), or
    // pageCount() when there is none.
    size_t sparePage(unsigned frame, bool mayEvict, std::vector<Texture*>& evicted);
    void reset(Page& p);

    int _size;
    size_t _poolSize;
    std::vector<Page> _pages;
    std::vector<size_t> _scenePages;  // the current scene's pages, newest last
    unsigned _sceneChanges = 0;
};

}  // namespace engine
