/*
 * Plays the hair level: dragging a tool over her head lathers and rinses bubbles, paints and
 * rinses cream, sprays, curls and restyles her hair, in five treatments spread over four pages.
 * The table kTools ties it together: a press handler names a row, each drag runs that row's work
 * function, and lifting the finger runs its release. Bubbles and cream spots keep their state in
 * their own opacity and scale, which the brushes, the showers, the idle guide and the page reset
 * all read or write. A finished treatment sets its Done flag and then calls tools_complete, while
 * separate Rewarded and Shown flags keep its effects from firing again on every move.
 */
#include "levels/spa/HairSpa.h"

#include <algorithm>

#include "levels/spa/SpaGuide.h"
#include "shared/GameState.h"
#include "shared/VelSound.h"

using namespace engine;

// Being globals, these outlive the scene: a flag left true would still be true when the level is
// next built. Both showers share ShowerSound2, since they play the same noise.
bool Shampoo = false, HairColor = false, ShowerSound2 = false;

namespace {

// Parking spots far outside the 768 by 1024 layout, so that a target box left there meets no spot
// and a particle system left there is not seen.
constexpr Vec2 kFarAway{456456, 13123123};
constexpr Vec2 kSprayParked{20000, 20000};
// Has to cover the highest page number used by the rows of kTools and by the sprites in
// buildPages.
constexpr int kPageCount = 4;
constexpr float kSpaWait = 2.5f;  // the overlays show this long before the new style
constexpr float kShelfTop = 280;  // the tool shelf covers her below this

// Places for the bubbles, by index. The last one, at 600, 590, belongs to the bubble that lather
// leaves out, so a new place goes before it, not after. The array must hold at least as many
// entries as Bubble.
constexpr Vec2 kBubbleAt[26] = {{230, 415}, {200, 515}, {200, 615}, {140, 700}, {220, 700}, {140, 800}, {220, 800},
                                {170, 900}, {240, 900}, {220, 1000}, {300, 950}, {300, 980}, {150, 615},
                                {490, 415}, {520, 515}, {540, 615}, {600, 700}, {540, 700}, {540, 800},
                                {590, 800}, {540, 900}, {490, 880}, {400, 1000}, {410, 950}, {500, 980},
                                {600, 590}};
constexpr Vec2 kCreamAt[6] = {{200, 440}, {200, 710}, {230, 910}, {460, 900}, {610, 630}, {530, 370}};

// Compares whole boxes and ignores opacity and visibility, so hidden targets and faded spots can
// still be met. A spot scaled to 0 has a box shrunk to a point, and a brush has to cover that
// point to start it growing.
bool meets(const Node* a, const Node* b) { return a->boundingBox().intersectsRect(b->boundingBox()); }

// A spot fades in and springs to full size; a bubble then keeps swelling gently.
void grow(Sprite* spot, bool pulse) {
    // A spot grown again starts afresh: its old pulse would otherwise run on beside the new one.
    spot->stopAllActions();
    // Starting below full size keeps rinse from taking the spot at once: it stays at 0.75 or so
    // until the spring, which begins after 0.2 seconds, carries it to 1.0.
    spot->setScale(0.75f);
    // Once the fade has lifted the opacity off 0, the brushes take the spot as grown and leave it
    // alone, so rubbing over it does not restart it.
    spot->runAction(FadeIn::create(0.5f));
    spot->runAction(Sequence::create(DelayTime::create(0.2f), EaseElasticOut::create(ScaleTo::create(0.5f, 1.0f), 0.8f)));
    // The swelling runs between 1.0 and 1.1, not below 1.0, because rinse refuses a spot smaller
    // than full size.
    if (pulse)
        spot->runAction(RepeatForever::create(Sequence::create(ScaleTo::create(1.0f, 1.0f), ScaleTo::create(1.0f, 1.1f))));
}

// Only a fully grown spot washes away.
bool rinse(Sprite* spot, bool elastic) {
    // A spot still springing up at 0.9, say, is refused and keeps its opacity, so allClear stays
    // false until the shower meets it again at full size.
    if (spot->getScale() < 1.0f) return false;
    // Ends the fade and the endless pulse first; left running, they would go on writing the
    // opacity and scale set below.
    spot->stopAllActions();
    // Set at once rather than faded, because allClear reads the opacity right after this call, in
    // the same pass, to decide whether the treatment is finished.
    spot->setOpacity(0);
    ActionInterval* shrink = ScaleTo::create(0.5f, 0);
    spot->runAction(elastic ? static_cast<ActionInterval*>(EaseElasticIn::create(shrink, 0.8f)) : shrink);
    return true;
}

template <size_t N>
bool allClear(const std::array<Sprite*, N>& spots) {
    // Judges by opacity alone, so a spot that is shrinking after a rinse is already clear, while
    // one that has just begun to fade in is not. Spots that were never grown count as clear.
    return std::all_of(spots.begin(), spots.end(), [](const Sprite* s) { return s->getOpacity() == 0; });
}

// --- what the idle guide needs of the scene ---

using Points = std::vector<Vec2>;

template <size_t N>
bool anyShowing(const std::array<Sprite*, N>& spots) { return !allClear(spots); }

// Every spot the applier can grow.
template <size_t N>
Points spotsOf(const std::array<Sprite*, N>& spots, size_t count = N) {
    // A smaller count leaves spots off the end. The shampoo row passes one less than the number of
    // bubbles, since the guide must not point at the bubble that lather never grows.
    Points at;
    for (size_t i = 0; i < count; ++i) at.push_back(spots[i]->getPosition());
    return at;
}

// Where the finger goes for the shower's spray (150 left of and 130 above it, as high as the shower
// reaches) to wash every spot still showing.
template <size_t N>
Points rinseShowing(const std::array<Sprite*, N>& spots) {
    // A bubble at 230, 415 gives a finger at 380 across and 285 up, or at kShowerReach if that is
    // lower. For a bubble at height 1000 the wanted 870 is limited in the same way. When nothing
    // is showing the list is empty.
    Points at;
    for (const Sprite* s : spots)
        if (s->getOpacity() != 0)
            at.push_back({s->getPositionX() + 150, std::min(s->getPositionY() - 130, SpaLevel::kShowerReach)});
    return at;
}

// Takes the level only to fit the guide's slot, where the other rows use lambdas. The point lies
// 50 below the centre of Head_Target, the box that curl and hairSpa test, so the two should be
// moved together.
Points toTheHead(const HairSpa&) { return {{370, 900}}; }

}  // namespace

// --- the tools ---------------------------------------------------------------------------------------

// The bottles only make their applier hop (Pick_Up_Jar); what a drag then moves is decided by the
// touch. The showers log no page. The curl and the hair-spa tool speak once a scene, and only
// while their treatment is not done. For the guide, bubbles and cream spots are grown first and
// then showered off: the shower alone counts only while none is showing, and then the applier is
// the way on.
const SpaTool<HairSpa> HairSpa::kTools[] = {
    {.id = Tool::ShampooBrush, .page = 1, .panel = &HairSpa::Shampoo_Brush, .touchLog = "Shampoo_Brush Touch",
     .hop = &HairSpa::Shampoo_Brush,
     .voice = {.line = "i need to do the shampoo.mp3", .due = [](const HairSpa& h) { return h.Shampoo_Done == 0; }},
     .pageLog = PageLog::Always, .picks = Picks::Always,
     .work = [](HairSpa& h, const SpaMove&) { h.lather(); },
     .release = [](HairSpa& h) { h.Send_Home(h.Shampoo_Brush); },
     .noise = {.flag = &Shampoo, .file = "shampoo.mp3", .period = 0.7f},
     .guide = {.name = "Shampoo_Brush",
               .due = [](const HairSpa& h) { return h.Shampoo_Done == 0 && !anyShowing(h.Bubble); },
               .to = [](const HairSpa& h) { return spotsOf(h.Bubble, h.Bubble.size() - 1); }}},
    {.id = Tool::BubbleShower, .page = 1, .panel = &HairSpa::Shower_Icon_1, .touchLog = "HairColor_Brush Touch ",
     .hop = &HairSpa::Shower,
     .onPress =
         [](HairSpa& h) {
             // The spray was added at z 1, behind her body and hair; 8 brings it in front of the
             // hair at 6 and the bubbles at 7.
             h.Shower_Particle->setZOrder(8);
             // The icon on the page and the shower carried over her are two sprites. The press
             // swaps one for the other by opacity, and the release hands the same icon to
             // Put_Shower_Away.
             h.Shower_Icon_1->setOpacity(0);
             h.Shower->setOpacity(255);
         },
     .voice = {.line = "let me wash my hair.mp3"}, .pageLog = PageLog::None, .picks = Picks::Always,
     .work = [](HairSpa& h, const SpaMove&) { h.rinseBubbles(); },
     .release = [](HairSpa& h) { h.Put_Shower_Away(h.Shower_Icon_1); },
     .noise = {.flag = &ShowerSound2, .file = "shower.mp3", .period = 0.7f},
     .guide = {.name = "Shower_Icon_1", .due = [](const HairSpa& h) { return h.Shampoo_Done == 0; },
               .carried = &HairSpa::Shower, .to = [](const HairSpa& h) { return rinseShowing(h.Bubble); }}},
    {.id = Tool::ColourBrush, .page = 2, .panel = &HairSpa::HairColor_Brush, .touchLog = "HairColor_Brush Touch ",
     .hop = &HairSpa::HairColor_Brush,
     .voice = {.line = "need some hair gel.mp3", .due = [](const HairSpa& h) { return h.HairColor_Done == 0; }},
     .pageLog = PageLog::Always, .picks = Picks::Always,
     .work = [](HairSpa& h, const SpaMove&) { h.colour(); },
     .release = [](HairSpa& h) { h.Send_Home(h.HairColor_Brush); },
     .noise = {.flag = &HairColor, .file = "paint brush hair.mp3", .period = 0.7f},
     .guide = {.name = "HairColor_Brush",
               .due = [](const HairSpa& h) { return h.HairColor_Done == 0 && !anyShowing(h.Cream); },
               .to = [](const HairSpa& h) { return spotsOf(h.Cream); }}},
    {.id = Tool::CreamShower, .page = 2, .panel = &HairSpa::Shower_Icon_2, .touchLog = "HairColor_Brush Touch ",
     .hop = &HairSpa::Shower,
     .onPress =
         [](HairSpa& h) {
             // This page has its own icon for the one shared Shower, so the press and the release
             // of this row must both name Shower_Icon_2.
             h.Shower_Icon_2->setOpacity(0);
             h.Shower->setOpacity(255);
         },
     .voice = {.line = "let me wash my hair.mp3"}, .pageLog = PageLog::None, .picks = Picks::Always,
     .work = [](HairSpa& h, const SpaMove&) { h.rinseCream(); },
     .release = [](HairSpa& h) { h.Put_Shower_Away(h.Shower_Icon_2); },
     .noise = {.flag = &ShowerSound2, .file = "shower.mp3", .period = 0.7f},
     .guide = {.name = "Shower_Icon_2", .due = [](const HairSpa& h) { return h.HairColor_Done == 0; },
               .carried = &HairSpa::Shower, .to = [](const HairSpa& h) { return rinseShowing(h.Cream); }}},
    {.id = Tool::Spray, .page = 3, .panel = &HairSpa::Spray_Bottle, .touchLog = "Spray_Bottle Touch",
     .hop = &HairSpa::Spray_Bottle,
     .voice = {.line = "let me apply some hair syrum.mp3", .due = [](const HairSpa& h) { return h.Spray_Done == 0; }},
     .pageLog = PageLog::Always, .picks = Picks::Always,
     .work = [](HairSpa& h, const SpaMove&) { h.spray(); },
     .release =
         [](HairSpa& h) {
             // The mist follows the finger only while spray runs, so it has to be moved off the
             // screen here or it would hang where the bottle was let go.
             h.Spray_Particle->setPosition(kSprayParked);
             h.Send_Home(h.Spray_Bottle);
             // Only a bottle in hand has its hiss to stop; a later lift must not cut a voice line.
             if (h.Picked_This_Touch()) VelSound::stopAllEffects();
         },
     .noise = {.levelFlag = &HairSpa::Spray_Sound, .file = "spray.mp3", .period = 0.7f},
     .guide = {.name = "Spray_Bottle", .due = [](const HairSpa& h) { return h.Spray_Done == 0; },
               .to = [](const HairSpa&) { return Points{{380, 700}}; }}},
    {.id = Tool::Curler, .page = 3, .panel = &HairSpa::Bounding_Tool, .touchLog = "Bounding Touch",
     .hop = &HairSpa::Bounding_Tool,
     .voice = {.line = "i need some curly hair let me play some curl.mp3",
               .due = [](const HairSpa& h) { return h.Bounding_Voice_Said == 0 && h.Bounding_Done == 0; },
               .after = [](HairSpa& h, bool) { h.Bounding_Voice_Said = 1; }},
     .pageLog = PageLog::Always, .picks = Picks::Always,
     .work = [](HairSpa& h, const SpaMove&) { h.curl(); },
     .release = [](HairSpa& h) { h.Send_Home(h.Bounding_Tool); },
     .guide = {.name = "Bounding_Tool", .due = [](const HairSpa& h) { return h.Bounding_Done == 0; },
               .to = toTheHead}},
    {.id = Tool::HairSpaTool, .page = 4, .panel = &HairSpa::HairSpa_Tool, .touchLog = "HairSpa Touch",
     .hop = &HairSpa::HairSpa_Tool,
     .onPress =
         [](HairSpa& h) {
             // Undoes what hairSpa did on reaching her head, where it hid the tool and showed the
             // hood. HairSpa_Shown is left as it is, so picking the tool up again on the same page
             // does not start the treatment twice.
             h.Spa_Overlay_Top->setOpacity(0);
             h.HairSpa_Tool->setOpacity(255);
         },
     .voice = {.line = "i need some good hair style.mp3",
               .due = [](const HairSpa& h) { return h.HairSpa_Voice_Said == 0 && h.HairSpa_Done == 0; },
               .after = [](HairSpa& h, bool) { h.HairSpa_Voice_Said = 1; }},
     .pageLog = PageLog::Always, .picks = Picks::Always,
     .work = [](HairSpa& h, const SpaMove&) { h.hairSpa(); },
     .release = [](HairSpa& h) { h.Send_Home(h.HairSpa_Tool); },
     .guide = {.name = "HairSpa_Tool", .due = [](const HairSpa& h) { return h.HairSpa_Done == 0; },
               .to = toTheHead}},
};

// The bottle has no row of its own: it names the brush's row, and Pick_Up_Jar takes the place of
// Pick_Up.
void HairSpa::Shampoo_Bottle_Detect_Long_Press_1(LongPress*) { Pick_Up_Jar(kTools, Tool::ShampooBrush); }
void HairSpa::Shampoo_Brush_Detect_Long_Press_1(LongPress*) { Pick_Up(kTools, Tool::ShampooBrush); }
// This handler and the next are both watched on the one Shower sprite; the rows they name differ
// in page, icon and the spots they rinse.
void HairSpa::Shampoo_Shower_Detect_Long_Press_1(LongPress*) { Pick_Up(kTools, Tool::BubbleShower); }
void HairSpa::Shampoo_Shower_Detect_Long_Press_2(LongPress*) { Pick_Up(kTools, Tool::CreamShower); }
void HairSpa::Blue_HairColor_Bottle_Detect_Long_Press(LongPress*) { Pick_Up_Jar(kTools, Tool::ColourBrush); }
void HairSpa::Blue_HairColor_Brush_Detect_Long_Press(LongPress*) { Pick_Up(kTools, Tool::ColourBrush); }
void HairSpa::HairSpa_Spray_Bottle_Detect_Long_Press(LongPress*) { Pick_Up(kTools, Tool::Spray); }
void HairSpa::HairSpa_Bounding_Detect_Long_Press(LongPress*) { Pick_Up(kTools, Tool::Curler); }
void HairSpa::HairSpa_Spa_Detect_Long_Press(LongPress*) { Pick_Up(kTools, Tool::HairSpaTool); }

// --- building the scene --------------------------------------------------------------------------

void HairSpa::Reset_Tool_Values() {
    Completion_Flags({&Shampoo_Done, &HairColor_Done, &Spray_Done, &Bounding_Done, &HairSpa_Done});
    // Zero means a reward can still be paid. The rinse functions pay only at 0, Partical sets both
    // to 1, and the brushes set them back to 0.
    Shampoo_Rewarded = HairColor_Rewarded = 0;
    Bounding_Shown = Bounding_Voice_Said = HairSpa_Shown = HairSpa_Voice_Said = 0;
}

// The order matters: the head goes in before the spots so that the cream, at the same z as the
// hair, is drawn over it, and the pages are built before Watch, which reads the tool pointers they
// fill in.
bool HairSpa::Build_Level() {
    Add_Sprite(this, "HairSpa_I-pad.png", 0, {384, 512});
    buildHead();
    buildSpots();
    // This unseen box, not the shower's picture, is what washes: the rinse functions test each
    // spot against it after aiming. It waits far away so that it touches nothing before the first
    // aim.
    Shower_Target = Add_Sprite(this, "Icon-72.png", 3, kFarAway);
    Shower_Target->setVisible(false);
    Shower = Add_Sprite(this, "HairSpa_Shower.png", 21, {550, 300});
    // The same anchor as the two panel icons, so the carried shower hangs from the matching point
    // of its picture when it replaces one.
    Shower->setAnchorPoint({0.2f, 0.8f});
    Shower->setOpacity(0);
    Shower_Particle = ParticleSystem::create("shower_view1_particle.plist");
    Shower_Particle->setPosition(456456, 456456);
    addChild(Shower_Particle, 1);
    Shower_Parts = {Shower, Shower_Target, Shower_Particle};
    Spa_Overlay_Top = Add_Sprite(this, "Hair-Spa-00.png", 21, {370, 909}, {1.1f, 1.1f});
    // Shares z 0 with the background, so it has to be added after it to be drawn in front of it
    // and still behind her body at 3. The other half of the hood, at 21, covers her hair.
    Spa_Overlay_Back = Add_Sprite(this, "Hair-Spa-2.png", 0, {370, 510}, {1.1f, 1.1f});
    Spa_Overlay_Top->setOpacity(0);
    Spa_Overlay_Back->setOpacity(0);
    buildPages();
    Keep_Rest_Position(Shower);
    // The press time is so short that a handler runs practically as soon as the finger lands,
    // which lets the same touch go on to drag the tool.
    Watch<HairSpa>({
        {Shampoo_Bottle, &HairSpa::Shampoo_Bottle_Detect_Long_Press_1},
        {Shampoo_Brush, &HairSpa::Shampoo_Brush_Detect_Long_Press_1},
        {Shower, &HairSpa::Shampoo_Shower_Detect_Long_Press_1},
        {Shower, &HairSpa::Shampoo_Shower_Detect_Long_Press_2},
        {HairColor_Bottle, &HairSpa::Blue_HairColor_Bottle_Detect_Long_Press},
        {HairColor_Brush, &HairSpa::Blue_HairColor_Brush_Detect_Long_Press},
        {Spray_Bottle, &HairSpa::HairSpa_Spray_Bottle_Detect_Long_Press},
        {Bounding_Tool, &HairSpa::HairSpa_Bounding_Detect_Long_Press},
        {HairSpa_Tool, &HairSpa::HairSpa_Spa_Detect_Long_Press},
    }, 0.001f);
    // Drawn above everything, the chrome menu too.
    Spray_Particle = ParticleSystem::create("SprayParticle.plist");
    Spray_Particle->setPosition(20000, 2000);
    addChild(Spray_Particle, 1000);
    return true;
}

// The z values stack her: body 3, cloth 4, face and eye 5, hair 6, with bubbles at 7 and the panel
// at 10 above them. The eye shares the face's z and so must be added after it.
void HairSpa::buildHead() {
    Body = Add_Sprite(this, "HairSpa_Body.png", 3, {385, 190});
    Add_Sprite(this, "HairSpa_Panel.png", 10, {384, 138});
    // Three hairstyles lie over each other and are swapped by opacity: Hair_1 is the usual one,
    // Hair_4 comes from curl and Hair_3 from Change_Hair. Code that shows one has to hide the
    // others.
    Hair_1 = Add_Sprite(this, "HairSpa_Hair-1.png", 6, {335, 682});
    Hair_3 = Add_Sprite(this, "HairSpa_Hair-3.png", 6, {380, 660});
    Hair_4 = Add_Sprite(this, "HairSpa_Hair-4.png", 6, {358, 736}, {1.1f, 1.2f});
    Hair_3->setOpacity(0);
    Hair_4->setOpacity(0);
    // Unseen, and enlarged three times so that a curler or hair-spa tool brought near the top of
    // her head counts as reaching it.
    Head_Target = Add_Sprite(this, "Icon-72.png", 12, {370, 950}, {3, 3});
    Head_Target->setVisible(false);
    Cloth = Add_Sprite(this, "HairSpa_Cloth.png", 4, {370, 155});
    Face = Add_Sprite(this, "HairSpa_Face.png", 5, {370, 710});
    Eye = Add_Sprite(this, "char1_eye_ani_1.png", 5, {377, 691});
}

void HairSpa::buildSpots() {
    // Bubbles start both clear and at scale 0, the same state that Reset_All_Thing puts them back
    // into. A brush looks for opacity 0 before it grows one.
    for (size_t i = 0; i < Bubble.size(); ++i) {
        Bubble[i] = Add_Sprite(this, "shampoo_bubbles.png", 7, kBubbleAt[i], {0, 0});
        Bubble[i]->setOpacity(0);
    }
    const char* creams[] = {"HairSpa_Cream_1.png", "HairSpa_Cream_2.png", "HairSpa_Cream_3.png",
                            "HairSpa_Cream_4.png", "HairSpa_Cream_5.png", "HairSpa_Cream_6.png"};
    // The picture list and kCreamAt have six entries each, so Cream must not grow beyond six
    // without extending both.
    for (size_t i = 0; i < Cream.size(); ++i) {
        Cream[i] = Add_Sprite(this, creams[i], 6, kCreamAt[i], {0, 0});
        Cream[i]->setOpacity(0);
    }
}

void HairSpa::buildPages() {
    Build_Pager(kPageCount, Item_Scroll);
    const PanelSprite<HairSpa> sprites[] = {
        {.member = &HairSpa::Shampoo_Bottle, .page = 1, .picture = "HairSpa_Panel_Shampoo.png",
         .at = {130, 280}, .z = 2},
        {.member = &HairSpa::Shampoo_Brush, .page = 1, .picture = "HairSpa_Panel_Applier.png",
         .at = {260, 220}, .z = 2},
        {.member = &HairSpa::Shower_Icon_1, .page = 1, .picture = "HairSpa_Panel_Shower.png",
         .at = {530, 400}, .anchor = {0.2f, 0.8f}, .z = 21},
        {.member = &HairSpa::HairColor_Bottle, .page = 2, .picture = "HairSpa_Panel_Hair-Cream.png",
         .at = {130, 180}, .z = 2},
        {.member = &HairSpa::HairColor_Brush, .page = 2, .picture = "HairSpa_Panel_Hair-Cream-Applier.png",
         .at = {240, 240}, .z = 2},
        {.member = &HairSpa::Shower_Icon_2, .page = 2, .picture = "HairSpa_Panel_Shower.png",
         .at = {530, 400}, .anchor = {0.2f, 0.8f}, .z = 21},
        {.member = &HairSpa::Spray_Bottle, .page = 3, .picture = "HairSpa_Spray-Bottle.png",
         .at = {150, 240}, .anchor = {0.4f, 0.4f}, .z = 2},
        {.member = &HairSpa::Bounding_Tool, .page = 3, .picture = "HairSpa_Hair-Bounding.png",
         .at = {600, 240}, .z = 2},
        {.member = &HairSpa::HairSpa_Tool, .page = 4, .picture = "HairSpa_hair-spa.png", .at = {380, 280}, .z = 0},
    };
    Lay_Out_Panel(sprites);
    // Only tools that are themselves dragged are listed. The bottles stay put and lead to their
    // brushes, and the shower icons are replaced by Shower, whose rest position is kept in
    // Build_Level. This runs after the layout because the pointers are filled in there.
    for (Node* tool : {Shampoo_Brush, HairColor_Brush, Spray_Bottle, Bounding_Tool, HairSpa_Tool})
        Keep_Rest_Position(tool);
}

void HairSpa::Start_Level_Timers() {
    schedule([this](float) { BlinkingEyeExpression(); }, "BlinkingEyeExpression", kBlinkEvery);
}

// She is drawn straight onto the level: her pieces hop together at her happy moment (not the
// bubbles and cream spots, which the tools test), and the hood closes her eyes.
FaceRig HairSpa::Face_Rig() {
    FaceRig rig = Spa_Head(this, 5, Eye);
    rig.sparkle = {560, 890};
    rig.hops = {Body, Cloth, Face, Eye, Hair_1, Hair_3, Hair_4, Spa_Overlay_Top, Spa_Overlay_Back};
    // The hood's opacity doubles as the state, so every place that shows or hides it also decides
    // whether her eyes are closed. The lambda captures the level, so the rig must not be used
    // after the level is gone.
    rig.soothed = [this] { return Spa_Overlay_Top->getOpacity() > 0; };
    return rig;
}

// --- the play --------------------------------------------------------------------------------------

void HairSpa::onTouchesBegan(const std::vector<Touch*>& touches) {
    if (touches.empty()) return;
    Touch_Point = touches.front()->getLocation();
    Touch_Start = Touch_Point;
    Note_Touched_Tool(kTools);
}

void HairSpa::onTouchesMoved(const std::vector<Touch*>& touches) {
    if (touches.empty()) return;
    Touch_Point = touches.front()->getLocation();
    // Two spaces are in play: p is the finger in page 1's space, handed to Lift_Or_Drop and the
    // tool dispatch, while the work functions below read Touch_Point, the location as the touch
    // reported it.
    Vec2 p = Page_Point(1, Touch_Point);
    log("x=%f y=%f", p.x, p.y);
    Lift_Or_Drop(p);
    Work_Held_Tool(kTools, {touches.front(), p});
}

void HairSpa::lather() {
    Follow_Finger(Shampoo_Brush, Shower);
    // The last bubble is never lathered; it only takes part in the rinse.
    for (size_t i = 0; i + 1 < Bubble.size(); ++i) {
        Sprite* b = Bubble[i];
        if (!meets(b, Shampoo_Brush)) continue;
        // Comes before the opacity test, so rubbing over bubbles that are already grown still
        // makes the noise.
        Work_Noise();
        if (b->getOpacity() != 0) continue;
        // A newly grown bubble makes the rinse worth a reward again; without this, a second wash
        // after Partical would end without its burst.
        Shampoo_Rewarded = 0;
        grow(b, true);
    }
}

void HairSpa::rinseBubbles() {
    if (!Aim_Shower(Touch_Point)) return;
    for (Sprite* b : Bubble) {
        if (meets(b, Shower_Target)) {
            rinse(b, true);
            // With three bubbles left and two under the spray, both are rinsed in this pass but
            // the third still shows, so nothing is paid; the move that rinses the third pays.
            // Partical then sets Shampoo_Rewarded, which stops the remaining bubbles of this same
            // loop from paying again.
            if (allClear(Bubble) && Shampoo_Rewarded == 0) {
                log("Shower Complete......");
                Partical();
                Shampoo_Done = 1;
                tools_complete();
            }
        }
        // Asked for once per bubble, hit or not, so the water is heard wherever the shower is
        // aimed. It relies on the noise throttle to keep one move from starting many sounds.
        Work_Noise();
    }
}

void HairSpa::colour() {
    Follow_Finger(HairColor_Brush, Shower);
    for (Sprite* c : Cream) {
        // Any drag of the brush makes the cream's reward payable again, whether or not it reaches
        // a spot; lather does so only when a bubble starts to grow.
        HairColor_Rewarded = 0;
        if (!meets(c, HairColor_Brush)) continue;
        Work_Noise();
        if (c->getOpacity() == 0) grow(c, false);
    }
}

void HairSpa::rinseCream() {
    // Tested before the noise and the aim, so a finger above the shower's reach makes no sound and
    // washes nothing.
    if (Touch_Point.y > kShowerReach) return;
    Work_Noise();
    Aim_Shower(Touch_Point);
    for (Sprite* c : Cream) {
        if (!meets(c, Shower_Target)) continue;
        rinse(c, false);
        // Works as in rinseBubbles: the rinse clears the spot's opacity at once, and Partical sets
        // HairColor_Rewarded so that further spots met in this loop do not pay again.
        if (allClear(Cream) && HairColor_Rewarded == 0) {
            Partical();
            HairColor_Done = 1;
            tools_complete();
        }
    }
}

void HairSpa::spray() {
    Follow_Finger(Spray_Bottle, Bounding_Tool);
    // Puts the mist up and to the right of the finger: at the guide's point, 380, 700, it comes
    // out at 455, 835. This stands before the gate below so that the mist keeps following while a
    // count is pending.
    Spray_Particle->setPosition(Touch_Point + Vec2(75, 135));
    // Counted once per second of spraying, anywhere the bottle goes.
    if (Spray_Hold != 0 || !Spray_Bottle->boundingBox().containsPoint(Touch_Point)) return;
    // Closes the gate for the moves that follow, which can arrive many times a second; the timer
    // set below marks the end of that second. The first count is already enough to finish the
    // treatment.
    Spray_Hold = 1;
    Work_Noise();
    scheduleOnce([this](float) { startFaceSound(); }, "startFaceSound", 1.0f);
    Spray_Done = 1;
    tools_complete();
}

void HairSpa::curl() {
    Follow_Finger(Bounding_Tool, Spray_Bottle);
    // The tool has already been moved by now, so it keeps following the finger after the curl is
    // done. Bounding_Shown limits the change and its burst to once until page 3 is left.
    if (!meets(Bounding_Tool, Head_Target) || Bounding_Shown != 0) return;
    Hair_4->setOpacity(255);
    Hair_1->setOpacity(0);
    // Silences whatever is playing before the two sounds below start; placed after them, it would
    // cut them off.
    VelSound::stopAllEffects();
    Add_Burst("PressView_Finish1Par.plist", Vec2(Win_Size.width / 2, Win_Size.height / 2));
    VelSound::playEffect("Partical.mp3");
    VelSound::playEffect("wow.mp3");
    Bounding_Shown = 1;
    Bounding_Done = 1;
    tools_complete();
}

void HairSpa::hairSpa() {
    HairSpa_Tool->setPosition(Touch_Point);
    // Once HairSpa_Shown is set, later moves still carry the tool but do not restart the hood or
    // its timers.
    if (!meets(HairSpa_Tool, Head_Target) || HairSpa_Shown != 0) return;
    HairSpa_Tool->setOpacity(0);
    Spa_Overlay_Top->setOpacity(255);
    Spa_Overlay_Back->setOpacity(255);
    scheduleOnce([this](float) { Partical(); }, "Partical", kSpaWait);
    // Repeats on purpose, unlike the burst above. If the hood goes on at 0, the style appears at
    // 2.5 seconds and is renewed at 5; if page 4 is left at 6, the run at 7.5 finds that out,
    // restores the usual hair and stops the timer.
    schedule([this](float) { Change_Hair(); }, "Change_Hair", kSpaWait);
    HairSpa_Shown = 1;
    // Counted when the tool reaches her head, not when the new style appears, so leaving the page
    // during the wait does not lose the treatment.
    HairSpa_Done = 1;
    tools_complete();
}

void HairSpa::onTouchesEnded(const std::vector<Touch*>& touches) {
    if (!touches.empty()) Touch_Point = touches.front()->getLocation();
    Release_Tool(kTools);
    Let_Go();
}

// --- the chrome's hooks ------------------------------------------------------------------------------

void HairSpa::sound_call() { Play_Tool_Noise(kTools); }

// Clears every noise throttle of this level together, whichever tool was sounding, so a noise
// added to kTools needs its flag cleared here as well.
void HairSpa::sound_finish() { Spray_Sound = Shampoo = HairColor = ShowerSound2 = false; }

// Undoes the visible work of the pages not showing. On page 2, for example, the bubbles go, the
// cream stays, the usual hair returns, the hood is hidden, and the curl and the hair spa can be
// played again. Clearing spots here pays no reward, since only the rinse functions do that.
void HairSpa::Reset_All_Thing() {
    // Work counts only while its page shows; the treatments once done stay done.
    if (Which_Page != 1)
        for (Sprite* b : Bubble) {
            b->setOpacity(0);
            b->setScale(0);
        }
    if (Which_Page != 2)
        for (Sprite* c : Cream) {
            c->setOpacity(0);
            c->setScale(0);
        }
    // The curls made on page 3 are kept on page 4 as well, where they show until Change_Hair
    // replaces them.
    if (Which_Page != 3 && Which_Page != 4) {
        Hair_4->setOpacity(0);
        Hair_1->setOpacity(255);
    }
    if (Which_Page != 4) {
        // Lets the hair spa run again on the next visit; HairSpa_Done is left alone, so the
        // treatment stays counted.
        HairSpa_Shown = 0;
        Spa_Overlay_Top->setOpacity(0);
        Spa_Overlay_Back->setOpacity(0);
    }
    if (Which_Page != 3) Bounding_Shown = 0;
}

// Marks both rewards as paid before the burst, whichever treatment asked for it. The hair spa's
// timer comes through here too. Clearing the last bubble and the last cream spot leaves neither
// showing after a reward.
void HairSpa::Partical() {
    Shampoo_Rewarded = 1;
    Bubble.back()->setOpacity(0);
    HairColor_Rewarded = 1;
    Cream.back()->setOpacity(0);
    SpaLevel::Partical();
}

// Runs every kSpaWait seconds from the moment the hood goes on. Each run shows the new style,
// takes the hood off and brings the hidden tool back; the first run that finds another page
// showing also ends the cycle.
void HairSpa::Change_Hair() {
    Hair_4->setOpacity(0);
    Hair_3->setOpacity(255);
    Hair_1->setOpacity(0);
    Spa_Overlay_Top->setOpacity(0);
    Spa_Overlay_Back->setOpacity(0);
    HairSpa_Tool->setOpacity(255);
    if (Which_Page == 4) return;
    // Page 4 was left: the usual hair is back and the style is over.
    Hair_1->setOpacity(255);
    // Reset_All_Thing does not touch Hair_3, so the new style is taken off here.
    Hair_3->setOpacity(0);
    unschedule("Change_Hair");
}

void HairSpa::BlinkingEyeExpression() {
    // The last frame is the picture the eye was built with, so each blink ends with the eye as it
    // began.
    Eye->runAction(Animate::create({"char1_eye_ani_2.png", "char1_eye_ani_3.png", "char1_eye_ani_4.png",
                                    "char1_eye_ani_3.png", "char1_eye_ani_2.png", "char1_eye_ani_1.png"},
                                   0.05f));
}

// --- the idle guide ----------------------------------------------------------------------------------

GuideStep HairSpa::Next_Step() { return Spa_Guide_Step(*this, kTools, TouchSpace::Window); }
// Her hair frames her face.
std::vector<Rect> HairSpa::Her_Figure() const { return Boxes_Above({Hair_1, Eye}, kShelfTop); }
