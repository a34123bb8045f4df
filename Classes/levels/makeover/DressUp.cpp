/*
 * Runs a dress-up scene from one table: each row of kCatalogue holds a category's thumbnails,
 * voice, particle bursts, worn picture, choice variable, button and tap handler. Build_Level
 * builds the figure, registers the rows, dresses her from the global choice variables and then
 * adds the buttons and closed columns. A tap on a category button goes through Thumb_Panel_Touch,
 * which opens or closes that column; a thumbnail tap goes through Thumb_Tapped to the row's
 * handler and on to Apply_Item. Categories count from 1, so category k sits at kCatalogue[k - 1].
 * moveMenu and Settings slide and serve the chrome buttons.
 */
#include "levels/makeover/DressUp.h"

#include <functional>

#include "levels/makeover/MakeoverGuide.h"
#include "shared/GameState.h"
#include "shared/Screens.h"
#include "shared/VelSound.h"
#include "widgets/MenuTouchDown.h"

using namespace engine;

namespace {

constexpr float k13 = 1 / 1.3f, k12 = 1 / 1.2f, k17 = 1 / 1.7f;
constexpr Vec2 kColumnAt{650, 180};
constexpr Size kView{120, 745}, kNarrowView{60, 745};
// The heights go with each row's picture count and slide step. Nine pictures from 60 in steps of
// 150 reach 60 + 8 * 150 = 1260, under 1300; the eight skirts reach 1110, under 1160; the eight
// hair styles from 70 in steps of 170 reach 1260, under 1350. A row that gains a picture needs a
// taller content.
constexpr Size kHairContent{110, 1350}, kContent{110, 1300}, kSkirtContent{110, 1160};
constexpr int kHairColumnZ = 40, kColumnZ = 21;

constexpr const char* kBlush = "blushparticle.plist";
constexpr const char* kSparkles = "Dressup_Particle.plist";

using Sprites = std::vector<Sprite*>;

// One category of the wardrobe: what its column holds and a tap does, its button down the left
// edge, its thumbnail handler and who wears it.
struct CategoryButton {
    const char* picture;
    int tag;  // the same numbers as some hair thumbnails: buttons are told apart by identity
    float y;
};
// Rows must stay in the order of DressUp::Kind: buttons and handlers are looked up as kCatalogue[k
// - 1], so a swapped pair would put one category's button on another's column.
struct CategoryRow {
    ItemCategory item;
    CategoryButton button;
    // Called by Thumb_Tapped with the tapped thumbnail. The handler names its kind itself, so it
    // has to match the row it stands in.
    void (DressUp::*handler)(Ref*);
    // A function, not a stored sprite, because the table is set up before buildCharacter creates
    // her sprites; Build_Level calls it afterwards.
    Sprites (*wornBy)(const DressUp&);
};

// The six categories, in category order (DressUp::Kind). Every category but the hair speaks only
// with the music on, and never on a take-off.
const CategoryRow kCatalogue[DressUp::kCategories] = {
    {.item = {.name = "Hair",
              .column = {.thumbPicture = "DressUp_Panel_Hair_%d.png", .first = 3, .last = 10, .tagBase = 1000,
                         .viewPosition = kColumnAt, .viewSize = kView, .contentSize = kHairContent, .thumbScale = k13,
                         .layoutY = 40, .layoutStep = 140, .slideY = 70, .slideStep = 170, .z = kHairColumnZ},
              .requestVoice = "let me have a great hair style.mp3", .sparkle = "sparkle 1.mp3",
              .bursts = {{{.plist = "dressuphairparticle.plist", .at = {350, 960}}}},
              .pulseUp = 0.6f, .pulseRest = 0.8f,
              .wornPicture = "DressUp_Hair_%d.png", .startPicture = 2, .offPicture = 2,
              .variable = &Hair_var, .slot = 1},
     .button = {.picture = "10_0005_Hair-Button.png", .tag = 1001, .y = 817},
     .handler = &DressUp::Hair_Thumb_Panel_Touch,
     .wornBy = [](const DressUp&) { return Sprites{pCharacter_Hair}; }},
    {.item = {.name = "NeckLess",
              .column = {.thumbPicture = "DressUp_Panel_Neckless_%d.png", .first = 2, .last = 10, .tagBase = 2000,
                         .viewPosition = kColumnAt, .viewSize = kView, .contentSize = kContent, .thumbScale = 1,
                         .layoutY = 40, .layoutStep = 140, .slideY = 60, .slideStep = 150, .z = kColumnZ},
              .requestVoice = "choose a neckless for me.mp3", .sparkle = "sparkle 2.mp3",
              .bursts = {{{.plist = kBlush, .at = {380, 790}}}}, .pulseUp = 0.6f, .pulseRest = 1,
              .wornPicture = "DressUp_Neckless_%d.png", .startPicture = 0, .offPicture = 0,
              .variable = &Nackless_var, .slot = 2, .quietTakeOff = true, .speaksOnlyWithMusic = true},
     .button = {.picture = "10_0004_Neck-less-Button.png", .tag = 1002, .y = 685},
     .handler = &DressUp::NeckLess_Thumb_Panel_Touch,
     .wornBy = [](const DressUp&) { return Sprites{pCharacter_Nackless}; }},
    {.item = {.name = "Dress",
              .column = {.thumbPicture = "DressUp_Panel_Dress_%d.png", .first = 2, .last = 10, .tagBase = 3000,
                         .viewPosition = kColumnAt, .viewSize = kView, .contentSize = kContent, .thumbScale = 1,
                         .layoutY = 40, .layoutStep = 140, .slideY = 60, .slideStep = 150, .z = kColumnZ},
              .requestVoice = "pick a smart dress for me.mp3", .sparkle = "sparkle 3.mp3",
              .bursts = {{{.plist = kSparkles, .at = {390, 770}}, {.plist = kSparkles, .at = {390, 590}}}},
              .pulseUp = 0.6f, .pulseRest = 1,
              .wornPicture = "DressUp_Dress_%d.png", .startPicture = 1, .offPicture = 1,
              .variable = &Dress_var, .slot = 3, .quietTakeOff = true, .speaksOnlyWithMusic = true},
     .button = {.picture = "10_0003_Dress-Button.png", .tag = 1003, .y = 555},
     .handler = &DressUp::Dress_Thumb_Panel_Touch,
     .wornBy = [](const DressUp&) { return Sprites{pCharacter_Dress}; }},
    {.item = {.name = "Bracelet",
              .column = {.thumbPicture = "DressUp_Panel_Bracelet_%d.png", .first = 2, .last = 10, .tagBase = 4000,
                         .viewPosition = kColumnAt, .viewSize = kNarrowView, .contentSize = kContent, .thumbScale = 1,
                         .layoutY = 150, .layoutStep = 120, .slideY = 60, .slideStep = 150, .z = kColumnZ},
              .requestVoice = "choose a brasclete for me.mp3", .sparkle = "sparkle 4.mp3",
              .bursts = {{{.plist = kBlush, .at = {320, 630}}}}, .pulseUp = 0.6f, .pulseRest = 1,
              .wornPicture = "DressUp_Bracelet_%d.png", .startPicture = 0, .offPicture = 0,
              .variable = &Bracelet_var, .slot = 4, .quietTakeOff = true, .speaksOnlyWithMusic = true},
     .button = {.picture = "10_0002_Bracelet-Button.png", .tag = 1004, .y = 425},
     .handler = &DressUp::Bracelet_Thumb_Panel_Touch,
     .wornBy = [](const DressUp&) { return Sprites{pCharacter_Bracelet}; }},
    {.item = {.name = "Skirt",
              .column = {.thumbPicture = "DressUp_Panel_Skirt_%d.png", .first = 2, .last = 9, .tagBase = 5000,
                         .viewPosition = kColumnAt, .viewSize = kView, .contentSize = kSkirtContent, .thumbScale = k12,
                         .layoutY = 150, .layoutStep = 120, .slideY = 60, .slideStep = 150, .z = kColumnZ},
              .requestVoice = "i need to wear some stockings.mp3", .sparkle = "sparkle 5.mp3",
              .bursts = {{{.plist = kSparkles, .at = {400, 500}}}}, .pulseUp = 0.6f, .pulseRest = 1,
              .wornPicture = "DressUp_Skirt_%d.png", .startPicture = 1, .offPicture = 1,
              .variable = &Skirt_var, .slot = 5, .quietTakeOff = true, .speaksOnlyWithMusic = true},
     .button = {.picture = "10_0001_Skirt-Button.png", .tag = 1005, .y = 295},
     .handler = &DressUp::Skirt_Thumb_Panel_Touch,
     .wornBy = [](const DressUp&) { return Sprites{pCharacter_Skirt}; }},
    {.item = {.name = "Shoes",
              .column = {.thumbPicture = "DressUp_Panel_Shoes_%d.png", .first = 2, .last = 10, .tagBase = 6000,
                         .viewPosition = kColumnAt, .viewSize = kView, .contentSize = kContent, .thumbScale = k17,
                         .layoutY = 150, .layoutStep = 120, .slideY = 60, .slideStep = 150, .z = kColumnZ},
              .requestVoice = "can i have a nice foot wear.mp3", .sparkle = "sparkle 6.mp3",
              .bursts = {{{.plist = kSparkles, .at = {400, 200}}}}, .pulseUp = 0.3f, .pulseRest = k17,
              .wornPicture = "DressUp_Shoes_%d.png", .startPicture = 1, .offPicture = 1,
              .variable = &Shoes_var, .slot = 6, .quietTakeOff = true, .speaksOnlyWithMusic = true},
     .button = {.picture = "10_0000_Shoes-Button.png", .tag = 1006, .y = 165},
     .handler = &DressUp::Shoes_Thumb_Panel_Touch,
     .wornBy = [](const DressUp&) { return Sprites{pCharacter_Shoes}; }},
};
constexpr float kButtonX = 100;
constexpr int kButtonZ = 3;
constexpr int kPulseTag = 0x3a2;

// The make-up carried over from the make-up table, in this level's own pictures.
struct CarriedLayer {
    int* variable;
    // Address of the global handle, read when dressMakeUp runs; the sprite itself does not exist
    // yet when the table is set up.
    Sprite** wearer;
    const char* picture;
    int whenNone = 0;  // picture shown while nothing was chosen (0: hidden)
};
// Lashes and lips fall back to picture 1 when nothing was chosen; the other layers are then
// hidden. Lenses and the head ornament have rules of their own in dressMakeUp.
const CarriedLayer kCarried[] = {
    {.variable = &Blush_var, .wearer = &pCharacter_Blush, .picture = "DressUp_Blush_%d.png"},
    {.variable = &EarRing_var, .wearer = &pCharacter_EarRing, .picture = "DressUp_EarRings_%d.png"},
    {.variable = &EyeGloss_var, .wearer = &pCharacter_EyeGloss, .picture = "DressUp_EyeShadow_%d.png"},
    {.variable = &EyeLash_var, .wearer = &pCharacter_EyeLash, .picture = "DressUp_EyeLash_%d.png", .whenNone = 1},
    {.variable = &LipStick_var, .wearer = &pCharacter_LipStick, .picture = "DressUp_Lips_%d.png", .whenNone = 1},
    {.variable = &EyeLiner_var, .wearer = &pCharacter_EyeLiner, .picture = "DressUp_EyeLiner_%d.png"},
};
// The make-up table's last head ornament has no picture of its own here.
constexpr int kLastMakeUpHeadOver = 10;

// The hair column also opens from a touch in the screen's bottom-left corner; its thumbnails
// then fly to these places.
constexpr float kCornerSlideY = 100, kCornerSlideStep = 160;

// The chrome's places, as offsets from the window centre.
constexpr Vec2 kClosed{-290, 425}, kPreviousClosed{-160, 425};
// Open places lie 100 apart: -180, -80, then 20 for the previous button. At the end of the level
// that one goes to 120 instead, one step further.
constexpr Vec2 kMenuOpen{-180, 425}, kSoundOpen{-80, 425};
constexpr Vec2 kPreviousOpenAtEnd{120, 425}, kPreviousOpenByButton{20, 425};
constexpr const char* kButtonSound = "Other button.mp3";

}  // namespace

DressUp::DressUp() : MakeoverLevel(Level::DressUp, EyeRigValues{0.002f, 3}) {}

// --- building the scene --------------------------------------------------------------------------

void DressUp::Reset_Level_Values() { Expression_Ready = true; }

// The order matters. buildCharacter has to fill the sprite handles before wornBy reads them, and
// the categories must be registered before dressClothes and the columns use them. The columns are
// closed last, so the level starts with no column and no side panel showing.
bool DressUp::Build_Level() {
    Start_Expressions();
    buildCharacter();

    for (const CategoryRow& c : kCatalogue) Add_Category(c.item, c.wornBy(*this));
    Require_Categories();

    log("DressUp_Eyes = %d", EyeLense_var);
    dressMakeUp();
    dressClothes();

    Side_Panel = Add_Sprite(this, "DressUp_Panel.png", 20, {685, 555});
    Side_Panel->setVisible(false);
    buildCategoryButtons();
    Create_All_Scrollview();
    Hide_All_Panel();
    return true;
}

// The z-orders count only among siblings. The dress has 6, but inside the body, which is 1 on the
// layer, so the face at 2 and the hand at 6 are still drawn over it. The numbered clothes and
// make-up pictures loaded here are only first values; dressMakeUp and dressClothes choose again
// from the global variables.
void DressUp::buildCharacter() {
    Keep_Handle(pCover, Add_Sprite(this, "I-pad.png", 0, {384, 512}, {1, 1.25f}));
    Character_Layer = Layer::create();
    Character_Layer->setPosition(0, 0);
    addChild(Character_Layer, 0);
    Layer* cl = Character_Layer;
    Sprite* body = Add_Sprite(cl, "DressUp_Body.png", 1, {380, 490});
    Keep_Handle(pCharacter_Body, body);
    Sprite* face = Add_Sprite(cl, "DressUp_Face.png", 2, {377, 902});
    Keep_Handle(pCharacter_Face, face);
    Hand = Add_Sprite(cl, "DressUp_HAND.png", 6, {314, 661});
    Keep_Handle(pCharacter_Eye_Liner, Add_Sprite(face, "DressUp_Eye-Liner.png", 1, {55, 67}));
    Sprite* right = Add_Sprite(face, "DressUp_Eyes_10.png", 4, {79, 67});
    Sprite* left = Add_Sprite(face, "DressUp_Eyes_10.png", 4, {31, 66});
    Set_Eyes(left, right);
    Keep_Handle(pCharacter_Blush, Add_Sprite(face, "DressUp_Blush_1.png", 2, {54, 30}));
    Keep_Handle(pCharacter_EarRing, Add_Sprite(face, "DressUp_EarRings_1.png", 3, {65, 25}));
    Keep_Handle(pCharacter_EyeGloss, Add_Sprite(face, "DressUp_EyeShadow_1.png", 2, {55, 70}));
    Keep_Handle(pCharacter_EyeLash, Add_Sprite(face, "DressUp_EyeLash_1.png", 3, {55, 70}));
    Keep_Handle(pCharacter_LipStick, Add_Sprite(face, "DressUp_Lips_1.png", 2, {55, 28}));
    Keep_Handle(pCharacter_EyeLiner, Add_Sprite(face, "DressUp_EyeLiner_1.png", 2, {55, 70}));
    Sprite* hair = Add_Sprite(cl, "DressUp_Hair_2.png", 6, {380, 875});
    Keep_Handle(pCharacter_Hair, hair);
    Keep_Handle(pCharacter_Nackless, Add_Sprite(body, "DressUp_Neckless_1.png", 7, {125, 660}));
    // The dress is drawn over the skirt.
    Keep_Handle(pCharacter_Dress, Add_Sprite(body, "DressUp_Dress_5.png", 6, {146, 507}));
    Keep_Handle(pCharacter_Shoes, Add_Sprite(body, "DressUp_Shoes_1.png", 6, {125, 160}));
    // Placed in the hand's coordinates, so it moves with the hand and is drawn over the dress
    // along with it.
    Keep_Handle(pCharacter_Bracelet, Add_Sprite(Hand, "DressUp_Bracelet_1.png", 7, {60, 20}));
    Keep_Handle(pCharacter_Skirt, Add_Sprite(body, "DressUp_Skirt_1.png", 4, {142, 331}));
    // A child of the hair: hiding, moving or scaling the hair takes the ornament with it.
    Keep_Handle(pCharacter_HeadOver, Add_Sprite(hair, "DressUp_HeadOver_1.png", 66, {60, 220}));
}

// Her lids over the eye balls, her smile inside her lips.
FaceRig DressUp::Face_Rig() {
    // z 5 puts both sets of pictures over the eye balls at 4 and the lips at 2. They hang on the
    // face and use its coordinates, so buildCharacter must have run first.
    return Makeover_Face("react_dressup", {pCharacter_Face, 5, {55, 67}}, {pCharacter_Face, 5, {55, 24}}, {470, 960});
}

void DressUp::dressMakeUp() {
    int lens = EyeLense_var > 0 ? EyeLense_var : 1;
    Show_Picture({Eye_Ball_Left, Eye_Ball_Right}, "DressUp_Eyes_%d.png", lens);
    // A positive variable is the picture number itself. LipStick_var 0 shows lips 1 through
    // whenNone, Blush_var 0 gives 0 and hides the blush, and a 4 in either shows picture 4.
    for (const CarriedLayer& c : kCarried)
        Show_Picture({*c.wearer}, c.picture, *c.variable > 0 ? *c.variable : c.whenNone);
    // 10 becomes 1, 1 to 9 keep their number, and 0 passes through as nothing worn.
    int ornament = HeadOver_var == kLastMakeUpHeadOver ? 1 : HeadOver_var;
    Show_Picture({pCharacter_HeadOver}, "DressUp_HeadOver_%d.png", ornament);
}

void DressUp::dressClothes() {
    log("Hair_var = %d", Hair_var);
    log("Nackless_var = %d", Nackless_var);
    for (int k = 1; k <= kCategories; ++k) Dress_Category(k);
    log("HeadOver_var = %d", HeadOver_var);
    Write_Slots();
}

void DressUp::buildCategoryButtons() {
    for (int k = 1; k <= kCategories; ++k) {
        const CategoryButton& b = kCatalogue[k - 1].button;
        auto open = [this](Ref* item) { Thumb_Panel_Touch(item); };
        MenuItemImage* button = MenuItemImage::create(b.picture, b.picture, open);
        button->setTag(b.tag);
        Category_Button[static_cast<size_t>(k)] = button;
        // Each button gets a menu of its own, and the menu, not the button, carries the place. The
        // button therefore stays at its menu's origin, which is what the corner touch in
        // onTouchesBegan relies on.
        MenuTouchDown* menu = MenuTouchDown::create(button);
        menu->setPosition(kButtonX, b.y);
        addChild(menu, kButtonZ);
    }
}

void DressUp::Create_All_Scrollview() { Create_Columns({Hair, Necklace, Dress, Bracelet, Skirt, Shoes}); }

// --- the category buttons --------------------------------------------------------------------------

void DressUp::pulse(int k) {
    MenuItemImage* button = Category_Button[static_cast<size_t>(k)];
    // A quick second tap restarts the pulse instead of running two at once. The new one ends at
    // scale 1 whatever size the cut-off pulse had left.
    button->stopActionByTag(kPulseTag);
    Action* p = Sequence::create(ScaleTo::create(0.1f, 0.9f), ScaleTo::create(0.1f, 1.0f));
    p->setTag(kPulseTag);
    button->runAction(p);
}

void DressUp::Thumb_Panel_Touch(Ref* item) {
    // Compares pointers, not tags. If nothing matches, k ends at kCategories + 1 and the tap is
    // dropped before any sound plays.
    int k = 1;
    while (k <= kCategories && Category_Button[static_cast<size_t>(k)] != item) ++k;
    if (k > kCategories) return;
    ItemColumn& column = Column(k);
    // Silence first, then the tap: the other way round would cut the tap off. This also stops the
    // last category's request before a new one speaks.
    VelSound::stopAllEffects();
    VelSound::playEffect("tap.mp3");
    // Has to be asked before Hide_All_Panel runs; otherwise the tapped column would look closed
    // and a second tap would reopen it.
    if (column.Is_Open()) {
        pulse(k);
        Hide_All_Panel();
        Side_Panel->setVisible(false);
        column.Item_View->setContentOffset(Vec2(0, 0));
        return;
    }
    VelSound::playEffect(Category(k).requestVoice);
    pulse(k);
    // Closes whichever column was open, so that only the tapped one shows. Side_Panel is switched
    // separately, here and wherever else a column is opened or closed by touch.
    Hide_All_Panel();
    Side_Panel->setVisible(true);
    column.Open();
}

void DressUp::onTouchesBegan(const std::vector<Touch*>& touches) {
    MakeoverLevel::onTouchesBegan(touches);
    if (touches.empty()) return;
    // The hair button's box as the button reports it, in its own menu's coordinates: a box round
    // the window origin. A touch there opens the hair column, quietly.
    if (!Category_Button[Hair]->boundingBox().containsPoint(Touch_Point)) return;
    Hide_All_Panel();
    Side_Panel->setVisible(true);
    // Uses its own start and step, 100 and 160, in place of the hair row's slideY 70 and slideStep
    // 170.
    Column(Hair).Open(kCornerSlideY, kCornerSlideStep);
}

// --- the thumbnails ------------------------------------------------------------------------------

void DressUp::Thumb_Tapped(int k, Ref* thumbnail) { std::invoke(kCatalogue[k - 1].handler, this, thumbnail); }

void DressUp::Hair_Thumb_Panel_Touch(Ref* item) { Apply_Item(Hair, item); }
void DressUp::NeckLess_Thumb_Panel_Touch(Ref* item) { Apply_Item(Necklace, item); }
void DressUp::Dress_Thumb_Panel_Touch(Ref* item) { Apply_Item(Dress, item); }
void DressUp::Bracelet_Thumb_Panel_Touch(Ref* item) { Apply_Item(Bracelet, item); }
void DressUp::Skirt_Thumb_Panel_Touch(Ref* item) { Apply_Item(Skirt, item); }
void DressUp::Shoes_Thumb_Panel_Touch(Ref* item) { Apply_Item(Shoes, item); }

// --- the chrome ------------------------------------------------------------------------------------

void DressUp::Setting_actions() { moveMenu(Setting_State == 1, false); }

// Setting_State is 1 while closed and 2 while open, and changes at once, before the slides finish.
// byButton tells a press of the settings button from a call through Setting_actions, which uses
// other places and, on opening, enables the buttons directly instead of through
// Reenable_After_Toggle.
void DressUp::moveMenu(bool open, bool byButton) {
    Setting_State = open ? 2 : 1;
    MenuItemImage* items[] = {Sound_Button, Menu_Button, Previous_Button};
    for (MenuItemImage* i : items) i->stopAllActions();
    if (open) {
        // Along the top edge, to the right.
        Slide(Menu_Button, 0.1f, kMenuOpen, 1.0f, true);
        Slide(Sound_Button, 0.2f, kSoundOpen, 1.0f, true);
        Slide(Previous_Button, 0.3f, byButton ? kPreviousOpenByButton : kPreviousOpenAtEnd, 1.0f, true);
        for (MenuItemImage* i : items) i->setVisible(true);
        Previous_Button->setEnabled(true);
        if (byButton) {
            Reenable_After_Toggle(true);
        } else {
            // The end of the level: everything at once, and the menu button keeps calling.
            Sound_Button->setEnabled(true);
            Menu_Button->setEnabled(true);
            Start_Menu_Pulse();
        }
        return;
    }
    Slide(Menu_Button, 0.1f, kClosed, 1.0f, false);
    Slide(Sound_Button, 0.2f, kClosed, 1.0f, false);
    // By the button, the previous button stops at -160, clear of the other two at -290, and unlike
    // them it is not disabled below. Otherwise all three go to the same place.
    Slide(Previous_Button, 0.3f, byButton ? kPreviousClosed : kClosed, byButton ? 1.2f : 1.0f, false);
    Sound_Button->setEnabled(false);
    Menu_Button->setEnabled(false);
    if (byButton) Reenable_After_Toggle(false);
}

void DressUp::Settings(Ref* sender) {
    // Whatever was pressed, the chrome stops moving (and the end-of-level pulse with it).
    for (MenuItemImage* i : {Setting_Button, Sound_Button, Menu_Button, Previous_Button}) i->stopAllActions();
    // The sender must be a MenuItem, since the cast is unchecked and the tag decides what happens.
    auto* item = static_cast<MenuItem*>(sender);
    switch (item->getTag()) {
        case kSettingTag:
            VelSound::playEffect(kButtonSound);
            moveMenu(Setting_State == 1, true);
            break;
        case kSoundTag:
            Wobble(Sound_Button);
            Switch_Music(0.2f);
            VelSound::playEffect(kButtonSound);
            break;
        case kExtraTag: goBackToMakeUp(); break;
        default: LevelChrome::Settings(sender); break;
    }
}

void DressUp::goBackToMakeUp() {
    // Keeps a second press in the same frame from asking for the scene change again.
    if (Director::getInstance().hasPendingScene()) return;  // already leaving this frame
    VelSound::stopAllEffects();
    VelSound::playEffect(kButtonSound);
    Wobble(Previous_Button);
    Screens::goTo(Screen::MakeUp);
}

// --- the idle guide ----------------------------------------------------------------------------------

GuideStep DressUp::Next_Step() { return Makeover_Guide_Step(*this, Category_Button, nullptr); }
// Only Character_Layer is passed. The cover, side panel and category buttons are children of the
// level itself and so are not part of her figure.
std::vector<Rect> DressUp::Her_Figure() const { return Boxes_Above({Character_Layer}, 0); }
