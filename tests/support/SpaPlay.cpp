#include "SpaPlay.h"

#include <algorithm>

#include "levels/spa/FaceSpa.h"
#include "levels/spa/HairSpa.h"
#include "shared/GameState.h"

namespace testkit {

using engine::Vec2;

// --- the face spa ---

void SpaPlay::faceWash(engine::Node* icon) {
    Vec2 start = pressPointOf(icon);
    press(start);
    moveTo({start.x, 340});
    moveTo({500, 470});
    advance(3.0);
    letGo();
}

void SpaPlay::playFaceSpa(FaceSpa* spa) {
    // Page 1: orange slices on the face.
    useTool(spa->Orange_Bowl, {{375, 600}, {390, 640}});
    // Page 2: the green mask, painted and washed off.
    toPage(2);
    useTool(spa->Green_Applier, {{380, 600}, {440, 620}, {380, 660}, {320, 620}});
    faceWash(spa->Shower_Icon_1);
    // Page 3: the pink mask, painted and washed off.
    toPage(3);
    useTool(spa->Pink_Applier, {{420, 600}, {480, 640}, {420, 680}});
    faceWash(spa->Shower_Icon_2);
    // Page 4: every pimple plucked, every dot cleaned.
    toPage(4);
    const Vec2 spots[] = {{375, 710}, {460, 770}, {510, 590}, {420, 530}, {360, 430}, {290, 470}, {260, 570}};
    std::vector<Vec2> plucks, buds;
    for (Vec2 s : spots) {
        plucks.push_back(s - Vec2(60, 145));
        buds.push_back(s + Vec2(90, -100));
    }
    useTool(spa->Plucker, plucks);
    useTool(spa->Dots_Remover, buds);
    // Page 5: the right eyebrow plucked.
    toPage(5);
    useTool(spa->Tweezer_Icon, {{300, 670}, {340, 667}, {385, 650}});
    // Page 6: gel on both eyebrows in one stroke.
    toPage(6);
    useTool(spa->Gel_Applier, {{518, 683}, {428, 680}, {338, 685}});
    // Page 7: glow cream and the sponge.
    toPage(7);
    useTool(spa->Glow_Applier, {{375, 600}});
    useTool(spa->Sponge, {{375, 600}});
}

// --- the hair spa ---

Vec2 SpaPlay::showerFingerFor(Vec2 spot) {
    // The spray lands 150 left of and 130 above the finger.
    return {spot.x + 150, std::min(spot.y - 130, 820.0f)};
}

std::vector<Vec2> SpaPlay::spotsOf(const std::vector<engine::Sprite*>& spots) {
    std::vector<Vec2> at;
    for (const engine::Sprite* s : spots) at.push_back(s->getPosition());
    return at;
}

void SpaPlay::lather(HairSpa* spa) {
    std::vector<engine::Sprite*> lathered(spa->Bubble.begin(), spa->Bubble.end() - 1);
    useTool(spa->Shampoo_Brush, spotsOf(lathered));
}

void SpaPlay::paintCream(HairSpa* spa) {
    useTool(spa->HairColor_Brush, spotsOf({spa->Cream.begin(), spa->Cream.end()}));
}

void SpaPlay::rinse(engine::Node* icon, const std::vector<Vec2>& spots) {
    Vec2 start = pressPointOf(icon);
    press(start);
    moveTo({start.x, 340});
    for (Vec2 s : spots) moveTo(showerFingerFor(s));
    letGo();
}

void SpaPlay::toTheHead(engine::Node* tool) { useTool(tool, {{370, 900}}); }

void SpaPlay::playHairSpa(HairSpa* spa) {
    // Page 1: bubbles all over the hair, grown full, showered off.
    lather(spa);
    advance(1.2);
    rinse(spa->Shower_Icon_1, spotsOf({spa->Bubble.begin(), spa->Bubble.end()}));
    // Page 2: colour cream spots, set, showered off.
    toPage(2);
    paintCream(spa);
    advance(1.2);
    rinse(spa->Shower_Icon_2, spotsOf({spa->Cream.begin(), spa->Cream.end()}));
    // Page 3: a puff of serum, then the curls.
    toPage(3);
    useTool(spa->Spray_Bottle, {{380, 700}});
    toTheHead(spa->Bounding_Tool);
    // Page 4: the hair-spa tool; the new style comes 2.5 s later.
    toPage(4);
    toTheHead(spa->HairSpa_Tool);
}

}  // namespace testkit
