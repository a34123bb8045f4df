/*
 * Builds the make-up scene from one table, kCatalogue, whose rows tie a category's column, strip
 * button, tap handler and worn sprites together. A strip button goes to Thumb_Panel_Touch, which
 * opens or closes that category's column; a tapped thumbnail goes through Thumb_Tapped to the
 * row's handler and on to Apply_Item with the category number. The scene has to be built in order,
 * since the rows look up sprites that buildCharacter creates. A one-second timer checks for
 * completion, and Setting_State holds whether the chrome buttons are out (2) or in (1).
 */
#include "levels/makeover/MakeUp.h"

#include <functional>
#include <iterator>

#include "levels/makeover/MakeoverGuide.h"
#include "shared/GameState.h"
#include "shared/Screens.h"
#include "shared/VelSound.h"
#include "widgets/ScrollLayer.h"

using namespace engine;

namespace {

// Scales that undo a picture's enlargement: k13 is about 0.77, k15 about 0.67, k12 about 0.83. The
// lens pulse rests midway between 1 and k13, at about 0.885, and its other end is 0.6 of that,
// about 0.531, the same ratio as in the other rows except hair, which uses 0.6 and 0.8.
constexpr float k13 = 1 / 1.3f, k15 = 1 / 1.5f, k12 = 1 / 1.2f;
constexpr float kLensUp = 0.3f * (1 + k13), kLensRest = 0.5f * (1 + k13);
constexpr Size kView{120, 670};
// The content must reach past the topmost thumbnail or it could not be scrolled into sight. Eight
// thumbnails 160 apart end at 60 + 160 * 7 = 1180 for hair and 1190 for lashes, hence 1250; nine
// thumbnails 140 apart end at 50 + 140 * 8 = 1170, hence 1200.
constexpr Size kTall{110, 1250}, kShort{110, 1200};
constexpr Vec2 kLeftColumn{650, 260}, kRightColumn{655, 260};
constexpr int kColumnZ = 40;

constexpr const char* kHair = "hairparticle.plist";
constexpr const char* kBlush = "blushparticle.plist";
constexpr const char* kShocks = "dressupshocks.plist";
constexpr Vec2 kEyes{370, 690};
constexpr float kDrawerTop = 269;  // the drawer under the strip covers her below this

using Sprites = std::vector<Sprite*>;

// One category of the make-up table: what its column holds and a tap does, its button on the
// strip, its thumbnail handler and who wears it.
struct CategoryButton {
    const char* picture;
    float scale = 1;
    int tag;
};
// The table is built before any scene exists, so it holds no sprites. wornBy is a function that
// fetches them when called, which gives valid pointers only after buildCharacter has run; variable
// is the address of the category's global, not its value.
struct CategoryRow {
    ItemCategory item;
    CategoryButton button;
    void (MakeUp::*handler)(Ref*);
    Sprites (*wornBy)(const MakeUp&);
};

// The ten categories, in category order (MakeUp::Kind). The necklace is not needed to finish.
const CategoryRow kCatalogue[MakeUp::kCategories] = {
    {.item = {.name = "Hair",
              .column = {.thumbPicture = "MakeUp_Panel_Hair_%d.png", .first = 3, .last = 10, .tagBase = 1000,
                         .viewPosition = kRightColumn, .viewSize = kView, .contentSize = kTall, .thumbScale = k13,
                         .layoutY = 40, .layoutStep = 140, .slideY = 60, .slideStep = 160, .z = kColumnZ},
              .requestVoice = "select a cool hair style for me.mp3", .sparkle = "1.sparkle for hair.mp3",
              .bursts = {{{.plist = kHair, .at = {370, 900}}}}, .pulseUp = 0.6f, .pulseRest = 0.8f,
              .wornPicture = "MakeUp_Hair_%d.png", .startPicture = 2, .offPicture = 2,
              .variable = &Hair_var, .slot = 1},
     .button = {.picture = "Comb.png", .tag = 1001},
     .handler = &MakeUp::Hair_Thumb_Panel_Touch,
     .wornBy = [](const MakeUp&) { return Sprites{pCharacter_Hair}; }},
    {.item = {.name = "EyeLence",
              .column = {.thumbPicture = "MakeUp_Panel_EyeButton_%d.png", .first = 2, .last = 10, .tagBase = 10000,
                         .viewPosition = kLeftColumn, .viewSize = kView, .contentSize = kShort, .thumbScale = k13,
                         .layoutY = 40, .layoutStep = 140, .slideY = 50, .slideStep = 140, .z = kColumnZ},
              .requestVoice = "i need to change my color lences.mp3", .sparkle = "2.sparkle for lens.mp3",
              .bursts = {{{.plist = kHair, .at = kEyes}}}, .pulseUp = kLensUp, .pulseRest = kLensRest,
              .wornPicture = "Char_Eyes_%d.png", .startPicture = 1, .offPicture = 1,
              .variable = &EyeLense_var, .slot = 10},
     .button = {.picture = "Eye-Box.png", .scale = 1.5f, .tag = 10001},
     .handler = &MakeUp::EyeLence_Thumb_Panel_Touch,
     .wornBy = [](const MakeUp& m) { return Sprites{m.Eye_Ball_Left, m.Eye_Ball_Right}; }},
    {.item = {.name = "EyeLiner",
              .column = {.thumbPicture = "MakeUp_Panel_EyeLiner_%d.png", .first = 2, .last = 10, .tagBase = 2000,
                         .viewPosition = kRightColumn, .viewSize = kView, .contentSize = kShort, .thumbScale = k13,
                         .layoutY = 40, .layoutStep = 140, .slideY = 50, .slideStep = 140, .z = kColumnZ},
              .requestVoice = "i wish to have some eye liner.mp3", .sparkle = "3.sparkle for eyeliner.mp3",
              .bursts = {{{.plist = kHair, .at = kEyes}}}, .pulseUp = 0.6f * k13, .pulseRest = k13,
              .wornPicture = "MakeUp_EyeLiner_%d.png", .startPicture = 0, .offPicture = 0,
              .variable = &EyeLiner_var, .slot = 3},
     .button = {.picture = "MakeUp_Panel2_EyeLiner.png", .tag = 2001},
     .handler = &MakeUp::EyeLiner_Thumb_Panel_Touch,
     .wornBy = [](const MakeUp&) { return Sprites{pCharacter_EyeLiner}; }},
    {.item = {.name = "EyeLash",
              .column = {.thumbPicture = "MakeUp_Panel_EyeLash_%d.png", .first = 2, .last = 9, .tagBase = 3000,
                         .viewPosition = kLeftColumn, .viewSize = kView, .contentSize = kTall, .thumbScale = k15,
                         .layoutY = 40, .layoutStep = 140, .slideY = 70, .slideStep = 160, .z = kColumnZ},
              .requestVoice = "i need some muscara.mp3", .sparkle = "4.sparkle for maskara.mp3",
              .bursts = {{{.plist = kHair, .at = kEyes}}}, .pulseUp = 0.6f * k15, .pulseRest = k15,
              .wornPicture = "MakeUp_EyeLash_%d.png", .startPicture = 1, .offPicture = 1,
              .variable = &EyeLash_var, .slot = 4},
     .button = {.picture = "MakeUp_Panel2_EyeLash.png", .tag = 3001},
     .handler = &MakeUp::EyeLash_Thumb_Panel_Touch,
     .wornBy = [](const MakeUp&) { return Sprites{pCharacter_EyeLash}; }},
    {.item = {.name = "EyeGloss",
              .column = {.thumbPicture = "MakeUp_Panel_EyeShadow_%d.png", .first = 2, .last = 10, .tagBase = 4000,
                         .viewPosition = kRightColumn, .viewSize = kView, .contentSize = kShort, .thumbScale = k13,
                         .layoutY = 40, .layoutStep = 140, .slideY = 50, .slideStep = 140, .z = kColumnZ},
              .requestVoice = "can i have some eye shadows.mp3", .sparkle = "5.sparcle for coloring eyeshadow.mp3",
              .bursts = {{{.plist = kHair, .at = kEyes}}}, .pulseUp = 0.6f * k13, .pulseRest = k13,
              .wornPicture = "MakeUp_EyeShadow_%d.png", .startPicture = 0, .offPicture = 0,
              .variable = &EyeGloss_var, .slot = 5},
     .button = {.picture = "MakeUp_Panel2_EyeShadow.png", .tag = 4001},
     .handler = &MakeUp::EyeGloss_Thumb_Panel_Touch,
     .wornBy = [](const MakeUp&) { return Sprites{pCharacter_EyeGloss}; }},
    {.item = {.name = "LipStick",
              .column = {.thumbPicture = "MakeUp_Panel_Lips_%d.png", .first = 2, .last = 10, .tagBase = 5000,
                         .viewPosition = kLeftColumn, .viewSize = kView, .contentSize = kShort, .thumbScale = 1,
                         .layoutY = 40, .layoutStep = 140, .slideY = 50, .slideStep = 140, .z = kColumnZ},
              .requestVoice = "choose a smart lips stick shade for me.mp3", .sparkle = "6.sparkle for lipstick.mp3",
              .bursts = {{{.plist = kBlush, .at = {370, 530}}}}, .pulseUp = 0.6f, .pulseRest = 1,
              .wornPicture = "MakeUp_Lips_%d.png", .startPicture = 0, .offPicture = 1,
              .variable = &LipStick_var, .slot = 6},
     .button = {.picture = "MakeUp_Panel2_LipStick.png", .tag = 5001},
     .handler = &MakeUp::LipStick_Thumb_Panel_Touch,
     .wornBy = [](const MakeUp&) { return Sprites{pCharacter_LipStick}; }},
    {.item = {.name = "Blush",
              .column = {.thumbPicture = "MakeUp_Panel_Blusher_%d.png", .first = 2, .last = 10, .tagBase = 6000,
                         .viewPosition = kLeftColumn, .viewSize = kView, .contentSize = kShort, .thumbScale = k13,
                         .layoutY = 40, .layoutStep = 140, .slideY = 50, .slideStep = 140, .z = kColumnZ},
              .requestVoice = "apply some blush.mp3", .sparkle = "7.sparkle for make powder.mp3",
              .bursts = {{{.plist = kBlush, .at = {255, 530}}, {.plist = kBlush, .at = {484, 530}}}},
              .pulseUp = 0.6f * k13, .pulseRest = k13,
              .wornPicture = "MakeUp_Blush_%d.png", .startPicture = 0, .offPicture = 0,
              .variable = &Blush_var, .slot = 7},
     .button = {.picture = "MakeUp_Panel2_Blusher.png", .tag = 6001},
     .handler = &MakeUp::Blush_Thumb_Panel_Touch,
     .wornBy = [](const MakeUp&) { return Sprites{pCharacter_Blush}; }},
    {.item = {.name = "EarRing",
              .column = {.thumbPicture = "MakeUp_Panel_EarRings_%d.png", .first = 2, .last = 10, .tagBase = 7000,
                         .viewPosition = kLeftColumn, .viewSize = kView, .contentSize = kShort, .thumbScale = 1,
                         .layoutY = 40, .layoutStep = 140, .slideY = 50, .slideStep = 140, .z = kColumnZ},
              .requestVoice = "choose a smart ear rings for me.mp3", .sparkle = "8.sparkle for earring.mp3",
              .bursts = {{{.plist = kBlush, .at = {190, 575}}, {.plist = kBlush, .at = {543, 575}}}},
              .pulseUp = 0.6f * k12, .pulseRest = k12,
              .wornPicture = "MakeUp_EarRings_%d.png", .startPicture = 0, .offPicture = 0,
              .variable = &EarRing_var, .slot = 8},
     .button = {.picture = "Ear-ring-Button.png", .scale = 1.2f, .tag = 7001},
     .handler = &MakeUp::EarRing_Thumb_Panel_Touch,
     .wornBy = [](const MakeUp&) { return Sprites{pCharacter_EarRing}; }},
    // Taking the necklace off says nothing and lets a playing voice finish.
    {.item = {.name = "NeckLess", .required = false,
              .column = {.thumbPicture = "MakeUp_Panel_Neckless_%d.png", .first = 2, .last = 10, .tagBase = 8000,
                         .viewPosition = kLeftColumn, .viewSize = kView, .contentSize = kShort, .thumbScale = 1,
                         .layoutY = 40, .layoutStep = 140, .slideY = 50, .slideStep = 140, .z = kColumnZ},
              .requestVoice = "choose a good neckless for me.mp3", .sparkle = "10.sparkle for neckless.mp3",
              .bursts = {{{.plist = kShocks, .at = {343, 337}}}}, .pulseUp = 0.6f, .pulseRest = 1,
              .wornPicture = "MakeUp_Neckless_%d.png", .startPicture = 0, .offPicture = 0,
              .variable = &Nackless_var, .slot = 2, .quietTakeOff = true, .logBefore = "Nackless_var = %d"},
     .button = {.picture = "MakeUp_Panel2_Neckless.png", .tag = 8001},
     .handler = &MakeUp::NeckLess_Thumb_Panel_Touch,
     .wornBy = [](const MakeUp&) { return Sprites{pCharacter_Nackless}; }},
    {.item = {.name = "HeadOver",
              .column = {.thumbPicture = "MakeUp_Panel_HeadOver_%d.png", .first = 2, .last = 10, .tagBase = 9000,
                         .viewPosition = kLeftColumn, .viewSize = kView, .contentSize = kShort, .thumbScale = 1,
                         .layoutY = 40, .layoutStep = 140, .slideY = 50, .slideStep = 140, .z = kColumnZ},
              .requestVoice = "i need to have some cap.mp3", .sparkle = "9.sparkle for flowercap.mp3",
              .bursts = {{{.plist = kShocks, .at = {270, 900}}}}, .pulseUp = 0.6f, .pulseRest = 1,
              .wornPicture = "MakeUp_Header_%d.png", .startPicture = 0, .offPicture = 1,
              .variable = &HeadOver_var, .slot = 9},
     .button = {.picture = "Tiara-Button.png", .scale = 1.5f, .tag = 9001},
     .handler = &MakeUp::HeadOver_Thumb_Panel_Touch,
     .wornBy = [](const MakeUp&) { return Sprites{pCharacter_HeadOver}; }},
};

// The order the columns are built in: the lenses' last.
const MakeUp::Kind kBuildOrder[] = {MakeUp::Hair,     MakeUp::EyeLiner, MakeUp::EyeLash,      MakeUp::EyeShadow,
                                    MakeUp::LipStick, MakeUp::Blush,    MakeUp::EarRing,      MakeUp::Necklace,
                                    MakeUp::HeadOrnament, MakeUp::EyeLens};

constexpr float kStripIn = 0.51f;
constexpr Rect kStripTouch{10, 10, 768, 275};
constexpr Vec2 kButtonAt{420, 200};
// Marks the hop so that jump can stop just that action and leave others on the button alone.
constexpr int kJumpTag = 0x3a1;

// The chrome's places, as offsets from the window centre.
constexpr Vec2 kMenuOpen{-290, 305}, kSoundOpen{-290, 205}, kNextOpen{-290, 5};
// Every place has x = -290, so the buttons move only up and down. Closed, the menu and sound
// buttons share one spot, while the next button stops at 305, the height the menu button takes
// when open.
constexpr Vec2 kClosed{-290, 425}, kNextClosed{-290, 305};

}  // namespace

MakeUp::MakeUp() : MakeoverLevel(Level::MakeUp, EyeRigValues{0.02f, 10, 630, 300}) {}

// --- building the scene --------------------------------------------------------------------------

void MakeUp::Reset_Level_Values() {
    Expression_Ready = true;
    // A spa level left the pager switched off; the category strip must still turn.
    IsScrollEnable = true;
}

// The order matters: the character comes first because wornBy reads her sprites, the categories
// are added before they are dressed, and the strip and columns follow because they use the
// category data and the side panel's layer.
bool MakeUp::Build_Level() {
    Keep_Handle(pCover, Add_Sprite(this, "MakeUp_I-pad.png", 0, {384, 512}, {1, 1.25f}));
    Start_Expressions();
    buildCharacter();

    // Rows go in by catalogue order because the same k later picks both Category(k) or Column(k)
    // and kCatalogue[k - 1]. Moving a row therefore means moving its Kind value too.
    for (const CategoryRow& c : kCatalogue) Add_Category(c.item, c.wornBy(*this));
    Require_Categories();

    log("EyeGloss_var = %d", EyeGloss_var);
    for (int k = 1; k <= kCategories; ++k) Dress_Category(k);
    Write_Slots();

    // At z 22 the panel lies over the strip (20) and under the thumbnail columns (40). It stays
    // hidden until a column opens.
    Keep_Handle(pItem_Panel_Right, Add_Sprite(this, "Side-panel.png", 22, {700, 600}));
    pItem_Panel_Right->setVisible(false);
    buildCategoryStrip();
    Create_All_Scrollview();
    return true;
}

// Depth decides what shows. In her layer the eye whites (3) and eyeballs (4) lie behind the face
// (5) and are seen through its openings, with hair (11) and head ornament (16) in front. Make-up
// is a child of the face and is drawn with it, so the earrings' z of 20 ranks them only among the
// face's children and the hair still covers them. The drawer panel sits beside her layer at z 2
// against 0, so it hides her lower part whatever the depths inside.
void MakeUp::buildCharacter() {
    Keep_Handle(pPanel, Add_Sprite(this, "Panel.png", 2, {370, 138}));
    Character_Layer = Layer::create();
    Character_Layer->setPosition(0, 0);
    addChild(Character_Layer, 0);
    Layer* cl = Character_Layer;
    Sprite* body = Add_Sprite(cl, "MakeUp_Body.png", 1, {385, 192});
    Keep_Handle(pCharacter_Body, body);
    Keep_Handle(pCharacter_Cloth, Add_Sprite(body, "MakeUp_Cloth.png", 1, {360, 262}));
    Keep_Handle(pCharacter_Eye_Liner, Add_Sprite(cl, "MakeUp_Eye-Liner.png", 6, {377, 678}));
    Sprite* face = Add_Sprite(cl, "char1_face.png", 5, {372, 696});
    Keep_Handle(pCharacter_Face, face);
    Eye_White_Right = Add_Sprite(cl, "char1_eyeback_R.png", 3, {473, 677});
    Eye_White_Left = Add_Sprite(cl, "char1_eyeback_L.png", 3, {280, 678});
    Set_Eyes(Add_Sprite(cl, "Char_Eyes_1.png", 4, {284, 681}), Add_Sprite(cl, "Char_Eyes_1.png", 4, {473, 681}));
    Keep_Handle(pCharacter_Hair, Add_Sprite(cl, "MakeUp_Hair_2.png", 11, {380, 592}));
    // From here the positions of face and body children are measured from their parent's corner,
    // not from the layer, so the items follow if the face or body moves.
    Keep_Handle(pCharacter_EyeGloss, Add_Sprite(face, "MakeUp_EyeShadow_1.png", 2, {230, 280}));
    Keep_Handle(pCharacter_EyeLiner, Add_Sprite(face, "MakeUp_EyeLiner_1.png", 3, {225, 280}));
    Keep_Handle(pCharacter_EyeLash, Add_Sprite(face, "MakeUp_EyeLash_1.png", 4, {230, 284}));
    Keep_Handle(pCharacter_LipStick, Add_Sprite(face, "MakeUp_Lips_1.png", 10, {222, 110}));
    Keep_Handle(pCharacter_Blush, Add_Sprite(face, "MakeUp_Blush_1.png", 5, {220, 120}));
    Keep_Handle(pCharacter_EarRing, Add_Sprite(face, "MakeUp_EarRings_1.png", 20, {255, 110}));
    Keep_Handle(pCharacter_Nackless, Add_Sprite(body, "MakeUp_Neckless_1.png", 7, {355, 310}));
    Keep_Handle(pCharacter_HeadOver, Add_Sprite(cl, "MakeUp_Header_1.png", 16, {324, 874}));
}

void MakeUp::buildCategoryStrip() {
    std::vector<Node*> pages;
    for (int k = 1; k <= kCategories; ++k) {
        const CategoryButton& b = kCatalogue[k - 1].button;
        MenuItemImage* button = MenuItemImage::create(b.picture, b.picture, [this](Ref* item) { Thumb_Panel_Touch(item); });
        button->setScale(b.scale);
        button->setTag(b.tag);
        Category_Button[static_cast<size_t>(k)] = button;
        // Recorded before any hop can shift the button, as jump takes this as its landing place.
        // It is a position inside the menu; the place on the page comes from kButtonAt.
        _buttonHome[static_cast<size_t>(k)] = button->getPosition();
        Layer* page = Layer::create();
        Menu* menu = Menu::create(button);
        menu->setPosition(kButtonAt);
        page->addChild(menu, 21);
        Category_Page[static_cast<size_t>(k)] = page;
        // Page index k - 1 holds category k, one button to a page.
        pages.push_back(page);
    }
    Category_Pager = ScrollLayer::create(pages, 0, kStripTouch);
    addChild(Category_Pager, 20);
    // The strip slides in from the left and stops on the hair page.
    Category_Pager->setPosition(-7680, 0);
    // The strip waits 0.51 s off to the left, then covers the 7680 in one second, so it comes to
    // rest about 1.5 s after the sequence starts.
    Category_Pager->runAction(Sequence::create(DelayTime::create(kStripIn), MoveTo::create(1.0f, Vec2(0, 0))));
    Category_Pager->SetTouchOff(true);
}

// Her lids over the face's eye openings, under the lipstick; her smile inside her lips.
FaceRig MakeUp::Face_Rig() {
    // Depths are those among the face's children: 6 puts the lids over eye shadow (2), liner (3),
    // lashes (4) and blush (5) but under the lips (10), and 11 puts the smile just over the lips.
    // Changing a z in buildCharacter means checking these two. The face sprite must already exist
    // here.
    return Makeover_Face("react_makeup", {pCharacter_Face, 6, {230, 280}}, {pCharacter_Face, 11, {230, 110}}, {560, 940});
}

// The list sets only the order of creation; columns are still looked up by Kind. Each category has
// to be in it, as Thumb_Panel_Touch may ask for any of them.
void MakeUp::Create_All_Scrollview() { Create_Columns({std::begin(kBuildOrder), std::end(kBuildOrder)}); }

void MakeUp::Start_Level_Timers() {
    // Completion is polled, so it can be noticed up to a second after the tap that brings it
    // about.
    schedule([this](float) { tools_complete(); }, "tools_complete", 1.0f);
}

// --- the category buttons --------------------------------------------------------------------------

void MakeUp::jump(int k) {
    // Back to where it stands, so taps in quick succession never leave it up in the air.
    MenuItemImage* button = Category_Button[static_cast<size_t>(k)];
    button->stopActionByTag(kJumpTag);
    // Three hops of height 20 within one second, ending exactly at the recorded home even if the
    // last hop was stopped halfway.
    Action* hop = JumpTo::create(1.0f, _buttonHome[static_cast<size_t>(k)], 20, 3);
    hop->setTag(kJumpTag);
    button->runAction(hop);
}

void MakeUp::Thumb_Panel_Touch(Ref* item) {
    log("makeup crash...1");
    // The category is found by comparing pointers, not by tag. A sender that is no strip button
    // leaves k at 11 and is ignored before any sound plays.
    int k = 1;
    while (k <= kCategories && Category_Button[static_cast<size_t>(k)] != item) ++k;
    if (k > kCategories) return;
    if (k == Hair) log("makeup crash...2");
    // Cuts off the previous request so that voices don't overlap. It has to come before the tap
    // sound and the new request, or it would silence them as well.
    VelSound::stopAllEffects();
    VelSound::playEffect("tap.mp3");
    // The state is read before Hide_All_Panel runs. Afterwards the column would always look
    // closed, and a second tap would reopen it instead of closing it.
    if (Column(k).Is_Open()) {
        jump(k);
        Hide_All_Panel();
        pItem_Panel_Right->setVisible(false);
        return;
    }
    VelSound::playEffect(Category(k).requestVoice);
    jump(k);
    // Closing comes before opening, since the other way round the column just opened would be
    // hidden again. The side panel is shared by the columns, so it is simply shown anew.
    Hide_All_Panel();
    pItem_Panel_Right->setVisible(true);
    Column(k).Open();
    if (k == Hair) log("makeup crash...3");
}

// --- the thumbnails ------------------------------------------------------------------------------

void MakeUp::Thumb_Tapped(int k, Ref* thumbnail) { std::invoke(kCatalogue[k - 1].handler, this, thumbnail); }

// Each handler adds nothing but its Kind, which must match its catalogue row. Thumb_Tapped(1, t)
// calls kCatalogue[0].handler, which ends in Apply_Item(Hair, t); a mismatch would put the item on
// under another category.
void MakeUp::Hair_Thumb_Panel_Touch(Ref* item) { Apply_Item(Hair, item); }
void MakeUp::EyeLence_Thumb_Panel_Touch(Ref* item) { Apply_Item(EyeLens, item); }
void MakeUp::EyeLiner_Thumb_Panel_Touch(Ref* item) { Apply_Item(EyeLiner, item); }
void MakeUp::EyeLash_Thumb_Panel_Touch(Ref* item) { Apply_Item(EyeLash, item); }
// The row named EyeGloss and the Kind called EyeShadow are the same category, number 5.
void MakeUp::EyeGloss_Thumb_Panel_Touch(Ref* item) { Apply_Item(EyeShadow, item); }
void MakeUp::LipStick_Thumb_Panel_Touch(Ref* item) { Apply_Item(LipStick, item); }
void MakeUp::Blush_Thumb_Panel_Touch(Ref* item) { Apply_Item(Blush, item); }
void MakeUp::EarRing_Thumb_Panel_Touch(Ref* item) { Apply_Item(EarRing, item); }
void MakeUp::NeckLess_Thumb_Panel_Touch(Ref* item) { Apply_Item(Necklace, item); }
void MakeUp::HeadOver_Thumb_Panel_Touch(Ref* item) { Apply_Item(HeadOrnament, item); }

// --- completion and the chrome -----------------------------------------------------------------------

void MakeUp::tools_complete() {
    log("tools complete method called");
    // The necklace row has .required = false, so it never holds this up; until the others are
    // done, each tick ends here.
    if (!All_Tools_Done()) return;
    Schedule_End_Menu();
    log("setting action called after all tools complete");
    Lift_Progress();
}

void MakeUp::onTouchesBegan(const std::vector<Touch*>& touches) {
    MakeoverLevel::onTouchesBegan(touches);
    // Turns the point the base class handled into this layer's coordinates. With no touches there
    // is no new point, and converting would shift an already converted one again.
    if (!touches.empty()) Touch_Point = convertToNodeSpace(Touch_Point);
}

// Acts as a toggle: state 1 opens the buttons and leaves 2, any other state closes them and leaves
// 1. Passing false marks the move as not coming from the settings button.
void MakeUp::Setting_actions() { moveMenu(Setting_State == 1, false); }

void MakeUp::moveMenu(bool open, bool byButton) {
    Setting_State = open ? 2 : 1;
    // Ends slides still under way, and a menu pulse if one is running on the button, so that two
    // actions never pull one button to different places.
    for (Node* n : {static_cast<Node*>(Sound_Button), static_cast<Node*>(Menu_Button), static_cast<Node*>(Next_Button)})
        n->stopAllActions();
    if (open) {
        Slide(Menu_Button, 0.1f, kMenuOpen, 1.1f, true);
        Slide(Sound_Button, 0.2f, kSoundOpen, 1.1f, true);
        Slide(Next_Button, 0.3f, kNextOpen, byButton ? 1.0f : 1.05f, true);
        for (MenuItem* i : {Sound_Button, Menu_Button, Next_Button}) i->setVisible(true);
        if (byButton) {
            Reenable_After_Toggle(true);
        } else {
            // The end of the level: everything at once, and the menu button keeps calling.
            for (MenuItem* i : {Sound_Button, Menu_Button, Next_Button}) i->setEnabled(true);
            Start_Menu_Pulse();
        }
        return;
    }
    Slide(Menu_Button, 0.1f, kClosed, 1.0f, false);
    Slide(Sound_Button, 0.2f, kClosed, 1.0f, false);
    Slide(Next_Button, 0.3f, kNextClosed, 1.0f, false);
    // Sound and menu stop responding at once, while still sliding. The next button is left out, so
    // closing the chrome does not block the way to the dress-up level.
    Sound_Button->setEnabled(false);
    Menu_Button->setEnabled(false);
    if (byButton) Reenable_After_Toggle(false);
}

void MakeUp::Settings(Ref* sender) {
    auto* item = static_cast<MenuItem*>(sender);
    // The sender must be a MenuItem, as the cast is unchecked. Next_Button is another name for
    // Extra_Button, so its taps arrive as kExtraTag; tags not handled here go to the shared
    // chrome.
    switch (item->getTag()) {
        case kSettingTag:
            VelSound::playEffect("Other button.mp3");
            moveMenu(Setting_State == 1, true);
            break;
        case kSoundTag:
            VelSound::playEffect("Other button.mp3");
            Switch_Music(0.6f);
            VelSound::playEffect("Other button.mp3");
            break;
        case kExtraTag: goToDressUp(); break;
        default: LevelChrome::Settings(sender); break;
    }
}

void MakeUp::goToDressUp() {
    if (Director::getInstance().hasPendingScene()) return;  // already leaving this frame
    // Silence first, click second: the reverse order would cut off the click too.
    VelSound::stopAllEffects();
    VelSound::playEffect("Other button.mp3");
    Screens::goTo(Screen::DressUp);
}

// --- the idle guide ----------------------------------------------------------------------------------

GuideStep MakeUp::Next_Step() { return Makeover_Guide_Step(*this, Category_Button, Category_Pager); }
// Leaves out what the drawer hides. Her body is centred at y 192, below the limit of 269, so
// without the limit the figure would take in parts nobody can see.
std::vector<Rect> MakeUp::Her_Figure() const { return Boxes_Above({Character_Layer}, kDrawerTop); }
