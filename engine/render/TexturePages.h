#pragma once
// Where pictures lie on a drawing backend's shared texture pages, so a scene draws from few
// textures whatever the order of its sprites. Each picture goes as high up on its page as the
// pictures already there let it (then as far left), each with room for a border of its own edge
// pixels (so filtering at its edges never reaches a neighbour); each page
// keeps a white corner for solid colour. A scene's pictures go together onto the pages taken for
// it. Pages are made when a scene needs them, of a size chosen from the scene's pictures with some
// room to spare for what it shows later, and given up once neither the scene nor the screen uses
// them (their pictures lose their place; the backend uploads them again when they are next drawn),
// so the GPU holds about what the scenes on screen show. A scene that joined an earlier scene's page
// and finds no room left on it for a picture it shows later may start again on a page of its own.
// No GL here: the backend makes the textures and copies the pixels.
#include <cstddef>
#include <vector>

namespace engine {

class Texture;

class TexturePages {
public:
    static constexpr int kBorder = 1;
    static constexpr int kWhiteSize = 4;
    // Page sides are whole numbers of this many pixels.
    static constexpr int kStep = 128;
    // A page for late pictures is at most this wide beyond the picture that needs it.
    static constexpr int kLateWidth = 1024;

    struct Place {
        size_t page;
        int x, y;    // the top-left corner of the picture's border
        bool fresh;  // a new page: the backend must make its texture first
    };
    // A picture the scene shows: its size without the border, and the page it lies on already
    // (-1 for none).
    struct Planned {
        int w, h;
        int page = -1;
    };
    struct Extent {
        int width, height;
    };

    // Pages are at most `largest` pixels on a side (the GPU's limit, or less).
    explicit TexturePages(int largest) : _largest(largest) {}
    int largest() const { return _largest; }
    // Pages made so far, whether still held or given up (a page keeps its number).
    size_t pageCount() const { return _pages.size(); }
    bool held(size_t page) const { return page < _pages.size() && _pages[page].width > 0; }
    int pageWidth(size_t page) const { return _pages[page].width; }
    int pageHeight(size_t page) const { return _pages[page].height; }
    // The bytes of the pages held, four a pixel.
    size_t bytes() const;

    // A new page of that size, empty but for its white corner.
    size_t addPage(Extent size);
    // A scene's pictures are about to be placed: they share the newest scene page if all of them
    // fit in what is left of it, else the scene's pages are made anew, the first of a size for all
    // of them with room to spare.
    void beginScene(const std::vector<Planned>& pictures);
    // A place for a w x h picture (without its border) on the scene's pages, else on a new page
    // for the scene; false when it is bigger than any page.
    bool place(Texture* picture, int w, int h, Place& out);
    // A place on the current scene's pages only, false when they have no room for a w x h picture.
    bool placeOnScene(Texture* picture, int w, int h, Place& out);
    // Inline: every draw of a picture on a page asks.
    bool isScenePage(size_t page) const {
        for (size_t p : _scenePages)
            if (p == page) return true;
        return false;
    }
    const std::vector<size_t>& scenePages() const { return _scenePages; }
    // Whether the scene joined the page of an earlier one (which may hold pictures it never shows).
    bool sceneJoinedOlderPage() const { return _sceneJoined; }
    // Counts the changes of the scene's pages.
    unsigned sceneChanges() const { return _sceneChanges; }
    // Whether a w x h picture fits on a page at all.
    bool fitsAPage(int w, int h) const { return w + 2 * kBorder <= _largest && h + 2 * kBorder <= _largest; }
    // The current scene starts again on a new page of its own of that size (sizeFor what it takes
    // along); its old pages stay as they are. Returns the new page.
    size_t restartScene(Extent size);
    // A page neither the scene's nor drawn for this many frames is given up.
    static constexpr unsigned kIdleFrames = 30;
    // Gives up the pages that are neither the scene's nor drawn in the kIdleFrames up to `frame`:
    // their pictures are added to `evicted`, the pages to `released`.
    void releaseIdle(unsigned frame, std::vector<Texture*>& evicted, std::vector<size_t>& released);
    // Gives up one page, the same way.
    void release(size_t page, std::vector<Texture*>& evicted, std::vector<size_t>& released);
    // Gives up every page held but those in `keep`, the same way.
    void releaseAllBut(const std::vector<size_t>& keep, std::vector<Texture*>& evicted, std::vector<size_t>& released);
    // The picture is gone: its place is free once its page is empty.
    void remove(Texture* picture, size_t page);
    void drawn(size_t page, unsigned frame) { _pages[page].lastDrawn = frame; }
    // Where on a page solid colour samples: the middle of its white corner, in pixels.
    static float whiteCentre() { return kWhiteSize / 2.0f; }
    const std::vector<Texture*>& residents(size_t page) const { return _pages[page].residents; }
    // The smallest page (of whole kStep sides, at most `largest` on a side) that holds these
    // pictures with a quarter more rows to spare; `largest` square when nothing smaller does.
    static Extent sizeFor(std::vector<Planned> pictures, int largest);

private:
    // The outline of what is taken, left to right: from x, `width` columns are taken down to row y.
    struct Segment {
        int x, width, y;
    };
    struct Page {
        int width = 0, height = 0;  // 0: given up
        std::vector<Segment> outline;
        int top = 0;  // the first row nothing holds
        std::vector<Texture*> residents;
        unsigned lastDrawn = 0;
    };
    static bool fit(Page& p, int w, int h, int& x, int& y);
    static void reset(Page& p);
    size_t newScenePage(Extent size);

    int _largest;
    std::vector<Page> _pages;
    std::vector<size_t> _scenePages;  // the current scene's pages, newest last
    Extent _sceneSize{kStep, kStep};  // the size of the scene's first page
    bool _sceneHasPage = false;       // the scene's first page is made
    bool _sceneJoined = false;        // it shares the page of an earlier scene
    unsigned _sceneChanges = 0;
};

}  // namespace engine
