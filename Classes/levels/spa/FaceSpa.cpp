/*
 * Plays the facial: seven pages of tools that rub, paint, wash, clear spots and shape the brows.
 * Each tool is a row of kTools holding its callbacks; a long press picks the row by its Tool id,
 * finger moves hand the table on with the touch, and lifting the finger releases the tool. The
 * work callbacks read Touch_Point, test hit boxes, and on success set a done flag and then call
 * tools_complete. A painted mask goes through states 0, 1 and 2: a stroke sets 1, the shower asks
 * for Clear_Render, and that gives the reward and sets 2. The sprites have to be built before the
 * recognizers are attached, since the table and the handlers reach them through the scene's
 * members.
 */
#include "levels/spa/FaceSpa.h"

#include "levels/spa/SpaGuide.h"
#include "shared/GameState.h"
#include "shared/VelSound.h"

using namespace engine;

// Each flag belongs to one working sound and is reached through the noise entries of kTools. Both
// showers share ShowerSound. Being globals, they keep their values when a scene goes away;
// sound_finish sets them all back.
bool GreenCream = false, PinkCream = false, Powder = false, Spunch = false, ShowerSound = false;

namespace {

// Where the two stamps stand between strokes, far outside the paint layers, so that a resting
// stamp is never on the picture.
constexpr Vec2 kParked{100000, 100000};
// Start position of the hidden hit markers. It is out of reach of everything on the screen, so no
// test succeeds before a tool has placed its marker.
constexpr Vec2 kFarAway{456456, 13123123};
// Where removeSpots puts the first spot of a finished set: it has to be visible again, yet beyond
// the reach of any tool tip.
constexpr Vec2 kGone{654654, 65456};
// The pimples and the dots both use these seven places, so each place holds one of each. The array
// length is tied to the loops of 7 in buildSpots and removeSpots.
constexpr Vec2 kSpots[7] = {{375, 710}, {460, 770}, {510, 590}, {420, 530}, {360, 430}, {290, 470}, {260, 570}};
constexpr int kPageCount = 7;
constexpr float kWashDelay = 2.5f;
constexpr float kShelfTop = 284;  // the tool shelf covers her below this
// The face picture and three of the marks in Face_Rig share this centre, so they stay aligned when
// it changes. The brow mark has a position of its own, {378, 734}, and must be moved by hand.
constexpr Vec2 kFaceAt{375, 683};

// Compares bounding boxes, so the transparent corners of a picture count as a hit. Visibility
// plays no part: hidden markers such as Face_Target work here, and callers that care about hidden
// sprites must check isVisible themselves.
bool meets(const Node* a, const Node* b) { return a->boundingBox().intersectsRect(b->boundingBox()); }

// --- what the idle guide needs of the scene ---

using Points = std::vector<Vec2>;

// Both points lie near the centre of Face_Zone at {375, 610}, so a tool carried there meets it and
// the rub counts.
Points overTheFace(const FaceSpa&) { return {{375, 600}, {390, 640}}; }
// The shower's spray lands 150 left of and 130 above the finger, on the face.
Points washSpot(const FaceSpa&) { return {{500, 470}}; }

// Where the finger goes for the tool's tip to reach every spot still showing.
template <class Spots>
Points spotsLeft(const Spots& spots, Vec2 tipOffset) {
    // Subtracting the offset turns a spot's place into a finger's place. For the dot at {375, 710}
    // and the ear bud's offset {-90, 100}, the finger goes to {465, 610}; removeSpots adds the
    // offset again and lands on the dot.
    Points at;
    for (const Sprite* s : spots)
        if (s->isVisible()) at.push_back(s->getPosition() - tipOffset);
    // Empty when nothing is visible. A finished set still yields its first spot, far off the
    // screen, but by then the done flag is set and the guide's due test is false.
    return at;
}

}  // namespace

// --- the tools ---------------------------------------------------------------------------------------

// Jars only make their applier hop (Pick_Up_Jar); of them only the ear bud's speaks. The orange bowl
// stops its own actions, not the slice's. A mask counts as soon as its applier is picked up. For the
// guide: the orange, the glow cream and the sponge count once they meet the face, a mask once its
// applier is picked up (it is painted on, so that the shower has something to wash); a painted
// mask is washed before the next treatment; the tweezer needs a hair of the right brow, the gel
// both brows.
const SpaTool<FaceSpa> FaceSpa::kTools[] = {
    {.id = Tool::OrangeSlice, .page = 1, .panel = &FaceSpa::Orange_Bowl, .touchLog = "Shampoo_Brush Touch",
     .hop = &FaceSpa::Orange_Slice, .stops = &FaceSpa::Orange_Bowl,
     .onPress =
         [](FaceSpa& f) {
             log("111111111111");
             // The slice lies transparent on the bowl until it is pressed. The release below makes
             // it transparent again, so the two opacity changes belong together.
             f.Orange_Slice->setOpacity(255);
         },
     .voice = {.line = "let me rub some orange slices.mp3", .due = [](const FaceSpa& f) { return f.Orange_Done == 0; }},
     .work =
         [](FaceSpa& f, const SpaMove&) {
             // The slice has to move first, because rubOnFace tests its box where it stands at
             // that moment.
             f.Orange_Slice->setPosition(f.Touch_Point);
             f.rubOnFace(f.Orange_Slice, &FaceSpa::orange_parti, f.Orange_Done);
         },
     .release =
         [](FaceSpa& f) {
             f.Orange_Bowl->stopAllActions();
             f.Send_Home(f.Orange_Slice, false);
             f.Orange_Slice->setOpacity(0);
         },
     .guide = {.name = "Orange_Bowl", .due = [](const FaceSpa& f) { return f.Orange_Done == 0; },
               .carried = &FaceSpa::Orange_Slice, .to = overTheFace}},
    {.id = Tool::GreenApplier, .page = 2, .panel = &FaceSpa::Green_Applier, .touchLog = "HairColor_Brush Touch ",
     .hop = &FaceSpa::Green_Applier,
     .voice = {.line = "time to apply some face mask.mp3",
               .due = [](const FaceSpa& f) { return f.GreenMask_Done == 0; }},
     .picked = [](FaceSpa& f) { f.GreenMask_Done = 1; },
     .work =
         [](FaceSpa& f, const SpaMove& m) {
             Vec2 p = f.Touch_Point;
             // Below y 125 the applier neither follows, paints nor sounds; it stays where the last
             // move left it.
             if (p.y < 125) return;
             f.Follow_Finger(f.Green_Applier, f.Shower);
             f.soundWindow(p.y, m.onPageOne.x, 420, 800, -504, -220);
             // State 1 is set only when the stroke reports success, and it is what lets the shower
             // count and makes the guide ask for it. A stroke after a rewarded wash turns 2 back
             // into 1, so the mask can be washed for a reward again.
             if (f.Paint_Stroke(f.Green_Paint, f.Green_Stamp, {-20, 25}, m.touch, f.Skin_Mask.get()))
                 f.Green_Painted = 1;
         },
     .release =
         [](FaceSpa& f) {
             f.Send_Home(f.Green_Applier);
             f.Green_Stamp->setPosition(kParked);
         },
     .noise = {.flag = &GreenCream, .file = "face green mask.mp3", .period = 0.3f},
     .guide = {.name = "Green_Applier", .due = [](const FaceSpa& f) { return f.GreenMask_Done == 0; },
               .to = [](const FaceSpa&) { return Points{{380, 600}, {440, 620}, {380, 660}, {320, 620}}; }}},
    {.id = Tool::GreenShower, .page = 2, .panel = &FaceSpa::Shower_Icon_1, .touchLog = "HairColor_Brush Touch ",
     .hop = &FaceSpa::Shower,
     .onPress =
         [](FaceSpa& f) {
             // The icon on the page and the shower in the hand are two sprites, so one is hidden
             // as the other appears. Both shower tools use the same Shower and differ in their
             // icon, page and painted state; the release names the icon to bring back.
             f.Shower_Icon_1->setOpacity(0);
             f.Shower->setOpacity(255);
         },
     .voice = {.line = "let me wash it with shower.mp3"},
     .work = [](FaceSpa& f, const SpaMove&) { f.wash(f.Touch_Point, f.Green_Painted, &f.GreenMask_Done); },
     .release = [](FaceSpa& f) { f.Put_Shower_Away(f.Shower_Icon_1); },
     .noise = {.flag = &ShowerSound, .file = "shower.mp3", .period = 0.7f},
     .guide = {.name = "Shower_Icon_1", .due = [](const FaceSpa& f) { return f.Green_Painted == 1; },
               .carried = &FaceSpa::Shower, .to = washSpot, .hold = 3.0f}},
    {.id = Tool::PinkApplier, .page = 3, .panel = &FaceSpa::Pink_Applier, .touchLog = "HairColor_Brush Touch ",
     .hop = &FaceSpa::Pink_Applier,
     .voice = {.line = "apply some face mask.mp3", .due = [](const FaceSpa& f) { return f.PinkMask_Done == 0; }},
     .picked = [](FaceSpa& f) { f.PinkMask_Done = 1; },
     .work =
         [](FaceSpa& f, const SpaMove& m) {
             Vec2 p = f.Touch_Point;
             // The same lower limit as for the green applier: nothing of the stroke happens under
             // y 125.
             if (p.y < 125) return;
             f.Follow_Finger(f.Pink_Applier, f.Shower);
             if (f.Paint_Stroke(f.Pink_Paint, f.Pink_Stamp, {-45, 60}, m.touch, f.Skin_Mask.get())) f.Pink_Painted = 1;
             f.soundWindow(p.y, m.onPageOne.x, 375, 775, -1250, -950);
         },
     .release =
         [](FaceSpa& f) {
             f.Send_Home(f.Pink_Applier);
             f.Pink_Stamp->setPosition(kParked);
         },
     .noise = {.flag = &PinkCream, .file = "paint brush pink.mp3", .period = 0.3f},
     .guide = {.name = "Pink_Applier", .due = [](const FaceSpa& f) { return f.PinkMask_Done == 0; },
               .to = [](const FaceSpa&) { return Points{{420, 600}, {480, 640}, {420, 680}}; }}},
    {.id = Tool::PinkShower, .page = 3, .panel = &FaceSpa::Shower_Icon_2, .touchLog = "Spray_Bottle Touch",
     .hop = &FaceSpa::Shower,
     .onPress =
         [](FaceSpa& f) {
             f.Shower_Icon_2->setOpacity(0);
             f.Shower->setOpacity(255);
         },
     .voice = {.line = "let me wash it with shower.mp3"},
     .work = [](FaceSpa& f, const SpaMove&) { f.wash(f.Touch_Point, f.Pink_Painted, nullptr); },
     .release = [](FaceSpa& f) { f.Put_Shower_Away(f.Shower_Icon_2); },
     .noise = {.flag = &ShowerSound, .file = "shower.mp3", .period = 0.7f},
     .guide = {.name = "Shower_Icon_2", .due = [](const FaceSpa& f) { return f.Pink_Painted == 1; },
               .carried = &FaceSpa::Shower, .to = washSpot, .hold = 3.0f}},
    {.id = Tool::EarBud, .page = 4, .panel = &FaceSpa::Dots_Remover, .touchLog = "Bounding Touch",
     .hop = &FaceSpa::Dots_Remover,
     .jarVoice = {.line = "let me clean with the ear bud.mp3",
                  .due = [](const FaceSpa& f) { return f.Dots_Voice_Due && f.Dots_Done == 0; },
                  .after = [](FaceSpa& f, bool) { f.Dots_Voice_Due = false; }},
     .work =
         [](FaceSpa& f, const SpaMove&) {
             log("pimple remover");
             f.Dots_Remover->setPosition(f.Touch_Point);
             f.Dots_Remover->setZOrder(kBehindZ);
             // The offset from finger to tip, up and to the left, is repeated in this row's guide.
             // Change both together, or the guide will lead the finger to a place where the tip
             // misses the dots.
             f.removeSpots(f.Dot, f.Dot_Hint, {-90, 100}, "bud .mp3", f.Dots_Done, false);
         },
     .release =
         [](FaceSpa& f) {
             f.Send_Home(f.Dots_Remover);
             // removeSpots turns the hints on with every move, so they are taken away here when
             // the tool is let go.
             for (Sprite* h : f.Dot_Hint) h->setVisible(false);
         },
     .guide = {.name = "Dots_Remover", .due = [](const FaceSpa& f) { return f.Dots_Done == 0; },
               .to = [](const FaceSpa& f) { return spotsLeft(f.Dot, {-90, 100}); }}},
    {.id = Tool::Plucker, .page = 4, .panel = &FaceSpa::Plucker, .touchLog = "HairSpa Touch",
     .hop = &FaceSpa::Plucker, .onPress = [](FaceSpa& f) { f.Plucker->setRotation(80); },
     .voice = {.line = "let me remove them.mp3",
               .due = [](const FaceSpa& f) { return f.Plucker_Voice_Due && f.Pimples_Done == 0; },
               .after =
                   [](FaceSpa& f, bool said) {
                       // This line stays due until it is reported as said. The ear bud's line
                       // differs: its callback ignores the report and drops the line after the
                       // first try.
                       if (said) f.Plucker_Voice_Due = false;
                   }},
     .work =
         [](FaceSpa& f, const SpaMove&) {
             f.Plucker->setPosition(f.Touch_Point);
             f.Plucker->setZOrder(kBehindZ);
             // The plucker's tip is up and to the right of the finger, and this offset too must
             // match the one in the row's guide. The last argument puts the reward before the
             // first spot is moved away.
             f.removeSpots(f.Pimple, f.Pimple_Hint, {60, 145}, "pimple.mp3", f.Pimples_Done, true);
         },
     .release =
         [](FaceSpa& f) {
             f.Send_Home(f.Plucker);
             f.Plucker->setRotation(180);
             for (Sprite* h : f.Pimple_Hint) h->setVisible(false);
         },
     .guide = {.name = "Plucker", .due = [](const FaceSpa& f) { return f.Pimples_Done == 0; },
               .to = [](const FaceSpa& f) { return spotsLeft(f.Pimple, {60, 145}); }}},
    {.id = Tool::Tweezer, .page = 5, .panel = &FaceSpa::Tweezer_Icon, .touchLog = "HairSpa Touch",
     .hop = &FaceSpa::Tweezer,
     .onPress =
         [](FaceSpa& f) {
             // As with the shower, the icon on the page gives way to the sprite that follows the
             // finger, and the release swaps them back.
             f.Tweezer_Icon->setOpacity(0);
             f.Tweezer->setOpacity(255);
         },
     .voice = {.line = "i need to shape up my eye brows.mp3",
               .due = [](const FaceSpa& f) { return f.Tweezer_Voice_Due && f.Tweezer_Done == 0; },
               .after =
                   [](FaceSpa& f, bool said) {
                       if (said) f.Tweezer_Voice_Due = false;
                   }},
     .work = [](FaceSpa& f, const SpaMove&) { f.pluckBrows(f.Touch_Point); },
     .release =
         [](FaceSpa& f) {
             f.Send_Home(f.Tweezer);
             f.Tweezer_Icon->setOpacity(255);
             f.Tweezer->setOpacity(0);
         },
     .guide = {.name = "Tweezer_Icon", .due = [](const FaceSpa& f) { return f.Tweezer_Done == 0; },
               .carried = &FaceSpa::Tweezer,
               .to =
                   [](const FaceSpa& f) {
                       // Only hairs 3 to 5 are shown to the player, because pluckBrows counts only
                       // these. For the hair at {250, 725} the finger goes to {300, 670}, which
                       // puts the tip back on the hair.
                       return spotsLeft(std::array{f.Brow_Hair[3], f.Brow_Hair[4], f.Brow_Hair[5]}, {-50, 55});
                   }}},
    {.id = Tool::GelApplier, .page = 6, .panel = &FaceSpa::Gel_Applier, .touchLog = "HairSpa Touch",
     .hop = &FaceSpa::Gel_Applier,
     .voice = {.line = "gel for the eye brows.mp3", .due = [](const FaceSpa& f) { return f.Gel_Done == 0; }},
     .work = [](FaceSpa& f, const SpaMove&) { f.gelBrows(f.Touch_Point); },
     .release = [](FaceSpa& f) { f.Send_Home(f.Gel_Applier); },
     .guide = {.name = "Gel_Applier", .due = [](const FaceSpa& f) { return f.Gel_Done == 0; },
               .to =
                   [](const FaceSpa& f) {
                       // Undoes the tip offset of gelBrows: for the gel at {468, 728} the finger
                       // goes to {518, 673}. Both brows are listed, since the treatment needs
                       // both.
                       return Points{f.Brow_Gel[0]->getPosition() - Vec2(-50, 55),
                                     f.Brow_Gel[1]->getPosition() - Vec2(-50, 55)};
                   }}},
    {.id = Tool::GlowApplier, .page = 7, .panel = &FaceSpa::Glow_Applier, .touchLog = "HairSpa Touch",
     .hop = &FaceSpa::Glow_Applier,
     .voice = {.line = "i'm sure it's gonna help me.mp3", .due = [](const FaceSpa& f) { return f.Glow_Done == 0; }},
     .work =
         [](FaceSpa& f, const SpaMove& m) {
             f.Glow_Applier->setPosition(f.Touch_Point);
             // The applier is placed before rubOnFace runs its box test, and the sound window is
             // checked separately, so the rub can count in places where no sound is asked for.
             f.Glow_Applier->setZOrder(kBehindZ);
             f.rubOnFace(f.Glow_Applier, &FaceSpa::scrub_parti, f.Glow_Done);
             f.soundWindow(f.Touch_Point.y, m.onPageOne.x, 410, 805, -4370, -4095);
         },
     .release = [](FaceSpa& f) { f.Send_Home(f.Glow_Applier); },
     .noise = {.flag = &Powder, .file = "cotton rub.mp3", .period = 0.4f},
     .guide = {.name = "Glow_Applier", .due = [](const FaceSpa& f) { return f.Glow_Done == 0; }, .to = overTheFace}},
    {.id = Tool::Sponge, .page = 7, .panel = &FaceSpa::Sponge, .touchLog = "HairSpa Touch", .hop = &FaceSpa::Sponge,
     .voice = {.line = "that's natural and good.mp3", .due = [](const FaceSpa& f) { return f.Sponge_Done == 0; }},
     .work =
         [](FaceSpa& f, const SpaMove& m) {
             f.Sponge->setPosition(f.Touch_Point);
             f.Sponge->setZOrder(kBehindZ);
             f.rubOnFace(f.Sponge, &FaceSpa::spunch_parti, f.Sponge_Done);
             f.soundWindow(f.Touch_Point.y, m.onPageOne.x, 464, 760, -4325, -4140);
         },
     .release = [](FaceSpa& f) { f.Send_Home(f.Sponge); },
     .noise = {.flag = &Spunch, .file = "soap scrub.mp3", .period = 0.7f},
     .guide = {.name = "Sponge", .due = [](const FaceSpa& f) { return f.Sponge_Done == 0; }, .to = overTheFace}},
};

// The bowl and the slice on it both lead here, so a press on either picks up the slice. None of
// these handlers looks at the press itself; the tool is fixed by which handler was called.
void FaceSpa::Orange_Bowl_Detect_Long_Press(LongPress*) { Pick_Up(kTools, Tool::OrangeSlice); }
// A jar names the applier's tool, not one of its own: jars have no rows in the table.
void FaceSpa::FaceSpa_Green_Cream_Detect_Long_Press(LongPress*) { Pick_Up_Jar(kTools, Tool::GreenApplier); }
void FaceSpa::FaceSpa_Green_Cream_Applier_Detect_Long_Press(LongPress*) { Pick_Up(kTools, Tool::GreenApplier); }
// This handler and Shampoo_Shower2 watch the same sprite and differ only in the tool they name,
// the green mask's shower or the pink one's.
void FaceSpa::Shampoo_Shower_Detect_Long_Press(LongPress*) { Pick_Up(kTools, Tool::GreenShower); }
void FaceSpa::FaceSpa_Pink_Cream_Detect_Long_Press(LongPress*) { Pick_Up_Jar(kTools, Tool::PinkApplier); }
void FaceSpa::FaceSpa_Pink_Cream_Applier_Detect_Long_Press(LongPress*) { Pick_Up(kTools, Tool::PinkApplier); }
void FaceSpa::Shampoo_Shower2_Detect_Long_Press(LongPress*) { Pick_Up(kTools, Tool::PinkShower); }
// Despite the names, this handler and the next serve the ear bud and its jar, which clear the
// dots.
void FaceSpa::FaceSpa_Blue_Cream_Detect_Long_Press(LongPress*) { Pick_Up_Jar(kTools, Tool::EarBud); }
void FaceSpa::FaceSpa_Blue_Cream_Applier_Detect_Long_Press(LongPress*) { Pick_Up(kTools, Tool::EarBud); }
void FaceSpa::FaceSpa_PimplePlucker_Detect_Long_Press(LongPress*) { Pick_Up(kTools, Tool::Plucker); }
void FaceSpa::FaceSpa_Tweezer_Detect_Long_Press(LongPress*) { Pick_Up(kTools, Tool::Tweezer); }
void FaceSpa::FaceSpa_EyeBrow_Cream_Detect_Long_Press(LongPress*) { Pick_Up_Jar(kTools, Tool::GelApplier); }
void FaceSpa::FaceSpa_EyeBrow_Cream_Applier_Detect_Long_Press(LongPress*) { Pick_Up(kTools, Tool::GelApplier); }
void FaceSpa::FaceSpa_Glow_Cream_Detect_Long_Press(LongPress*) { Pick_Up_Jar(kTools, Tool::GlowApplier); }
void FaceSpa::FaceSpa_Glow_Cream_Applier_Detect_Long_Press(LongPress*) { Pick_Up(kTools, Tool::GlowApplier); }
void FaceSpa::FaceSpa_Spunch_Detect_Long_Press(LongPress*) { Pick_Up(kTools, Tool::Sponge); }

// --- building the scene --------------------------------------------------------------------------

void FaceSpa::Reset_Tool_Values() {
    // A new treatment's flag has to go into both lists: this one clears it, and the next registers
    // it by address for the completion check.
    Orange_Done = GreenMask_Done = PinkMask_Done = Dots_Done = Pimples_Done = Tweezer_Done = Gel_Done = Glow_Done =
        Sponge_Done = 0;
    Completion_Flags({&Orange_Done, &GreenMask_Done, &PinkMask_Done, &Dots_Done, &Pimples_Done, &Tweezer_Done,
                      &Gel_Done, &Glow_Done, &Sponge_Done});
    // Arms three spoken lines for a fresh level; their callbacks in kTools switch them off again,
    // so that they are not repeated at each pick-up.
    Plucker_Voice_Due = Dots_Voice_Due = Tweezer_Voice_Due = true;
    Gel_Left_Shown = Gel_Right_Shown = 0;
}

// The order matters. buildWork makes Work_Layer, which buildSpots adds to, and Skin_Mask, which
// buildPages clips the glow puffs with. Shower and Tweezer must exist before buildPages records
// their rest positions, and attachRecognizers comes last because it needs every watched sprite.
bool FaceSpa::Build_Level() {
    Add_Sprite(this, "FaceSpa_I-pad.png", 0, {384, 512});
    buildCharacter();
    buildWork();
    // Never drawn: only its box matters, enlarged three times, as the area that the shower's
    // target must meet for a wash to count.
    Face_Target = Add_Sprite(this, "Icon-72.png", 21, {370, 588}, {3, 3});
    Face_Target->setVisible(false);
    const char* left[] = {"Left-EyeBrowHair_1.png", "Left-EyeBrowHair_2.png", "Left-EyeBrowHair_3.png"};
    const char* right[] = {"Right-EyeBrowHair_1.png", "Right-EyeBrowHair_2.png", "Right-EyeBrowHair_3.png"};
    const Vec2 leftAt[] = {{500, 725}, {450, 715}, {420, 705}};
    const Vec2 rightAt[] = {{250, 725}, {290, 722}, {335, 705}};
    for (int i = 0; i < 3; ++i) {
        // Slots 0 to 2 are the left brow and 3 to 5 the right. pluckBrows and the tweezer's guide
        // both rely on this split.
        Brow_Hair[i] = Add_Sprite(this, left[i], 9, leftAt[i]);
        Brow_Hair[3 + i] = Add_Sprite(this, right[i], 9, rightAt[i]);
    }
    // Index 0 is left and 1 is right, the same order as the counters in gelBrows. The gel is laid
    // out in advance and hidden, so applying it only means showing it.
    Brow_Gel[0] = Add_Sprite(this, "Left-Eye-Brow-Cream.png", 15, {468, 728});
    Brow_Gel[1] = Add_Sprite(this, "Right-Eye-Brow-Cream.png", 15, {288, 730});
    for (Sprite* g : Brow_Gel) g->setVisible(false);
    // Starts out of reach, so that wash finds no contact with the face until the shower has been
    // aimed.
    Shower_Target = Add_Sprite(this, "Icon-72.png", 3, kFarAway);
    Shower_Target->setVisible(false);
    // One marker serves the ear bud, the plucker, the tweezer and the gel applier. Each places it
    // anew before its own test, so nothing may rely on where it was left.
    Tip_Target = Add_Sprite(this, "red_dot.png", 100, kFarAway);
    Tip_Target->setVisible(false);
    // Lies over the face from the start, and turns transparent when the green mask is washed off
    // in Clear_Render.
    Dirty_Mask = Add_Sprite(this, "FaceSpa_DirtyMask.png", 10, {370, 620});
    Shower_Particle = ParticleSystem::create("shower_view1_particle.plist");
    Shower_Particle->setPosition(456456, 456456);
    addChild(Shower_Particle, 1);
    buildSpots(Pimple, Pimple_Hint, "FaceSpa_Pimple.png");
    buildSpots(Dot, Dot_Hint, "FaceSpa_Dots.png");
    // This transparent shower, not the icon on the page, is what the recognizers watch. It stands
    // close to the icons and has their anchor, so the swap at a press hardly shifts the picture.
    Shower = Add_Sprite(this, "HairSpa_Shower.png", 26, {570, 300});
    Shower->setAnchorPoint({0.2f, 0.8f});
    Shower->setOpacity(0);
    Shower_Parts = {Shower, Shower_Target, Shower_Particle};
    Tweezer = Add_Sprite(this, "FaceSpa_Panel_Tweezer-2.png", 26, {400, 200});
    Tweezer->setOpacity(0);
    // The box that the orange, the glow cream and the sponge must meet. Moving or scaling it
    // changes where all three rubs count.
    Face_Zone = Add_Sprite(this, "FaceSpa_Mask_1.png", 5, {375, 610}, {0.93f, 0.93f});
    buildPages();
    attachRecognizers();
    return true;
}

void FaceSpa::buildCharacter() {
    Char_Layer = engine::Layer::create();
    addChild(Char_Layer, 0);
    Add_Sprite(Char_Layer, "FaceSpa_Body.png", 4, {389, 165});
    // The shelf is the one picture here added to the scene itself. At z 8 it covers both her layer
    // at 0 and the work layer at 6, and it stays out of the boxes that Her_Figure collects from
    // Char_Layer.
    Add_Sprite(this, "HairSpa_Panel.png", 8, {384, 142});
    Add_Sprite(Char_Layer, "FaceSpa_Hair.png", 6, {367, 775});
    Add_Sprite(Char_Layer, "FaceSpa_Cloth.png", 6, {382, 155});
    Add_Sprite(Char_Layer, "FaceSpa_Face.png", 5, kFaceAt);
    Eye = Add_Sprite(Char_Layer, "char1_eye_ani_1.png", 10, {378, 663});
}

void FaceSpa::buildWork() {
    Work_Layer = engine::Layer::create();
    addChild(Work_Layer, 6);
    // One paint layer per mask, so that leaving a page can wipe one mask and keep the other. Both
    // are cleared at once, to start fully transparent.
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
    // The mask is added to no layer. It is held through its own pointer and only limits where the
    // creams and the glow puffs show.
    Skin_Mask->setPosition(384, 512);
    // At z 6 this lies just over the paint at 5, while the dots and pimples at 15 stay above both.
    Spa_View = Add_Sprite(Work_Layer, "SPA-VIEW-1.png", 6, {385, 513});
}

void FaceSpa::buildSpots(std::array<Sprite*, 7>& spots, std::array<Sprite*, 7>& hints, const char* picture) {
    for (int i = 0; i < 7; ++i) {
        spots[i] = Add_Sprite(Work_Layer, picture, 15, {123123, 123123120});
        // As a child of its spot, the hint moves and disappears with it, so a hint switched on for
        // a removed spot does not show.
        hints[i] = Add_Sprite(spots[i], "hint.png", 15, {15, 20}, {0.3f, 0.3f});
        hints[i]->setVisible(false);
        // The pulse, 0.6 seconds for a full turn, runs from the start even while the hint is
        // hidden, so showing a hint takes nothing but setVisible.
        hints[i]->runAction(RepeatForever::create(Sequence::create(EaseElastic::create(ScaleTo::create(0.3f, 0.4f), 1),
                                                                   EaseElastic::create(ScaleTo::create(0.3f, 0.3f), 1))));
    }
    for (int i = 0; i < 7; ++i) spots[i]->setPosition(kSpots[i]);
}

void FaceSpa::buildPages() {
    // The pager comes first, because the panel sprites and the glow clip below are put on its
    // pages.
    Build_Pager(kPageCount, Item_Scroll2);
    // About 0.77, shared by the gel jar and its applier so that they keep their sizes relative to
    // each other.
    const float gel = 1 / 1.3f;
    const PanelSprite<FaceSpa> sprites[] = {
        {.member = &FaceSpa::Orange_Bowl, .page = 1, .picture = "FaceSpa_Panel_Orange-Bowl.png",
         .at = {400, 200}, .z = 4},
        {.member = &FaceSpa::Orange_Slice, .page = 1, .picture = "FaceSpa_Orange.png", .at = {400, 200}, .z = 5},
        {.member = &FaceSpa::Green_Jar, .page = 2, .picture = "FaceSpa_Panel_Cream.png", .at = {200, 230}, .z = 4},
        {.member = &FaceSpa::Green_Applier, .page = 2, .picture = "FaceSpa_Panel_Applier.png",
         .at = {340, 240}, .z = 4},
        {.member = &FaceSpa::Shower_Icon_1, .page = 2, .picture = "FaceSpa_Panel_Shower.png",
         .at = {560, 290}, .anchor = {0.2f, 0.8f}, .z = 4},
        {.member = &FaceSpa::Pink_Jar, .page = 3, .picture = "FaceSpa_Panel_Cream-1.png",
         .at = {180, 200}, .anchor = {0.4f, 0.4f}, .z = 4},
        {.member = &FaceSpa::Pink_Applier, .page = 3, .picture = "FaceSpa_Panel_Applier-1.png",
         .at = {370, 250}, .z = 4},
        {.member = &FaceSpa::Shower_Icon_2, .page = 3, .picture = "FaceSpa_Panel_Shower.png",
         .at = {560, 290}, .anchor = {0.2f, 0.8f}, .z = 4},
        {.member = &FaceSpa::Dots_Jar, .page = 4, .picture = "FaceSpa_Panel_Dots-Remove-Cream.png",
         .at = {500, 200}, .anchor = {0.4f, 0.4f}, .z = 4},
        {.member = &FaceSpa::Dots_Remover, .page = 4, .picture = "FaceSpa_Panel_Dots-Remover.png",
         .at = {630, 300}, .z = 4},
        {.member = &FaceSpa::Plucker, .page = 4, .picture = "FaceSpa_Panel_Pimple-Plucker.png",
         .at = {190, 230}, .z = 4},
        {.member = &FaceSpa::Tweezer_Icon, .page = 5, .picture = "FaceSpa_Panel_Tweezer.png",
         .at = {340, 200}, .anchor = {0.4f, 0.4f}, .z = 4},
        {.member = &FaceSpa::Gel_Jar, .page = 6, .picture = "FaceSpa_Panel_Eye-Brow-Cream.png",
         .at = {360, 180}, .anchor = {0.4f, 0.4f}, .scale = gel, .z = 4},
        {.member = &FaceSpa::Gel_Applier, .page = 6, .picture = "FaceSpa_Panel_Eye-Brow-Cream-Applier.png",
         .at = {480, 270}, .scale = gel, .z = 4},
        {.member = &FaceSpa::Glow_Jar, .page = 7, .picture = "FaceSpa_Panel_Glow-Cream.png", .at = {200, 230}, .z = 4},
        {.member = &FaceSpa::Glow_Applier, .page = 7, .picture = "FaceSpa_Panel_Glow-Applier.png",
         .at = {334, 200}, .anchor = {0.4f, 0.4f}, .z = 4},
        {.member = &FaceSpa::Sponge, .page = 7, .picture = "FaceSpa_Panel_Spunch.png", .at = {590, 230}, .z = 4},
    };
    // Fills in the members named in the list. The lines after it, and the rows of kTools, which
    // name the same members, depend on these pointers being set.
    Lay_Out_Panel(sprites);
    Orange_Slice->setOpacity(0);
    // The glow cream's puffs go where its bursts go, seen through the skin as the masks are.
    Glow_Clip = MaskedNode::create(Skin_Mask.get(), this);
    // Page counts from 0, so this is page 7. At z 3 the puffs pass behind the jar, the applier and
    // the sponge, which are at 4.
    Page[6]->addChild(Glow_Clip, 3);
    // Notes where each carried tool stands now, so it has to follow the layout. A new tool that
    // the finger carries belongs in this list too.
    for (Node* tool : {Orange_Slice, Green_Applier, Shower, Pink_Applier, Dots_Remover, Plucker, Tweezer,
                       Gel_Applier, Glow_Applier, Sponge})
        Keep_Rest_Position(tool);
}

void FaceSpa::attachRecognizers() {
    // Shower appears twice, once for each of its tools, and the slice shares the bowl's handler
    // because it lies on the bowl. The panel icons of the shower and the tweezer are not watched;
    // the transparent sprites near them are.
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
    schedule([this](float) { BlinkingEyeExpression(); }, "BlinkingEyeExpression", kBlinkEvery);
}

// Under a mask she closes her eyes. The orange rub, the brow gel, the glow cream and the sponge
// change none of the level's pictures for good: each leaves its mark on her face.
FaceRig FaceSpa::Face_Rig() {
    FaceRig rig = Spa_Head(Char_Layer, 10, Eye);
    rig.sparkle = {560, 860};
    // Each mark is tied to its treatment by the address of the done flag, not by a copy, so a
    // change of the flag can be seen later. Their z of 5 equals the face's, which keeps them under
    // her hair and clothes at 6.
    rig.marks = {
        {.name = "glow", .picture = "mark_facespa_glow.png", .place = {Char_Layer, 5, kFaceAt}, .flag = &Orange_Done},
        {.name = "brows", .picture = "mark_facespa_brows.png", .place = {Char_Layer, 5, {378, 734}}, .flag = &Gel_Done},
        {.name = "dewy", .picture = "mark_facespa_dewy.png", .place = {Char_Layer, 5, kFaceAt}, .flag = &Glow_Done},
        {.name = "fresh", .picture = "mark_facespa_fresh.png", .place = {Char_Layer, 5, kFaceAt}, .flag = &Sponge_Done},
    };
    // The callback keeps a pointer to this scene, so the rig must not be used after the scene is
    // gone.
    rig.soothed = [this] { return Paint_Showing(); };
    return rig;
}

// --- the play --------------------------------------------------------------------------------------

void FaceSpa::onTouchesBegan(const std::vector<Touch*>& touches) {
    // Taking the front of an empty list is undefined, so this must come first. Of several touches
    // in one event only the first is used.
    if (touches.empty()) return;
    Touch_Point = touches.front()->getLocation();
    Touch_Start = Touch_Point;
    // The stretched touch point is tested against each tool's unstretched box on its page.
    Note_Touched_Tool(kTools);
}

void FaceSpa::onTouchesMoved(const std::vector<Touch*>& touches) {
    if (touches.empty()) return;
    Touch* touch = touches.front();
    // Stored before any tool runs, because the work callbacks take the finger's place from
    // Touch_Point.
    Touch_Point = touch->getLocation();
    // The same point measured on page 1, whichever page is showing. The sound windows of the tools
    // are written in these coordinates.
    Vec2 w = Page_Point(1, Touch_Point);
    log("x=%f y=%f", w.x, w.y);
    log(" POSX --> %3.0f , POSY-->%3.0f  ", w.x, w.y);
    Lift_Or_Drop(w);
    Work_Held_Tool(kTools, {touch, w});
}

void FaceSpa::soundWindow(float y, float wx, float yLo, float yHi, float wxLo, float wxHi) {
    // The limits themselves are outside the window. As x is measured on page 1, the windows of
    // later pages lie further to the left: -504 to -220 on page 2, -1250 to -950 on page 3 and
    // -4370 to -4095 for the glow cream on page 7. A tool moved to another page needs new x
    // limits.
    if (y > yLo && y < yHi && wx > wxLo && wx < wxHi) Work_Noise();
}

void FaceSpa::rubOnFace(Sprite* tool, void (FaceSpa::*burst)(), int& doneFlag) {
    // Off the face nothing happens at all: no burst and no progress. On it, every move gives
    // another burst, and setting the flag again changes nothing.
    if (!meets(tool, Face_Zone)) return;
    (this->*burst)();
    // Set before the completion check, so that the check already sees this treatment as done.
    doneFlag = 1;
    tools_complete();
}

void FaceSpa::wash(Vec2 p, int painted, int* doneFlag) {
    // When the shower cannot be aimed at this point, the wash and its sound are both left out.
    if (!Aim_Shower(p)) return;
    // Only state 1 has something to wash off. With 0 or 2 the water still sounds but earns
    // nothing. The state stays 1 until Clear_Render runs, so the mask remains visible for the
    // moment and further moves may ask again.
    if (painted == 1 && meets(Shower_Target, Face_Target)) {
        Request_Clear_Render(kWashDelay);
        // Null for the pink shower, whose mask already counted when its applier was picked up.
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
        // Every move shows the hints of the whole set again; those of removed spots stay unseen
        // because their parent is hidden.
        hints[i]->setVisible(true);
        // With the plucker's offset {60, 145}, a finger at {400, 625} puts the tip on {460, 770},
        // the second spot.
        Tip_Target->setPosition(p + tipOffset);
        // A removed spot is only hidden and its box still meets the tip, so without the visibility
        // check it would pop again at each move.
        if (!meets(spots[i], Tip_Target) || !spots[i]->isVisible()) continue;
        hints[i]->setVisible(false);
        spots[i]->setVisible(false);
        PimpleParticle();
        VelSound::playEffect(sound);
        // Counted after this spot was hidden, so the last removal is the one that finds the whole
        // set gone. Until then the reward below is skipped.
        bool allGone = true;
        for (Sprite* s : spots) allGone = allGone && !s->isVisible();
        if (!allGone) continue;
        // The first spot, moved far away and shown again, keeps this from running twice.
        if (rewardFirst) Partical();
        // From here on one spot of the set is always visible, so the count above cannot succeed a
        // second time, neither later in this loop nor on the next move.
        spots[0]->setPosition(kGone);
        spots[0]->setVisible(true);
        if (!rewardFirst) Partical();
        doneFlag = 1;
        tools_complete();
    }
}

void FaceSpa::pluckBrows(Vec2 p) {
    Tweezer->setPosition(p);
    // The tip is 50 to the left of and 55 above the finger, the same offset that the tweezer's
    // guide undoes.
    Tip_Target->setPosition(p.x - 50, p.y + 55);
    for (int i = 0; i < 6; ++i) {
        Sprite* hair = Brow_Hair[i];
        if (!meets(hair, Tip_Target)) continue;
        VelSound::playEffect("scissor.mp3");
        Tweezer_Effect();
        // The hair is not hidden but falls 1024 from where it stands: one at y 725 ends at -299,
        // below the screen and out of the tip's reach.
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
    // Pointers, so that the loop can write to the two members; the order must match Brow_Gel.
    int* shown[] = {&Gel_Left_Shown, &Gel_Right_Shown};
    for (int i = 0; i < 2; ++i) {
        // The counter, not visibility, decides whether a brow is new. It stays 1 after the gel has
        // been hidden, so the brow cannot be gelled again until Reset_All_Thing clears it on
        // another page.
        if (!meets(Tip_Target, Brow_Gel[i]) || *shown[i] != 0) continue;
        VelSound::playEffect("paint brush pink.mp3");
        Brow_Gel[i]->setVisible(true);
        *shown[i] = 1;
    }
    // True at each move while both gels show. It ends by itself when Screen_Particle hides them.
    if (Brow_Gel[0]->isVisible() && Brow_Gel[1]->isVisible()) {
        // The delay leaves the finished brows on view for 1.5 seconds before the sparkle takes the
        // gel away. The treatment counts at once, without waiting for it.
        scheduleOnce([this](float) { Screen_Particle(); }, "Screen_Particle", 1.5f);
        Gel_Done = 1;
        tools_complete();
    }
}

void FaceSpa::onTouchesEnded(const std::vector<Touch*>& touches) {
    // Unlike the other two handlers, this one goes on with an empty list, keeping the last known
    // point: the tool must be released and scrolling restored in any case.
    if (!touches.empty()) Touch_Point = touches.front()->getLocation();
    IsScrollEnable = true;
    Release_Tool(kTools);
    // The menu comes back on every lift, also after a press on a jar before any tool was used.
    Let_Go();
}

// --- the chrome's hooks ------------------------------------------------------------------------------

void FaceSpa::Clear_Render() {
    // Only a freshly painted mask is rewarded. Moving on to 2 keeps a repeated call from rewarding
    // it again, and a call with nothing painted just wipes the layers.
    if (Pink_Painted == 1) {
        Screen_Particle();
        Pink_Painted = 2;
        VelSound::playEffect("that's natural and good.mp3");
    }
    if (Green_Painted == 1) {
        Screen_Particle();
        Green_Painted = 2;
        // The dirt goes only with the green mask; washing off the pink one does not touch it.
        Dirty_Mask->setOpacity(0);
        VelSound::playEffect("wow quite better.mp3");
    }
    Wipe_Paint(Green_Paint);
    Wipe_Paint(Pink_Paint);
}

void FaceSpa::Reset_All_Thing() {
    // Work counts only while its page shows.
    if (Which_Page != 2) Wipe_Paint(Green_Paint);
    // Page numbers count from 1 here, as in kTools, unlike the indices of Page.
    if (Which_Page != 3) Wipe_Paint(Pink_Paint);
    if (Which_Page != 6) {
        // With the counters back at 0 both brows can be gelled again on return. Gel_Done is left
        // alone, so a finished treatment stays finished.
        Gel_Left_Shown = Gel_Right_Shown = 0;
        for (Sprite* g : Brow_Gel) g->setVisible(false);
    }
}

void FaceSpa::sound_call() { Play_Tool_Noise(kTools); }

// Clears all five and not just the flag of the last tool, so no sound stays held back after a
// change of tools.
void FaceSpa::sound_finish() { GreenCream = PinkCream = Powder = Spunch = ShowerSound = false; }

void FaceSpa::Screen_Particle() {
    // After the usual sparkle the brow gel is hidden. gelBrows relies on this to end its
    // treatment, and the rewards in Clear_Render pass through here as well.
    LevelChrome::Screen_Particle();
    for (Sprite* g : Brow_Gel) g->setVisible(false);
}

// --- effects ---------------------------------------------------------------------------------------

void FaceSpa::addBurst(const char* file, Node* parent, int z, Vec2 at) {
    ParticleSystem* p = ParticleSystem::create(file);
    // Replaces the duration from the particle file, so each burst emits for only a tenth of a
    // second. Rubbing starts one per move, and longer ones would pile up.
    p->setDuration(0.1f);
    p->setPosition(at);
    parent->addChild(p, z);
}

// These three take no arguments so that rubOnFace can call any of them through one member pointer.
// Each burst goes to the page of its own tool.
void FaceSpa::orange_parti() { addBurst("my_orange.plist", Page[0], 4, Touch_Point); }
// Added to the clip and not to the page, so that the puffs show only where the skin mask lets
// them.
void FaceSpa::scrub_parti() { addBurst("powder.plist", Glow_Clip, 0, Touch_Point); }
void FaceSpa::spunch_parti() { addBurst("my_blue.plist", Page[6], 3, Touch_Point); }

void FaceSpa::PimpleParticle() {
    ParticleSystem* p = ParticleSystem::create("newpip.plist");
    p->setScale(1);
    // The pop is set a little beyond the tip used for the hit test: {-120, 130} against {-90, 100}
    // for the ear bud. Only removeSpots calls this, so any other tool here is the plucker, with
    // {80, 150} against {60, 145}.
    Vec2 at = Tool_Id == static_cast<int>(Tool::EarBud) ? Touch_Point + Vec2(-120, 130) : Touch_Point + Vec2(80, 150);
    p->setPosition(at);
    addChild(p, 300);
}

void FaceSpa::Tweezer_Effect() {
    Tweezer->runAction(RepeatForever::create(Animate::create({"FaceSpa_Tweezer-1.png", "FaceSpa_Panel_Tweezer-2.png"}, 0.3f)));
}

void FaceSpa::BlinkingEyeExpression() {
    // Eight pictures of 0.03 seconds each make a blink of about a quarter of a second. The second
    // half mirrors the first, so it ends on the picture the eye was built with.
    Eye->runAction(Animate::create({"char1_eye_ani_1.png", "char1_eye_ani_2.png", "char1_eye_ani_3.png",
                                    "char1_eye_ani_4.png", "char1_eye_ani_4.png", "char1_eye_ani_3.png",
                                    "char1_eye_ani_2.png", "char1_eye_ani_1.png"},
                                   0.03f));
}

// --- the idle guide ----------------------------------------------------------------------------------

GuideStep FaceSpa::Next_Step() { return Spa_Guide_Step(*this, kTools, TouchSpace::Window); }
// Asks only her own layer, so the shelf, the tools and the paint do not count as part of her, and
// what lies behind the shelf is cut off at its top edge.
std::vector<Rect> FaceSpa::Her_Figure() const { return Boxes_Above({Char_Layer}, kShelfTop); }
