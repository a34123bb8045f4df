// Each level's answer to the idle guide: the tool of its first unfinished treatment, or in the
// make-over levels the first category the child has not chosen from yet. Read from the level's own
// flags, so it changes nothing in the play.
#include "levels/makeover/DressUp.h"
#include "levels/makeover/MakeUp.h"
#include "levels/spa/BackSpa.h"
#include "levels/spa/FaceSpa.h"
#include "levels/spa/HairSpa.h"

using engine::Sprite;

namespace {

template <class L>
struct Treatment {
    bool (*due)(const L&);
    Sprite* L::*tool;
    int page;
    const char* name;
};

template <class L, size_t N>
GuideStep firstDue(const L& level, const Treatment<L> (&rows)[N]) {
    for (const Treatment<L>& t : rows)
        if (t.due(level)) return {level.*t.tool, t.name, level.Pager, t.page};
    return {};
}

// A painted mask is counted done once its applier is picked up; the shower still has to wash it.
const Treatment<FaceSpa> kFaceSpa[] = {
    {[](const FaceSpa& f) { return f.Orange_Done == 0; }, &FaceSpa::Orange_Bowl, 1, "Orange_Bowl"},
    {[](const FaceSpa& f) { return f.GreenMask_Done == 0; }, &FaceSpa::Green_Applier, 2, "Green_Applier"},
    {[](const FaceSpa& f) { return f.Green_Painted == 1; }, &FaceSpa::Shower_Icon_1, 2, "Shower_Icon_1"},
    {[](const FaceSpa& f) { return f.PinkMask_Done == 0; }, &FaceSpa::Pink_Applier, 3, "Pink_Applier"},
    {[](const FaceSpa& f) { return f.Pink_Painted == 1; }, &FaceSpa::Shower_Icon_2, 3, "Shower_Icon_2"},
    {[](const FaceSpa& f) { return f.Dots_Done == 0; }, &FaceSpa::Dots_Remover, 4, "Dots_Remover"},
    {[](const FaceSpa& f) { return f.Pimples_Done == 0; }, &FaceSpa::Plucker, 4, "Plucker"},
    {[](const FaceSpa& f) { return f.Tweezer_Done == 0; }, &FaceSpa::Tweezer_Icon, 5, "Tweezer_Icon"},
    {[](const FaceSpa& f) { return f.Gel_Done == 0; }, &FaceSpa::Gel_Applier, 6, "Gel_Applier"},
    {[](const FaceSpa& f) { return f.Glow_Done == 0; }, &FaceSpa::Glow_Applier, 7, "Glow_Applier"},
    {[](const FaceSpa& f) { return f.Sponge_Done == 0; }, &FaceSpa::Sponge, 7, "Sponge"},
};

const Treatment<HairSpa> kHairSpa[] = {
    {[](const HairSpa& h) { return h.Shampoo_Done == 0; }, &HairSpa::Shampoo_Brush, 1, "Shampoo_Brush"},
    {[](const HairSpa& h) { return h.HairColor_Done == 0; }, &HairSpa::HairColor_Brush, 2, "HairColor_Brush"},
    {[](const HairSpa& h) { return h.Spray_Done == 0; }, &HairSpa::Spray_Bottle, 3, "Spray_Bottle"},
    {[](const HairSpa& h) { return h.Bounding_Done == 0; }, &HairSpa::Bounding_Tool, 3, "Bounding_Tool"},
    {[](const HairSpa& h) { return h.HairSpa_Done == 0; }, &HairSpa::HairSpa_Tool, 4, "HairSpa_Tool"},
};

const Treatment<BackSpa> kBackSpa[] = {
    {[](const BackSpa& b) { return b.Green_Cream_Done == 0; }, &BackSpa::GreenCream_Applier, 1, "GreenCream_Applier"},
    {[](const BackSpa& b) { return b.Wash_Done == 0; }, &BackSpa::Shower_Icon, 1, "Shower_Icon"},
    {[](const BackSpa& b) { return b.Pink_Cream_Done == 0; }, &BackSpa::PinkCream_Applier, 2, "PinkCream_Applier"},
    {[](const BackSpa& b) { return b.Stones_Done == 0; }, &BackSpa::Bowl_Front, 2, "Bowl_Front"},
};

// The first category not chosen from yet that the level's completion wants.
template <class L, size_t N>
GuideStep firstCategory(const L& level, const std::array<engine::MenuItemImage*, N>& buttons,
                        const std::vector<int>& required, const char* const* names, const ScrollLayer* pager) {
    for (int k : required)
        if (level.Category_Done[static_cast<size_t>(k)] == 0)
            return {buttons[static_cast<size_t>(k)], names[k - 1], pager, pager ? k : 0};
    return {};
}

}  // namespace

GuideStep FaceSpa::Next_Step() { return firstDue(*this, kFaceSpa); }
GuideStep HairSpa::Next_Step() { return firstDue(*this, kHairSpa); }
GuideStep BackSpa::Next_Step() { return firstDue(*this, kBackSpa); }

GuideStep MakeUp::Next_Step() {
    static const char* const names[kCategories] = {"Hair",      "EyeLence", "EyeLiner", "EyeLash", "EyeGloss",
                                                   "LipStick",  "Blush",    "EarRing",  "NeckLess", "HeadOver"};
    // The necklace is the one category the table does not ask for.
    return firstCategory(*this, Category_Button, {1, 2, 3, 4, 5, 6, 7, 8, 10}, names, Category_Pager);
}

GuideStep DressUp::Next_Step() {
    static const char* const names[kCategories] = {"Hair", "NeckLess", "Dress", "Bracelet", "Skirt", "Shoes"};
    return firstCategory(*this, Category_Button, {1, 2, 3, 4, 5, 6}, names, nullptr);
}
