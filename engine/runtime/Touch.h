/*
 * Follows one finger from touch-down: all three positions start equal, and moveTo then advances
 * the current one.
 */
#pragma once
#include "base/Math.h"
#include "base/Ref.h"

namespace engine {

// One finger, in window coordinates (origin bottom-left, y up).
class Touch : public Ref {
public:
    Touch(int id, Vec2 location) : _id(id), _location(location), _previous(location), _start(location) {}
    int getId() const { return _id; }
    Vec2 getLocation() const { return _location; }
    Vec2 getPreviousLocation() const { return _previous; }
    Vec2 getStartLocation() const { return _start; }
    // Saves the old location first: at (10, 5), a move to (14, 5) leaves previous at (10, 5).
    void moveTo(Vec2 p) {
        _previous = _location;
        _location = p;
    }

private:
    int _id;
    Vec2 _location, _previous, _start;
};

}  // namespace engine
