#pragma once
// Reference counting: create() builds an object with one reference and hands it to the autorelease
// pool, which drops that reference at the end of the frame unless somebody retained it.
#include <cassert>
#include <cstddef>
#include <vector>

namespace engine {

class Ref {
public:
    Ref() = default;
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref() = default;

    void retain() { ++_refCount; }
    // Inline: actions and nodes are retained and released around every step of a frame.
    void release() {
        assert(_refCount > 0);
        if (--_refCount == 0) delete this;
    }
    Ref* autorelease();
    unsigned referenceCount() const { return _refCount; }

private:
    unsigned _refCount = 1;
};

class AutoreleasePool {
public:
    static AutoreleasePool& instance();
    void add(Ref* ref) { _objects.push_back(ref); }
    // Drops the pool's reference to everything added since the last drain.
    void drain();
    size_t size() const { return _objects.size(); }

private:
    std::vector<Ref*> _objects;
};

// Builds T with the given arguments, runs init(), and autoreleases it; nullptr if init fails.
template <class T, class... Args>
T* makeAutoreleased(Args&&... args) {
    T* obj = new T(static_cast<Args&&>(args)...);
    if (!obj->init()) {
        delete obj;
        return nullptr;
    }
    obj->autorelease();
    return obj;
}

// An owning handle: retains what it holds.
template <class T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(T* p) : _p(p) { if (_p) _p->retain(); }
    RefPtr(const RefPtr& o) : RefPtr(o._p) {}
    RefPtr& operator=(const RefPtr& o) { reset(o._p); return *this; }
    RefPtr& operator=(T* p) { reset(p); return *this; }
    ~RefPtr() { if (_p) _p->release(); }
    void reset(T* p = nullptr) {
        if (p) p->retain();
        if (_p) _p->release();
        _p = p;
    }
    T* get() const { return _p; }
    T* operator->() const { return _p; }
    explicit operator bool() const { return _p != nullptr; }

private:
    T* _p = nullptr;
};

}  // namespace engine
