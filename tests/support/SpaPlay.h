#pragma once
// A child's way through the spa levels, with real touches: turning the tool panel, the treatments
// of the hair spa one by one, and each level played to its end.
#include <vector>

#include "ChildPlay.h"

class FaceSpa;
class HairSpa;

namespace testkit {

class SpaPlay : public virtual ChildPlay {
protected:
    // --- the face spa ---
    // Every treatment, page by page, from page 1.
    void playFaceSpa(FaceSpa* spa);
    // Press a face spa shower icon and hold the spray on the face long enough for the wash to count.
    void faceWash(engine::Node* icon);

    // --- the hair spa (each from the page it needs showing) ---
    // Where the finger goes for the shower's spray to land on `spot`, as high as the shower reaches.
    static engine::Vec2 showerFingerFor(engine::Vec2 spot);
    static std::vector<engine::Vec2> spotsOf(const std::vector<engine::Sprite*>& spots);
    // The applier through every spot it can grow.
    void lather(HairSpa* spa);
    void paintCream(HairSpa* spa);
    // A shower icon picked up and its spray led over `spots`.
    void rinse(engine::Node* icon, const std::vector<engine::Vec2>& spots);
    // A tool from the panel to the top of the head and back.
    void toTheHead(engine::Node* tool);
    // All five treatments from page 1, with the waits they need; ends on page 4 as the hair-spa
    // tool is let go.
    void playHairSpa(HairSpa* spa);
};

}  // namespace testkit
