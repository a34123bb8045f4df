#include "levels/spa/BackSpa.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "levels/spa/SpaGuide.h"
#include "shared/GameState.h"
#include "shared/VelSound.h"

using namespace engine;

bool GreenCreamS = false, ShowerS = false, PinkCreamS = false, StoneSoundS = false;

namespace {

constexpr Vec2 kParked{100000, 100000};
constexpr Vec2 kFarAway{456456, 13123123};
constexpr Vec2 kHintGone{1000, 10000};
constexpr Vec2 kPlaces[BackSpa::kStones] = {{270, 560}, {470, 560}, {300, 280}, {440, 280}, {440, 420}, {270, 420}};
constexpr Vec2 kStoneRest[BackSpa::kStones] = {{600, 260}, {625, 235}, {560, 225}, {700, 235}, {635, 215}, {605, 215}};
constexpr Vec2 kBrushOffset{-10, 65};
constexpr float kLowestStroke = 125;  // the appliers do not follow the finger below this
constexpr float kStonePick = 30, kStoneHold = 20;  // a stone is picked and held this far above the finger
constexpr float kWashDelay = 2.5f, kBarDelay = 0.8f, kBarRun = 6.5f, kPinkPiece = 0.1f;

constexpr float kShelfTop = 284;  // the tool shelf covers her below this

bool meets(const Node* a, const Node* b) { return a->boundingBox().intersectsRect(b->boundingBox()); }

// Stone i has the same picture in the bowl and on the back.
std::string stonePicture(int i) { return "BackSpa_Stone_" + std::to_string(i + 1) + ".png"; }

// --- what the idle guide needs of the scene ---

using Points = std::vector<Vec2>;

Points overTheBack(const BackSpa&) { return {{330, 430}, {420, 460}, {360, 520}, {300, 470}}; }

// The stone the child lays next: the first still in the bowl.
int nextStone(const BackSpa& b) {
    for (int i = 0; i < BackSpa::kStones; ++i)
        if (!b.Placed_Stone[i]->isVisible()) return i;
    return 0;
}

// A stone is picked where the press, 30 below the point the level tests, lies in the bowl's front
// (its press readies the stones) and the stone is the last one under that point.
Pick stonePick(const BackSpa& b) {
    int i = nextStone(b);
    auto tested = [&b](int k) {
        Rect box = spaguide::pageBoxInWindow(b, TouchSpace::Level, 2, b.Panel_Stone[k]->boundingBox());
        return Rect(box.origin - Vec2(0, kStonePick), box.size);
    };
    Pick pick{{b.Bowl_Front->boundingBox(), tested(i)}, {}, b.Panel_Stone[i]};
    for (int k = i + 1; k < BackSpa::kStones; ++k)
        if (b.Panel_Stone[k]->isVisible()) pick.outside.push_back(tested(k));
    return pick;
}

}  // namespace

Vec2 BackSpa::Stone_Place(int i) { return kPlaces[i] + Vec2(0, static_cast<float>(I5)); }

// --- the tools ---------------------------------------------------------------------------------------

// Jars only make their applier hop (Pick_Up_Jar). An applier counts its cream as soon as it is
// picked up; the bowl does not move, it only lets the stones be dragged (the touch-began step picks
// the stone). For the guide: the green cream counts once its applier is picked up, but only a
// shower over fresh green cream washes: the applier paints first. The stones, once all six lie on
// the back, are only waited for.
const SpaTool<BackSpa> BackSpa::kTools[] = {
    {.id = Tool::GreenApplier, .page = 1, .panel = &BackSpa::GreenCream_Applier, .touchLog = "Shampoo_Brush Touch",
     .hop = &BackSpa::GreenCream_Applier,
     .voice = {.line = "let me apply some mask.mp3", .due = [](const BackSpa& b) { return b.Green_Cream_Done == 0; }},
     .picked =
         [](BackSpa& b) {
             b.Green_Cream_Done = 1;
             b.tools_complete();
         },
     .pageLog = PageLog::Always,
     .work =
         [](BackSpa& b, const SpaMove& m) {
             float y = b.Touch_Point.y;
             if (y < kLowestStroke) return;
             b.paintCream(b.GreenCream_Applier, b.Green_Paint, b.Green_Brush, b.Green_Painted, m.touch);
             if (y > 180 && y < 562 && m.onPageOne.x > 246 && m.onPageOne.x < 522) b.Work_Noise();
         },
     .release = [](BackSpa& b) { b.Send_Home(b.GreenCream_Applier); },
     .noise = {.flag = &GreenCreamS, .file = "green paint.mp3", .period = 0.3f},
     .guide = {.name = "GreenCream_Applier",
               .due =
                   [](const BackSpa& b) {
                       return b.Green_Cream_Done == 0 || (b.Wash_Done == 0 && b.Green_Painted != 1);
                   },
               .to = overTheBack}},
    {.id = Tool::Shower, .page = 1, .panel = &BackSpa::Shower_Icon, .touchLog = "HairColor_Brush Touch ",
     .hop = &BackSpa::Shower,
     .onPress =
         [](BackSpa& b) {
             b.Shower_Icon->setOpacity(0);
             b.Shower->setOpacity(255);
         },
     .voice = {.line = "let me wash it.mp3"}, .pageLog = PageLog::Always,
     .work = [](BackSpa& b, const SpaMove&) { b.wash(); },
     .release = [](BackSpa& b) { b.Put_Shower_Away(b.Shower_Icon); },
     .noise = {.flag = &ShowerS, .file = "shower.mp3", .period = 0.7f},
     // Its spray lands 150 left of and 130 above the finger, on the back.
     .guide = {.name = "Shower_Icon", .due = [](const BackSpa& b) { return b.Wash_Done == 0; },
               .carried = &BackSpa::Shower, .to = [](const BackSpa&) { return Points{{520, 330}}; }, .hold = 3.0f}},
    {.id = Tool::PinkApplier, .page = 2, .panel = &BackSpa::PinkCream_Applier, .touchLog = "HairColor_Brush Touch ",
     .hop = &BackSpa::PinkCream_Applier,
     .voice = {.line = "let me apply some masaj cream.mp3",
               .due = [](const BackSpa& b) { return b.Pink_Cream_Done == 0; }},
     .picked =
         [](BackSpa& b) {
             b.Pink_Cream_Done = 1;
             b.tools_complete();
         },
     .pageLog = PageLog::Always,
     .work =
         [](BackSpa& b, const SpaMove& m) {
             if (b.Touch_Point.y < kLowestStroke) return;
             b.paintCream(b.PinkCream_Applier, b.Pink_Paint, b.Pink_Brush, b.Pink_Painted, m.touch);
             b.pinkSound(m.onPageOne);
         },
     .release = [](BackSpa& b) { b.Send_Home(b.PinkCream_Applier); },
     .guide = {.name = "PinkCream_Applier", .due = [](const BackSpa& b) { return b.Pink_Cream_Done == 0; },
               .to = overTheBack}},
    {.id = Tool::Stones, .page = 2, .panel = &BackSpa::Bowl_Front,
     .voice = {.line = "leave some stones on the back.mp3",
               .due = [](const BackSpa& b) { return b.Stones_Placed == 0; }},
     .pageLog = PageLog::Always,
     .work =
         [](BackSpa& b, const SpaMove&) {
             if (Which_Page == 2) b.moveStone();
         },
     .guide = {.name = "Panel_Stone",
               .due = [](const BackSpa& b) { return b.Stones_Done == 0 && !b.Stone_Timer_Armed; },
               .to = [](const BackSpa& b) { return Points{BackSpa::Stone_Place(nextStone(b)) - Vec2(0, kStoneHold)}; },
               .pick = stonePick}},
};

void BackSpa::BackSpa_Green_Cream_Detect_Long_Press(LongPress*) { Pick_Up_Jar(kTools, Tool::GreenApplier); }
void BackSpa::BackSpa_Green_Cream_Applier_Detect_Long_Press(LongPress*) { Pick_Up(kTools, Tool::GreenApplier); }
void BackSpa::Shampoo_Shower_Detect_Long_Press(LongPress*) { Pick_Up(kTools, Tool::Shower); }
void BackSpa::BackSpa_Pink_Cream_Detect_Long_Press(LongPress*) { Pick_Up_Jar(kTools, Tool::PinkApplier); }
void BackSpa::BackSpa_Pink_Cream_Applier_Detect_Long_Press(LongPress*) { Pick_Up(kTools, Tool::PinkApplier); }
void BackSpa::BackSpa_Bowl_Detect_Long_Press(LongPress*) { Pick_Up(kTools, Tool::Stones); }

// --- building the scene --------------------------------------------------------------------------

void BackSpa::Reset_Tool_Values() {
    Green_Cream_Done = Wash_Done = Pink_Cream_Done = Stones_Done = 0;
    Completion_Flags({&Green_Cream_Done, &Wash_Done, &Pink_Cream_Done, &Stones_Done});
    Stones_Placed = 0;
    Stone_Index = 0;
    Stone_Timer_Armed = false;
}

bool BackSpa::Build_Level() {
    Add_Sprite(this, "BackSpa_I-pad.png", 0, {384, 512});
    buildBody();
    Back_Target = Add_Sprite(this, "Icon-72.png", 21, {370, 411}, {3, 3});
    Back_Target->setVisible(false);
    Shower_Particle = ParticleSystem::create("shower_view1_particle.plist");
    Shower_Particle->setPosition(456456, 456456);
    addChild(Shower_Particle, 1);
    Progress_Frame = Add_Sprite(this, "BackSpa_ProgressBar_1.png", 3, {690, 660});
    Progress_Fill = Add_Sprite(this, "BackSpa_ProgressBar_2.png", 4, {690, 465});
    Progress_Fill->setAnchorPoint({0.5f, 0});
    Progress_Frame->setOpacity(0);
    Progress_Fill->setOpacity(0);
    Shower_Target = Add_Sprite(this, "Icon-72.png", 3, kFarAway);
    Shower_Target->setVisible(false);
    Shower = Add_Sprite(this, "BackSpa_Shower.png", 26, {570, 290});
    Shower->setAnchorPoint({0.2f, 0.8f});
    Shower->setOpacity(0);
    Shower_Parts = {Shower, Shower_Target, Shower_Particle};
    for (int i = 0; i < kStones; ++i) {
        Placed_Stone[i] = Add_Sprite(this, stonePicture(i).c_str(), 5, Stone_Place(i));
        Placed_Stone[i]->setVisible(false);
    }
    buildPages();
    for (int i = 0; i < kStones; ++i) {
        Stone_Hint[i] = Add_Sprite(this, "hint-indication.png", 4, Stone_Place(i), {0.6f, 0.6f});
        Stone_Hint[i]->setVisible(false);
        Stone_Hint[i]->runAction(
            RepeatForever::create(Sequence::create(ScaleTo::create(0.3f, 0.8f), ScaleTo::create(0.3f, 0.6f))));
    }
    Watch<BackSpa>({
        {GreenCream_Jar, &BackSpa::BackSpa_Green_Cream_Detect_Long_Press},
        {GreenCream_Applier, &BackSpa::BackSpa_Green_Cream_Applier_Detect_Long_Press},
        {Shower, &BackSpa::Shampoo_Shower_Detect_Long_Press},
        {PinkCream_Jar, &BackSpa::BackSpa_Pink_Cream_Detect_Long_Press},
        {PinkCream_Applier, &BackSpa::BackSpa_Pink_Cream_Applier_Detect_Long_Press},
        {Bowl_Front, &BackSpa::BackSpa_Bowl_Detect_Long_Press},
    }, 0.001f);
    return true;
}

// The bed and the body, the two cream layers over the body and the cut-out that frames them.
void BackSpa::buildBody() {
    Paint_Layer = engine::Layer::create();
    addChild(Paint_Layer, 0);
    Body = Add_Sprite(Paint_Layer, "BackSpa_Body.png", 3, {385, 487});
    Bed = Add_Sprite(Paint_Layer, "BackSpa_Bed.png", 2, {385, 510});
    Add_Sprite(this, "HairSpa_Panel.png", 4, {384, 142});
    for (RenderTexture** paint : {&Green_Paint, &Pink_Paint}) {
        *paint = RenderTexture::create(static_cast<int>(Win_Size.width), static_cast<int>(Win_Size.height));
        (*paint)->setPosition(384, 512);
        Paint_Layer->addChild(*paint, 5);
        (*paint)->clear(0, 0, 0, 0);
    }
    Green_Brush = Add_Sprite(Paint_Layer, "green-dot.png", -1, kParked, {4, 1});
    Pink_Brush = Add_Sprite(Paint_Layer, "Pink_B.png", -1, kParked, {2.5f, 2.5f});
    Green_Brush->setOpacity(255);
    Pink_Brush->setOpacity(255);
    Body_Cut = Add_Sprite(Paint_Layer, "Back-Spa-Body-Cut.png", 6, {385, 510});
}

void BackSpa::buildPages() {
    Build_Pager(2, Item_Scroll3);
    const PanelSprite<BackSpa> sprites[] = {
        {.member = &BackSpa::GreenCream_Jar, .page = 1, .picture = "BackSpa_Panel_GreenCream.png",
         .at = {200, 170}, .z = 4},
        {.member = &BackSpa::GreenCream_Applier, .page = 1, .picture = "BackSpa_Panel_GreenCream_Applier.png",
         .at = {290, 200}, .z = 4},
        {.member = &BackSpa::Shower_Icon, .page = 1, .picture = "BackSpa_Panel_Shower.png",
         .at = {560, 270}, .anchor = {0.2f, 0.8f}, .z = 4},
        {.member = &BackSpa::PinkCream_Jar, .page = 2, .picture = "BackSpa_Panel_PinkCream.png",
         .at = {130, 200}, .anchor = {0.4f, 0.4f}, .z = 4},
        {.member = &BackSpa::PinkCream_Applier, .page = 2, .picture = "BackSpa_Panel_PinkCream_Applier.png",
         .at = {295, 230}, .z = 4},
        {.member = &BackSpa::Bowl_Back, .page = 2, .picture = "BackSpa_Panel_WhiteBowl_1.png",
         .at = {560, 240}, .anchor = {0.2f, 0.8f}, .z = 4},
        {.member = &BackSpa::Bowl_Front, .page = 2, .picture = "BackSpa_Panel_WhiteBowl_2.png",
         .at = {560, 220}, .anchor = {0.2f, 0.8f}, .z = 11},
    };
    Lay_Out_Panel(sprites);
    // The stones lie between the bowl's back (z 4) and its front (z 11).
    for (int i = 0; i < kStones; ++i) Panel_Stone[i] = Add_Sprite(Page[1], stonePicture(i).c_str(), 5 + i, kStoneRest[i]);
    for (Node* tool : {GreenCream_Applier, Shower, PinkCream_Applier}) Keep_Rest_Position(tool);
    for (Sprite* stone : Panel_Stone) Keep_Rest_Position(stone);
}

// She is drawn again into the cut-out over the room, so nothing of her hops. The creams and the
// stones on her back close her eyes; at the end her back glows and her face rests.
FaceRig BackSpa::Face_Rig() {
    return {.pictures = "react_backspa", .contented = true, .eyes = {Paint_Layer, 7, {385, 830}},
            .mouth = {Paint_Layer, 7, {397, 757}}, .sparkle = {530, 930},
            .marks = {{.name = "back glow", .picture = "mark_backspa_glow.png", .place = {Paint_Layer, 5, {385, 449}}},
                      {.name = "relaxed", .picture = "mark_backspa_relaxed.png", .place = {Paint_Layer, 7, {385, 800}},
                       .shutsEyes = true}},
            .soothed =
                [this] {
                    return Paint_Showing() ||
                           std::any_of(Placed_Stone.begin(), Placed_Stone.end(), [](const Sprite* s) { return s->isVisible(); });
                }};
}

// --- the play --------------------------------------------------------------------------------------

void BackSpa::onTouchesBegan(const std::vector<Touch*>& touches) {
    if (touches.empty()) return;
    Touch_Point = convertTouchToNodeSpace(touches.front());
    Touch_Start = Touch_Point;
    Note_Touched_Tool(kTools);
    // A stone is picked a little above the finger, so the finger does not hide it; the last one
    // under that point wins.
    Vec2 p = Page_Point(2, Touch_Point) + Vec2(0, kStonePick);
    for (int k = 1; k <= kStones; ++k) {
        Sprite* stone = Panel_Stone[k - 1];
        // A stone already laid waits hidden in the bowl: picking it would drag nothing the child sees.
        if (!stone->isVisible() || !stone->boundingBox().containsPoint(p)) continue;
        Touched_Tool = static_cast<int>(Tool::Stones);
        Tool_Picked = true;
        Stone_Sound_Said = 0;
        Which_Page = 2;
        Pager->SetTouchOff(true);
        Stone_Index = k;
        Setting_Menu->setVisible(false);
    }
}

void BackSpa::onTouchesMoved(const std::vector<Touch*>& touches) {
    if (touches.empty()) return;
    Touch* touch = touches.front();
    Touch_Point = convertTouchToNodeSpace(touch);
    Vec2 p = Page_Point(1, Touch_Point);
    log("x=%f y=%f", p.x, p.y);
    log(" POSX --> %3.0f , POSY-->%3.0f  ", p.x, p.y);
    Lift_Or_Drop(p);
    Work_Held_Tool(kTools, {touch, p});
}

void BackSpa::paintCream(Sprite* applier, RenderTexture* paint, Sprite* brush, int& painted, const Touch* touch) {
    applier->setZOrder(kBehindZ);
    applier->setPosition(Touch_Point);
    if (Paint_Stroke(paint, brush, kBrushOffset, touch)) painted = 1;
    // The brush is only ever drawn into the cream layer: left at its last stamp it would show
    // beside the bed.
    brush->setPosition(kParked);
}

// The pink cream's sound starts on a move over the back and is cut 0.1 s later.
void BackSpa::pinkSound(Vec2 p) {
    if (Pink_Sound_Hold != 0) return;
    Pink_Sound_Hold = 1;
    float y = Touch_Point.y;
    // Page 1 lies one page to the left while page 2 shows.
    if (y > 180 && y < 583 && p.x > -550 && p.x < -225) Pink_Sound_Id = VelSound::playEffect("paint brush purple.mp3");
    scheduleOnce([this](float) { startFaceSound(); }, "startFaceSound", kPinkPiece);
}

void BackSpa::wash() {
    if (!Aim_Shower(Touch_Point)) return;
    // The wash comes 2.5 s after the shower first reached the back with fresh green cream.
    if (Green_Painted == 1 && meets(Shower_Target, Back_Target)) Request_Clear_Render(kWashDelay);
    Work_Noise();
}

void BackSpa::moveStone() {
    int i = Stone_Index - 1;
    Sprite* stone = Panel_Stone[i];
    Stone_Hint[i]->setVisible(true);
    stone->setPosition(Touch_Point + Vec2(0, kStoneHold));
    // A stone lands only on its own place.
    if (meets(stone, Placed_Stone[i])) {
        if (Stone_Sound_Said == 0) {
            Stone_Sound_Said = 1;
            VelSound::playEffect("stone-2.mp3");
        }
        Stone_Hint[i]->setPosition(kHintGone);
        stone->setVisible(false);
        Placed_Stone[i]->setVisible(true);
        Progress_Fill->setScale(1);
    }
    for (const Sprite* s : Placed_Stone)
        if (!s->isVisible()) return;
    // Once a round: moves while all six lie on the back must not say the line again nor restart the bar.
    if (Stone_Timer_Armed) return;
    Stone_Timer_Armed = true;
    Stones_Placed = 1;
    Progress_Fill->setOpacity(255);
    Progress_Frame->setOpacity(255);
    scheduleOnce([this](float) { ProgressLoading(); }, "ProgressLoading", kBarDelay);
}

void BackSpa::onTouchesEnded(const std::vector<Touch*>& touches) {
    if (!touches.empty()) Touch_Point = convertTouchToNodeSpace(touches.front());
    Release_Tool(kTools);
    if (Stone_Index >= 1 && Stone_Index <= kStones) {
        Send_Home(Panel_Stone[Stone_Index - 1], false);
        Stone_Hint[Stone_Index - 1]->setVisible(false);
    }
    // The next touch starts from no tool, so it cannot drag the last stone (Stone_Index stays: the
    // touch end needs it).
    Let_Go();
}

// --- the stones' timer -------------------------------------------------------------------------------

void BackSpa::ProgressLoading() {
    Progress_Fill->runAction(ScaleTo::create(kBarRun, 1, 0));
    scheduleOnce([this](float) { AllStoneHide(); }, "AllStoneHide", kBarRun);
    VelSound::playEffect("have to wait for a while.mp3");
}

void BackSpa::AllStoneHide() {
    if (Which_Page != 2) return;
    Wipe_Paint(Pink_Paint);
    hintsHome();
    for (int i = 0; i < kStones; ++i) {
        Panel_Stone[i]->setVisible(false);
        Placed_Stone[i]->setVisible(false);
    }
    Progress_Frame->setOpacity(0);
    Progress_Fill->setOpacity(0);
    Stone_Timer_Armed = false;
    Partical();
    Stones_Done = 1;
    tools_complete();
}

void BackSpa::hintsHome() {
    for (int i = 0; i < kStones; ++i) Stone_Hint[i]->setPosition(Stone_Place(i));
}

void BackSpa::abandonStones() {
    hintsHome();
    Progress_Fill->stopAllActions();
    Progress_Fill->setScale(1);
    unschedule("ProgressLoading");
    // A round left behind earns nothing, even if page 2 shows again before its timer was due.
    unschedule("AllStoneHide");
    Stone_Timer_Armed = false;
    Progress_Frame->setOpacity(0);
    Progress_Fill->setOpacity(0);
    for (int i = 0; i < kStones; ++i) {
        Stone_Hint[i]->setVisible(false);
        Panel_Stone[i]->setVisible(false);
        Placed_Stone[i]->setVisible(false);
    }
}

// --- the chrome's hooks ------------------------------------------------------------------------------

void BackSpa::Reset_All_Thing() {
    // Work counts only while its page shows; page 2 shows every stone not on the back in the bowl.
    if (Which_Page != 1) {
        for (int i = 0; i < kStones; ++i)
            if (!Placed_Stone[i]->isVisible()) Panel_Stone[i]->setVisible(true);
        Wipe_Paint(Green_Paint);
    }
    if (Which_Page != 2) {
        abandonStones();
        Wipe_Paint(Pink_Paint);
    }
}

void BackSpa::Clear_Render() {
    // One reward for each cream painted since the last wash.
    if (Pink_Painted == 1) {
        Pink_Painted = 2;
        Partical();
    }
    if (Green_Painted == 1) {
        Green_Painted = 2;
        Partical();
    }
    Wash_Done = 1;
    tools_complete();
    Wipe_Paint(Green_Paint);
    Wipe_Paint(Pink_Paint);
}

void BackSpa::sound_call() { Play_Tool_Noise(kTools); }

void BackSpa::sound_finish() { GreenCreamS = PinkCreamS = StoneSoundS = ShowerS = false; }

void BackSpa::startFaceSound() {
    VelSound::stopEffect(Pink_Sound_Id);
    Pink_Sound_Hold = 0;
}

// --- the idle guide ----------------------------------------------------------------------------------

GuideStep BackSpa::Next_Step() { return Spa_Guide_Step(*this, kTools, TouchSpace::Level); }
std::vector<Rect> BackSpa::Her_Figure() const { return Boxes_Above({Body}, kShelfTop); }
