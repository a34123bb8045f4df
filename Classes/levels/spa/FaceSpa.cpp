#include "levels/spa/FaceSpa.h"

#include "levels/spa/SpaGuide.h"
#include "shared/GameState.h"
#include "shared/VelSound.h"

using namespace engine;

bool GreenCream = false, PinkCream = false, Powder = false, Spunch = false, ShowerSound = false;

namespace {

constexpr Vec2 kParked{100000, 100000};
constexpr Vec2 kFarAway{456456, 13123123};
constexpr Vec2 kGone{654654, 65456};
constexpr Vec2 kSpots[7] = {{375, 710}, {460, 770}, {510, 590}, {420, 530}, {360, 430}, {290, 470}, {260, 570}};
constexpr int kPageCount = 7;
constexpr float kWashDelay = 2.5f;

bool meets(const Node* a, const Node* b) { return a->boundingBox().intersectsRect(b->boundingBox()); }

}  // namespace

// --- the pick-up table -------------------------------------------------------------------------

enum class FaceSpa::Pick {
    Orange, GreenJar, GreenApplier, Shower3, PinkJar, PinkApplier, Shower5, DotsJar, DotsRemover, Plucker,
    Tweezer, GelJar, GelApplier, GlowJar, GlowApplier, Sponge
};

namespace {

// Jars (tool 0) only make their applier hop; the orange bowl stops its own actions, not the slice's.
const SpaLevel::PickUp<FaceSpa> kPickUps[] = {
    // orange slices
    {1, 1, &FaceSpa::Orange_Slice, &FaceSpa::Orange_Bowl,
     [](FaceSpa& f) {
         log("111111111111");
         f.Orange_Slice->setOpacity(255);
     },
     "let me rub some orange slices.mp3", [](const FaceSpa& f) { return f.Orange_Done == 0; }, nullptr},
    // green jar, green applier
    {2, 0, &FaceSpa::Green_Applier, &FaceSpa::Green_Applier, nullptr, nullptr, nullptr, nullptr},
    {2, 2, &FaceSpa::Green_Applier, &FaceSpa::Green_Applier, nullptr, "time to apply some face mask.mp3",
     [](const FaceSpa& f) { return f.GreenMask_Done == 0; }, [](FaceSpa& f, bool) { f.GreenMask_Done = 1; }},
    // shower over the green mask
    {2, 3, &FaceSpa::Shower, &FaceSpa::Shower,
     [](FaceSpa& f) {
         f.Shower_Icon_1->setOpacity(0);
         f.Shower->setOpacity(255);
     },
     "let me wash it with shower.mp3", nullptr, nullptr},
    // pink jar, pink applier
    {3, 0, &FaceSpa::Pink_Applier, &FaceSpa::Pink_Applier, nullptr, nullptr, nullptr, nullptr},
    {3, 4, &FaceSpa::Pink_Applier, &FaceSpa::Pink_Applier, nullptr, "apply some face mask.mp3",
     [](const FaceSpa& f) { return f.PinkMask_Done == 0; }, [](FaceSpa& f, bool) { f.PinkMask_Done = 1; }},
    // shower over the pink mask
    {3, 5, &FaceSpa::Shower, &FaceSpa::Shower,
     [](FaceSpa& f) {
         f.Shower_Icon_2->setOpacity(0);
         f.Shower->setOpacity(255);
     },
     "let me wash it with shower.mp3", nullptr, nullptr},
    // dots jar (it alone of the jars speaks), ear bud
    {4, 0, &FaceSpa::Dots_Remover, &FaceSpa::Dots_Remover, nullptr, "let me clean with the ear bud.mp3",
     [](const FaceSpa& f) { return f.Dots_Voice_Due && f.Dots_Done == 0; },
     [](FaceSpa& f, bool) { f.Dots_Voice_Due = false; }},
    {4, 6, &FaceSpa::Dots_Remover, &FaceSpa::Dots_Remover, nullptr, nullptr, nullptr, nullptr},
    // pimple plucker
    {4, 7, &FaceSpa::Plucker, &FaceSpa::Plucker, [](FaceSpa& f) { f.Plucker->setRotation(80); },
     "let me remove them.mp3", [](const FaceSpa& f) { return f.Plucker_Voice_Due && f.Pimples_Done == 0; },
     [](FaceSpa& f, bool said) {
         if (said) f.Plucker_Voice_Due = false;
     }},
    // tweezer
    {5, 8, &FaceSpa::Tweezer, &FaceSpa::Tweezer,
     [](FaceSpa& f) {
         f.Tweezer_Icon->setOpacity(0);
         f.Tweezer->setOpacity(255);
     },
     "i need to shape up my eye brows.mp3",
     [](const FaceSpa& f) { return f.Tweezer_Voice_Due && f.Tweezer_Done == 0; },
     [](FaceSpa& f, bool said) {
         if (said) f.Tweezer_Voice_Due = false;
     }},
    // eyebrow gel jar and applier
    {6, 0, &FaceSpa::Gel_Applier, &FaceSpa::Gel_Applier, nullptr, nullptr, nullptr, nullptr},
    {6, 9, &FaceSpa::Gel_Applier, &FaceSpa::Gel_Applier, nullptr, "gel for the eye brows.mp3",
     [](const FaceSpa& f) { return f.Gel_Done == 0; }, nullptr},
    // glow cream jar and applier
    {7, 0, &FaceSpa::Glow_Applier, &FaceSpa::Glow_Applier, nullptr, nullptr, nullptr, nullptr},
    {7, 10, &FaceSpa::Glow_Applier, &FaceSpa::Glow_Applier, nullptr, "i'm sure it's gonna help me.mp3",
     [](const FaceSpa& f) { return f.Glow_Done == 0; }, nullptr},
    // sponge
    {7, 11, &FaceSpa::Sponge, &FaceSpa::Sponge, nullptr, "that's natural and good.mp3",
     [](const FaceSpa& f) { return f.Sponge_Done == 0; }, nullptr},
};

}  // namespace

void FaceSpa::pickUp(Pick which) {
    static_assert(std::size(kPickUps) == static_cast<size_t>(Pick::Sponge) + 1,
                  "one row of the pick-up table for every handler, in the order of Pick");
    Pick_Up(kPickUps[static_cast<int>(which)]);
}

void FaceSpa::Orange_Bowl_Detect_Long_Press(LongPress*) { pickUp(Pick::Orange); }
void FaceSpa::FaceSpa_Green_Cream_Detect_Long_Press(LongPress*) { pickUp(Pick::GreenJar); }
void FaceSpa::FaceSpa_Green_Cream_Applier_Detect_Long_Press(LongPress*) { pickUp(Pick::GreenApplier); }
void FaceSpa::Shampoo_Shower_Detect_Long_Press(LongPress*) { pickUp(Pick::Shower3); }
void FaceSpa::FaceSpa_Pink_Cream_Detect_Long_Press(LongPress*) { pickUp(Pick::PinkJar); }
void FaceSpa::FaceSpa_Pink_Cream_Applier_Detect_Long_Press(LongPress*) { pickUp(Pick::PinkApplier); }
void FaceSpa::Shampoo_Shower2_Detect_Long_Press(LongPress*) { pickUp(Pick::Shower5); }
void FaceSpa::FaceSpa_Blue_Cream_Detect_Long_Press(LongPress*) { pickUp(Pick::DotsJar); }
void FaceSpa::FaceSpa_Blue_Cream_Applier_Detect_Long_Press(LongPress*) { pickUp(Pick::DotsRemover); }
void FaceSpa::FaceSpa_PimplePlucker_Detect_Long_Press(LongPress*) { pickUp(Pick::Plucker); }
void FaceSpa::FaceSpa_Tweezer_Detect_Long_Press(LongPress*) { pickUp(Pick::Tweezer); }
void FaceSpa::FaceSpa_EyeBrow_Cream_Detect_Long_Press(LongPress*) { pickUp(Pick::GelJar); }
void FaceSpa::FaceSpa_EyeBrow_Cream_Applier_Detect_Long_Press(LongPress*) { pickUp(Pick::GelApplier); }
void FaceSpa::FaceSpa_Glow_Cream_Detect_Long_Press(LongPress*) { pickUp(Pick::GlowJar); }
void FaceSpa::FaceSpa_Glow_Cream_Applier_Detect_Long_Press(LongPress*) { pickUp(Pick::GlowApplier); }
void FaceSpa::FaceSpa_Spunch_Detect_Long_Press(LongPress*) { pickUp(Pick::Sponge); }

// --- building the scene --------------------------------------------------------------------------

void FaceSpa::Reset_Tool_Values() {
    Orange_Done = GreenMask_Done = PinkMask_Done = Dots_Done = Pimples_Done = Tweezer_Done = Gel_Done = Glow_Done =
        Sponge_Done = 0;
    Completion_Flags({&Orange_Done, &GreenMask_Done, &PinkMask_Done, &Dots_Done, &Pimples_Done, &Tweezer_Done,
                      &Gel_Done, &Glow_Done, &Sponge_Done});
    Plucker_Voice_Due = Dots_Voice_Due = Tweezer_Voice_Due = true;
    Gel_Left_Shown = Gel_Right_Shown = 0;
}

bool FaceSpa::Build_Level() {
    Add_Sprite(this, "FaceSpa_I-pad.png", 0, {384, 512});
    buildCharacter();
    buildWork();
    Face_Target = Add_Sprite(this, "Icon-72.png", 21, {370, 588}, {3, 3});
    Face_Target->setVisible(false);
    const char* left[] = {"Left-EyeBrowHair_1.png", "Left-EyeBrowHair_2.png", "Left-EyeBrowHair_3.png"};
    const char* right[] = {"Right-EyeBrowHair_1.png", "Right-EyeBrowHair_2.png", "Right-EyeBrowHair_3.png"};
    const Vec2 leftAt[] = {{500, 725}, {450, 715}, {420, 705}};
    const Vec2 rightAt[] = {{250, 725}, {290, 722}, {335, 705}};
    for (int i = 0; i < 3; ++i) {
        Brow_Hair[i] = Add_Sprite(this, left[i], 9, leftAt[i]);
        Brow_Hair[3 + i] = Add_Sprite(this, right[i], 9, rightAt[i]);
    }
    Brow_Gel[0] = Add_Sprite(this, "Left-Eye-Brow-Cream.png", 15, {468, 728});
    Brow_Gel[1] = Add_Sprite(this, "Right-Eye-Brow-Cream.png", 15, {288, 730});
    for (Sprite* g : Brow_Gel) g->setVisible(false);
    Shower_Target = Add_Sprite(this, "Icon-72.png", 3, kFarAway);
    Shower_Target->setVisible(false);
    Tip_Target = Add_Sprite(this, "red_dot.png", 100, kFarAway);
    Tip_Target->setVisible(false);
    Dirty_Mask = Add_Sprite(this, "FaceSpa_DirtyMask.png", 10, {370, 620});
    Shower_Particle = ParticleSystem::create("shower_view1_particle.plist");
    Shower_Particle->setPosition(456456, 456456);
    addChild(Shower_Particle, 1);
    buildSpots(Pimple, Pimple_Hint, "FaceSpa_Pimple.png");
    buildSpots(Dot, Dot_Hint, "FaceSpa_Dots.png");
    Shower = Add_Sprite(this, "HairSpa_Shower.png", 26, {570, 300});
    Shower->setAnchorPoint({0.2f, 0.8f});
    Shower->setOpacity(0);
    Shower_Parts = {Shower, Shower_Target, Shower_Particle};
    Tweezer = Add_Sprite(this, "FaceSpa_Panel_Tweezer-2.png", 26, {400, 200});
    Tweezer->setOpacity(0);
    Face_Zone = Add_Sprite(this, "FaceSpa_Mask_1.png", 5, {375, 610}, {0.93f, 0.93f});
    buildPages();
    attachRecognizers();
    return true;
}

void FaceSpa::buildCharacter() {
    Char_Layer = engine::Layer::create();
    addChild(Char_Layer, 0);
    Add_Sprite(Char_Layer, "FaceSpa_Body.png", 4, {389, 165});
    Add_Sprite(this, "HairSpa_Panel.png", 8, {384, 142});
    Add_Sprite(Char_Layer, "FaceSpa_Hair.png", 6, {367, 775});
    Add_Sprite(Char_Layer, "FaceSpa_Cloth.png", 6, {382, 155});
    Add_Sprite(Char_Layer, "FaceSpa_Face.png", 5, {375, 683});
    Eye = Add_Sprite(Char_Layer, "char1_eye_ani_1.png", 10, {378, 663});
}

void FaceSpa::buildWork() {
    Work_Layer = engine::Layer::create();
    addChild(Work_Layer, 6);
    for (RenderTexture** paint : {&Green_Paint, &Pink_Paint}) {
        *paint = RenderTexture::create(static_cast<int>(Win_Size.width), static_cast<int>(Win_Size.height));
        (*paint)->setPosition(384, 512);
        Work_Layer->addChild(*paint, 5);
        (*paint)->clear(0, 0, 0, 0);
    }
    Green_Stamp = Add_Sprite(Work_Layer, "green-dot.png", -1, kParked, {4, 1});
    Pink_Stamp = Add_Sprite(Work_Layer, "Pink_Brush.png", -1, kParked, {2.5f, 2.5f});
    Green_Stamp->setOpacity(255);
    Pink_Stamp->setOpacity(255);
    // As large as the paint layers and placed as they are, so it covers every stamp and the stretch
    // moves it with them.
    Skin_Mask = Sprite::create("FaceSpa_Skin_Mask.png");
    Skin_Mask->setPosition(384, 512);
    Spa_View = Add_Sprite(Work_Layer, "SPA-VIEW-1.png", 6, {385, 513});
}

void FaceSpa::buildSpots(std::array<Sprite*, 7>& spots, std::array<Sprite*, 7>& hints, const char* picture) {
    for (int i = 0; i < 7; ++i) {
        spots[i] = Add_Sprite(Work_Layer, picture, 15, {123123, 123123120});
        hints[i] = Add_Sprite(spots[i], "hint.png", 15, {15, 20}, {0.3f, 0.3f});
        hints[i]->setVisible(false);
        hints[i]->runAction(RepeatForever::create(Sequence::create(EaseElastic::create(ScaleTo::create(0.3f, 0.4f), 1),
                                                                   EaseElastic::create(ScaleTo::create(0.3f, 0.3f), 1))));
    }
    for (int i = 0; i < 7; ++i) spots[i]->setPosition(kSpots[i]);
}

void FaceSpa::buildPages() {
    Build_Pager(kPageCount, Item_Scroll2);
    struct Tool {
        Sprite* FaceSpa::*member;
        int page;
        const char* picture;
        Vec2 at;
        float scale;
        Vec2 anchor;
        int z;
    };
    const float gel = 1 / 1.3f;
    const Tool tools[] = {
        {&FaceSpa::Orange_Bowl, 1, "FaceSpa_Panel_Orange-Bowl.png", {400, 200}, 1, {0.5f, 0.5f}, 4},
        {&FaceSpa::Orange_Slice, 1, "FaceSpa_Orange.png", {400, 200}, 1, {0.5f, 0.5f}, 5},
        {&FaceSpa::Green_Jar, 2, "FaceSpa_Panel_Cream.png", {200, 230}, 1, {0.5f, 0.5f}, 4},
        {&FaceSpa::Green_Applier, 2, "FaceSpa_Panel_Applier.png", {340, 240}, 1, {0.5f, 0.5f}, 4},
        {&FaceSpa::Shower_Icon_1, 2, "FaceSpa_Panel_Shower.png", {560, 290}, 1, {0.2f, 0.8f}, 4},
        {&FaceSpa::Pink_Jar, 3, "FaceSpa_Panel_Cream-1.png", {180, 200}, 1, {0.4f, 0.4f}, 4},
        {&FaceSpa::Pink_Applier, 3, "FaceSpa_Panel_Applier-1.png", {370, 250}, 1, {0.5f, 0.5f}, 4},
        {&FaceSpa::Shower_Icon_2, 3, "FaceSpa_Panel_Shower.png", {560, 290}, 1, {0.2f, 0.8f}, 4},
        {&FaceSpa::Dots_Jar, 4, "FaceSpa_Panel_Dots-Remove-Cream.png", {500, 200}, 1, {0.4f, 0.4f}, 4},
        {&FaceSpa::Dots_Remover, 4, "FaceSpa_Panel_Dots-Remover.png", {630, 300}, 1, {0.5f, 0.5f}, 4},
        {&FaceSpa::Plucker, 4, "FaceSpa_Panel_Pimple-Plucker.png", {190, 230}, 1, {0.5f, 0.5f}, 4},
        {&FaceSpa::Tweezer_Icon, 5, "FaceSpa_Panel_Tweezer.png", {340, 200}, 1, {0.4f, 0.4f}, 4},
        {&FaceSpa::Gel_Jar, 6, "FaceSpa_Panel_Eye-Brow-Cream.png", {360, 180}, gel, {0.4f, 0.4f}, 4},
        {&FaceSpa::Gel_Applier, 6, "FaceSpa_Panel_Eye-Brow-Cream-Applier.png", {480, 270}, gel, {0.5f, 0.5f}, 4},
        {&FaceSpa::Glow_Jar, 7, "FaceSpa_Panel_Glow-Cream.png", {200, 230}, 1, {0.5f, 0.5f}, 4},
        {&FaceSpa::Glow_Applier, 7, "FaceSpa_Panel_Glow-Applier.png", {334, 200}, 1, {0.4f, 0.4f}, 4},
        {&FaceSpa::Sponge, 7, "FaceSpa_Panel_Spunch.png", {590, 230}, 1, {0.5f, 0.5f}, 4},
    };
    for (const Tool& t : tools) {
        Sprite* s = Add_Sprite(Page[t.page - 1], t.picture, t.z, t.at, {t.scale, t.scale});
        s->setAnchorPoint(t.anchor);
        this->*t.member = s;
    }
    Orange_Slice->setOpacity(0);
    // The glow cream's puffs go where its bursts go, seen through the skin as the masks are.
    Glow_Clip = MaskedNode::create(Skin_Mask.get(), this);
    Page[6]->addChild(Glow_Clip, 3);
    for (Node* tool : {Orange_Slice, Green_Applier, Shower, Pink_Applier, Dots_Remover, Plucker, Tweezer,
                       Gel_Applier, Glow_Applier, Sponge})
        Keep_Rest_Position(tool);
}

void FaceSpa::attachRecognizers() {
    Watch<FaceSpa>({
        {Orange_Bowl, &FaceSpa::Orange_Bowl_Detect_Long_Press},
        {Orange_Slice, &FaceSpa::Orange_Bowl_Detect_Long_Press},
        {Green_Jar, &FaceSpa::FaceSpa_Green_Cream_Detect_Long_Press},
        {Green_Applier, &FaceSpa::FaceSpa_Green_Cream_Applier_Detect_Long_Press},
        {Shower, &FaceSpa::Shampoo_Shower_Detect_Long_Press},
        {Pink_Jar, &FaceSpa::FaceSpa_Pink_Cream_Detect_Long_Press},
        {Pink_Applier, &FaceSpa::FaceSpa_Pink_Cream_Applier_Detect_Long_Press},
        {Shower, &FaceSpa::Shampoo_Shower2_Detect_Long_Press},
        {Dots_Jar, &FaceSpa::FaceSpa_Blue_Cream_Detect_Long_Press},
        {Dots_Remover, &FaceSpa::FaceSpa_Blue_Cream_Applier_Detect_Long_Press},
        {Plucker, &FaceSpa::FaceSpa_PimplePlucker_Detect_Long_Press},
        {Tweezer, &FaceSpa::FaceSpa_Tweezer_Detect_Long_Press},
        {Gel_Jar, &FaceSpa::FaceSpa_EyeBrow_Cream_Detect_Long_Press},
        {Gel_Applier, &FaceSpa::FaceSpa_EyeBrow_Cream_Applier_Detect_Long_Press},
        {Glow_Jar, &FaceSpa::FaceSpa_Glow_Cream_Detect_Long_Press},
        {Glow_Applier, &FaceSpa::FaceSpa_Glow_Cream_Applier_Detect_Long_Press},
        {Sponge, &FaceSpa::FaceSpa_Spunch_Detect_Long_Press},
    }, 0);
}

void FaceSpa::Start_Level_Timers() {
    schedule([this](float) { BlinkingEyeExpression(); }, "BlinkingEyeExpression", 5.0f);
}

// --- the play --------------------------------------------------------------------------------------

void FaceSpa::onTouchesBegan(const std::vector<Touch*>& touches) {
    if (touches.empty()) return;
    Touch_Point = touches.front()->getLocation();
    Touch_Start = Touch_Point;
    // The stretched touch point is tested against each tool's unstretched box on its page.
    Note_Touched_Tool({
        {Orange_Bowl, 1, 1, "Shampoo_Brush Touch"},     {Green_Applier, 2, 2, "HairColor_Brush Touch "},
        {Shower_Icon_1, 2, 3, "HairColor_Brush Touch "}, {Pink_Applier, 3, 4, "HairColor_Brush Touch "},
        {Shower_Icon_2, 3, 5, "Spray_Bottle Touch"},     {Dots_Remover, 4, 6, "Bounding Touch"},
        {Plucker, 4, 7, "HairSpa Touch"},                {Tweezer_Icon, 5, 8, "HairSpa Touch"},
        {Gel_Applier, 6, 9, "HairSpa Touch"},            {Glow_Applier, 7, 10, "HairSpa Touch"},
        {Sponge, 7, 11, "HairSpa Touch"},
    });
}

void FaceSpa::onTouchesMoved(const std::vector<Touch*>& touches) {
    if (touches.empty()) return;
    Touch* touch = touches.front();
    Touch_Point = touch->getLocation();
    Vec2 w = Page_Point(1, Touch_Point);
    log("x=%f y=%f", w.x, w.y);
    log(" POSX --> %3.0f , POSY-->%3.0f  ", w.x, w.y);
    Lift_Or_Drop(w);
    if (Holding(Tool_Id)) dragTool(Tool_Id, touch, w);
}

void FaceSpa::dragTool(int tool, Touch* touch, Vec2 w) {
    Vec2 p = Touch_Point;
    switch (tool) {
        case 1:
            Orange_Slice->setPosition(p);
            rubOnFace(Orange_Slice, &FaceSpa::orange_parti, Orange_Done);
            break;
        case 2:
            if (p.y < 125) break;
            Follow_Finger(Green_Applier, Shower);
            soundWindow(p.y, w.x, 420, 800, -504, -220);
            if (Paint_Stroke(Green_Paint, Green_Stamp, {-20, 25}, touch, Skin_Mask.get())) Green_Painted = 1;
            break;
        case 3: wash(p, Green_Painted, &GreenMask_Done); break;
        case 4:
            if (p.y < 125) break;
            Follow_Finger(Pink_Applier, Shower);
            if (Paint_Stroke(Pink_Paint, Pink_Stamp, {-45, 60}, touch, Skin_Mask.get())) Pink_Painted = 1;
            soundWindow(p.y, w.x, 375, 775, -1250, -950);
            break;
        case 5: wash(p, Pink_Painted, nullptr); break;
        case 6:
            log("pimple remover");
            Dots_Remover->setPosition(p);
            Dots_Remover->setZOrder(kBehindZ);
            removeSpots(Dot, Dot_Hint, {-90, 100}, "bud .mp3", Dots_Done, false);
            break;
        case 7:
            Plucker->setPosition(p);
            Plucker->setZOrder(kBehindZ);
            removeSpots(Pimple, Pimple_Hint, {60, 145}, "pimple.mp3", Pimples_Done, true);
            break;
        case 8: pluckBrows(p); break;
        case 9: gelBrows(p); break;
        case 10:
            Glow_Applier->setPosition(p);
            Glow_Applier->setZOrder(kBehindZ);
            rubOnFace(Glow_Applier, &FaceSpa::scrub_parti, Glow_Done);
            soundWindow(p.y, w.x, 410, 805, -4370, -4095);
            break;
        case 11:
            Sponge->setPosition(p);
            Sponge->setZOrder(kBehindZ);
            rubOnFace(Sponge, &FaceSpa::spunch_parti, Sponge_Done);
            soundWindow(p.y, w.x, 464, 760, -4325, -4140);
            break;
        default: break;
    }
}

void FaceSpa::soundWindow(float y, float wx, float yLo, float yHi, float wxLo, float wxHi) {
    if (y > yLo && y < yHi && wx > wxLo && wx < wxHi) Work_Noise();
}

void FaceSpa::rubOnFace(Sprite* tool, void (FaceSpa::*burst)(), int& doneFlag) {
    if (!meets(tool, Face_Zone)) return;
    (this->*burst)();
    doneFlag = 1;
    tools_complete();
}

void FaceSpa::wash(Vec2 p, int painted, int* doneFlag) {
    if (!Aim_Shower(p)) return;
    if (painted == 1 && meets(Shower_Target, Face_Target)) {
        Request_Clear_Render(kWashDelay);
        if (doneFlag) *doneFlag = 1;
        tools_complete();
    }
    Work_Noise();
}

// Dots (ear bud) and pimples (plucker): the tool's tip clears the spots it meets, with a pop each.
void FaceSpa::removeSpots(std::array<Sprite*, 7>& spots, std::array<Sprite*, 7>& hints, Vec2 tipOffset,
                          const char* sound, int& doneFlag, bool rewardFirst) {
    Vec2 p = Touch_Point;
    for (int i = 0; i < 7; ++i) {
        hints[i]->setVisible(true);
        Tip_Target->setPosition(p + tipOffset);
        if (!meets(spots[i], Tip_Target) || !spots[i]->isVisible()) continue;
        hints[i]->setVisible(false);
        spots[i]->setVisible(false);
        PimpleParticle();
        VelSound::playEffect(sound);
        bool allGone = true;
        for (Sprite* s : spots) allGone = allGone && !s->isVisible();
        if (!allGone) continue;
        // The first spot, moved far away and shown again, keeps this from running twice.
        if (rewardFirst) Partical();
        spots[0]->setPosition(kGone);
        spots[0]->setVisible(true);
        if (!rewardFirst) Partical();
        doneFlag = 1;
        tools_complete();
    }
}

void FaceSpa::pluckBrows(Vec2 p) {
    Tweezer->setPosition(p);
    Tip_Target->setPosition(p.x - 50, p.y + 55);
    for (int i = 0; i < 6; ++i) {
        Sprite* hair = Brow_Hair[i];
        if (!meets(hair, Tip_Target)) continue;
        VelSound::playEffect("scissor.mp3");
        Tweezer_Effect();
        hair->runAction(MoveTo::create(1.5f, Vec2(hair->getPositionX(), hair->getPositionY() - 1024)));
        if (i >= 3) {  // only the right brow counts
            Tweezer_Done = 1;
            tools_complete();
        }
    }
}

void FaceSpa::gelBrows(Vec2 p) {
    Gel_Applier->setPosition(p);
    Tip_Target->setPosition(p.x - 50, p.y + 55);
    int* shown[] = {&Gel_Left_Shown, &Gel_Right_Shown};
    for (int i = 0; i < 2; ++i) {
        if (!meets(Tip_Target, Brow_Gel[i]) || *shown[i] != 0) continue;
        VelSound::playEffect("paint brush pink.mp3");
        Brow_Gel[i]->setVisible(true);
        *shown[i] = 1;
    }
    if (Brow_Gel[0]->isVisible() && Brow_Gel[1]->isVisible()) {
        scheduleOnce([this](float) { Screen_Particle(); }, "Screen_Particle", 1.5f);
        Gel_Done = 1;
        tools_complete();
    }
}

void FaceSpa::onTouchesEnded(const std::vector<Touch*>& touches) {
    if (!touches.empty()) Touch_Point = touches.front()->getLocation();
    IsScrollEnable = true;
    releaseTool();
    // The menu comes back on every lift, also after a press on a jar before any tool was used.
    Let_Go();
}

void FaceSpa::releaseTool() {
    switch (Tool_Id) {
        case 1:
            Orange_Bowl->stopAllActions();
            Send_Home(Orange_Slice, false);
            Orange_Slice->setOpacity(0);
            break;
        case 2:
            Send_Home(Green_Applier);
            Green_Stamp->setPosition(kParked);
            break;
        case 3: Put_Shower_Away(Shower_Icon_1); break;
        case 4:
            Send_Home(Pink_Applier);
            Pink_Stamp->setPosition(kParked);
            break;
        case 5: Put_Shower_Away(Shower_Icon_2); break;
        case 6:
            Send_Home(Dots_Remover);
            for (Sprite* h : Dot_Hint) h->setVisible(false);
            break;
        case 7:
            Send_Home(Plucker);
            Plucker->setRotation(180);
            for (Sprite* h : Pimple_Hint) h->setVisible(false);
            break;
        case 8:
            Send_Home(Tweezer);
            Tweezer_Icon->setOpacity(255);
            Tweezer->setOpacity(0);
            break;
        case 9: Send_Home(Gel_Applier); break;
        case 10: Send_Home(Glow_Applier); break;
        case 11: Send_Home(Sponge); break;
        default: break;
    }
}

// --- the chrome's hooks ------------------------------------------------------------------------------

void FaceSpa::Clear_Render() {
    if (Pink_Painted == 1) {
        Screen_Particle();
        Pink_Painted = 2;
        VelSound::playEffect("that's natural and good.mp3");
    }
    if (Green_Painted == 1) {
        Screen_Particle();
        Green_Painted = 2;
        Dirty_Mask->setOpacity(0);
        VelSound::playEffect("wow quite better.mp3");
    }
    Wipe_Paint(Green_Paint);
    Wipe_Paint(Pink_Paint);
}

void FaceSpa::Reset_All_Thing() {
    // Work counts only while its page shows.
    if (Which_Page != 2) Wipe_Paint(Green_Paint);
    if (Which_Page != 3) Wipe_Paint(Pink_Paint);
    if (Which_Page != 6) {
        Gel_Left_Shown = Gel_Right_Shown = 0;
        for (Sprite* g : Brow_Gel) g->setVisible(false);
    }
}

void FaceSpa::sound_call() {
    Play_Tool_Noise({
        {2, &GreenCream, "face green mask.mp3", 0.3f}, {4, &PinkCream, "paint brush pink.mp3", 0.3f},
        {10, &Powder, "cotton rub.mp3", 0.4f},         {11, &Spunch, "soap scrub.mp3", 0.7f},
        {3, &ShowerSound, "shower.mp3", 0.7f},         {5, &ShowerSound, "shower.mp3", 0.7f},
    });
}

void FaceSpa::sound_finish() { GreenCream = PinkCream = Powder = Spunch = ShowerSound = false; }

void FaceSpa::Screen_Particle() {
    LevelChrome::Screen_Particle();
    for (Sprite* g : Brow_Gel) g->setVisible(false);
}

// --- effects ---------------------------------------------------------------------------------------

void FaceSpa::addBurst(const char* file, Node* parent, int z, Vec2 at) {
    ParticleSystem* p = ParticleSystem::create(file);
    p->setDuration(0.1f);
    p->setPosition(at);
    parent->addChild(p, z);
}

void FaceSpa::orange_parti() { addBurst("my_orange.plist", Page[0], 4, Touch_Point); }
void FaceSpa::scrub_parti() { addBurst("powder.plist", Glow_Clip, 0, Touch_Point); }
void FaceSpa::spunch_parti() { addBurst("my_blue.plist", Page[6], 3, Touch_Point); }

void FaceSpa::PimpleParticle() {
    ParticleSystem* p = ParticleSystem::create("newpip.plist");
    p->setScale(1);
    Vec2 at = Tool_Id == 6 ? Touch_Point + Vec2(-120, 130) : Touch_Point + Vec2(80, 150);
    p->setPosition(at);
    addChild(p, 300);
}

void FaceSpa::Tweezer_Effect() {
    Tweezer->runAction(RepeatForever::create(Animate::create({"FaceSpa_Tweezer-1.png", "FaceSpa_Panel_Tweezer-2.png"}, 0.3f)));
}

void FaceSpa::BlinkingEyeExpression() {
    Eye->runAction(Animate::create({"char1_eye_ani_1.png", "char1_eye_ani_2.png", "char1_eye_ani_3.png",
                                    "char1_eye_ani_4.png", "char1_eye_ani_4.png", "char1_eye_ani_3.png",
                                    "char1_eye_ani_2.png", "char1_eye_ani_1.png"},
                                   0.03f));
}

// --- the idle guide's steps ------------------------------------------------------------------------

namespace {

constexpr float kShelfTop = 284;  // the tool shelf covers her below this

using Points = std::vector<Vec2>;
using Guide = SpaGuideRow<FaceSpa>;

Points overTheFace(const FaceSpa&) { return {{375, 600}, {390, 640}}; }
// The shower's spray lands 150 left of and 130 above the finger, on the face.
Points washSpot(const FaceSpa&) { return {{500, 470}}; }

// Where the finger goes for the tool's tip to reach every spot still showing.
template <class Spots>
Points spotsLeft(const Spots& spots, Vec2 tipOffset) {
    Points at;
    for (const Sprite* s : spots)
        if (s->isVisible()) at.push_back(s->getPosition() - tipOffset);
    return at;
}

// The orange, the glow cream and the sponge count once they meet the face, a mask once its applier
// is picked up (it is painted on, so that the shower has something to wash); a painted mask is
// washed before the next treatment; the tweezer needs a hair of the right brow, the gel both brows.
const Guide kGuide[] = {
    {.name = "Orange_Bowl", .due = [](const FaceSpa& f) { return f.Orange_Done == 0; }, .page = 1,
     .tool = &FaceSpa::Orange_Bowl, .carried = &FaceSpa::Orange_Slice, .to = overTheFace},
    {.name = "Green_Applier", .due = [](const FaceSpa& f) { return f.GreenMask_Done == 0; }, .page = 2,
     .tool = &FaceSpa::Green_Applier,
     .to = [](const FaceSpa&) { return Points{{380, 600}, {440, 620}, {380, 660}, {320, 620}}; }},
    {.name = "Shower_Icon_1", .due = [](const FaceSpa& f) { return f.Green_Painted == 1; }, .page = 2,
     .tool = &FaceSpa::Shower_Icon_1, .carried = &FaceSpa::Shower, .to = washSpot, .hold = 3.0f},
    {.name = "Pink_Applier", .due = [](const FaceSpa& f) { return f.PinkMask_Done == 0; }, .page = 3,
     .tool = &FaceSpa::Pink_Applier,
     .to = [](const FaceSpa&) { return Points{{420, 600}, {480, 640}, {420, 680}}; }},
    {.name = "Shower_Icon_2", .due = [](const FaceSpa& f) { return f.Pink_Painted == 1; }, .page = 3,
     .tool = &FaceSpa::Shower_Icon_2, .carried = &FaceSpa::Shower, .to = washSpot, .hold = 3.0f},
    {.name = "Dots_Remover", .due = [](const FaceSpa& f) { return f.Dots_Done == 0; }, .page = 4,
     .tool = &FaceSpa::Dots_Remover, .to = [](const FaceSpa& f) { return spotsLeft(f.Dot, {-90, 100}); }},
    {.name = "Plucker", .due = [](const FaceSpa& f) { return f.Pimples_Done == 0; }, .page = 4,
     .tool = &FaceSpa::Plucker, .to = [](const FaceSpa& f) { return spotsLeft(f.Pimple, {60, 145}); }},
    {.name = "Tweezer_Icon", .due = [](const FaceSpa& f) { return f.Tweezer_Done == 0; }, .page = 5,
     .tool = &FaceSpa::Tweezer_Icon, .carried = &FaceSpa::Tweezer,
     .to = [](const FaceSpa& f) {
         return spotsLeft(std::array{f.Brow_Hair[3], f.Brow_Hair[4], f.Brow_Hair[5]}, {-50, 55});
     }},
    {.name = "Gel_Applier", .due = [](const FaceSpa& f) { return f.Gel_Done == 0; }, .page = 6,
     .tool = &FaceSpa::Gel_Applier,
     .to = [](const FaceSpa& f) {
         return Points{f.Brow_Gel[0]->getPosition() - Vec2(-50, 55), f.Brow_Gel[1]->getPosition() - Vec2(-50, 55)};
     }},
    {.name = "Glow_Applier", .due = [](const FaceSpa& f) { return f.Glow_Done == 0; }, .page = 7,
     .tool = &FaceSpa::Glow_Applier, .to = overTheFace},
    {.name = "Sponge", .due = [](const FaceSpa& f) { return f.Sponge_Done == 0; }, .page = 7,
     .tool = &FaceSpa::Sponge, .to = overTheFace},
};

}  // namespace

GuideStep FaceSpa::Next_Step() { return Spa_Guide_Step(*this, kGuide, TouchSpace::Window); }
std::vector<Rect> FaceSpa::Her_Figure() const { return Boxes_Above({Char_Layer}, kShelfTop); }
