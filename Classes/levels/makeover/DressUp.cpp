#include "levels/makeover/DressUp.h"

#include "levels/makeover/MakeUp.h"
#include "shared/GameState.h"
#include "shared/VelSound.h"
#include "widgets/MenuTouchDown.h"

using namespace engine;

namespace {

constexpr float k13 = 1 / 1.3f, k12 = 1 / 1.2f, k17 = 1 / 1.7f;
constexpr Vec2 kColumnAt{650, 180};
constexpr Size kView{120, 745}, kNarrowView{60, 745};
constexpr Size kHairContent{110, 1350}, kContent{110, 1300}, kSkirtContent{110, 1160};
constexpr int kHairColumnZ = 40, kColumnZ = 21;

constexpr const char* kBlush = "blushparticle.plist";
constexpr const char* kSparkles = "Dressup_Particle.plist";

// The six categories, in category order. Columns: thumbnails, numbers, tag base, where the view
// stands, its size, content size, thumbnail scale, first layout and slide-in lines, z-order.
// Every category but the hair speaks only with the music on, and never on a take-off.
const ItemCategory kCatalogue[DressUp::kCategories] = {
    {{"DressUp_Panel_Hair_%d.png", 3, 10, 1000, kColumnAt, kView, kHairContent, k13, 40, 140, 70, 170, kHairColumnZ},
     "let me have a great hair style.mp3", "sparkle 1.mp3", {{{"dressuphairparticle.plist", {350, 960}}}}, 0.6f, 0.8f,
     "DressUp_Hair_%d.png", 2, 2, &Hair_var, 1, false, false, nullptr},
    {{"DressUp_Panel_Neckless_%d.png", 2, 10, 2000, kColumnAt, kView, kContent, 1, 40, 140, 60, 150, kColumnZ},
     "choose a neckless for me.mp3", "sparkle 2.mp3", {{{kBlush, {380, 790}}}}, 0.6f, 1, "DressUp_Neckless_%d.png", 0,
     0, &Nackless_var, 2, true, true, nullptr},
    {{"DressUp_Panel_Dress_%d.png", 2, 10, 3000, kColumnAt, kView, kContent, 1, 40, 140, 60, 150, kColumnZ},
     "pick a smart dress for me.mp3", "sparkle 3.mp3", {{{kSparkles, {390, 770}}, {kSparkles, {390, 590}}}}, 0.6f, 1,
     "DressUp_Dress_%d.png", 1, 1, &Dress_var, 3, true, true, nullptr},
    {{"DressUp_Panel_Bracelet_%d.png", 2, 10, 4000, kColumnAt, kNarrowView, kContent, 1, 150, 120, 60, 150, kColumnZ},
     "choose a brasclete for me.mp3", "sparkle 4.mp3", {{{kBlush, {320, 630}}}}, 0.6f, 1, "DressUp_Bracelet_%d.png", 0,
     0, &Bracelet_var, 4, true, true, nullptr},
    {{"DressUp_Panel_Skirt_%d.png", 2, 9, 5000, kColumnAt, kView, kSkirtContent, k12, 150, 120, 60, 150, kColumnZ},
     "i need to wear some stockings.mp3", "sparkle 5.mp3", {{{kSparkles, {400, 500}}}}, 0.6f, 1,
     "DressUp_Skirt_%d.png", 1, 1, &Skirt_var, 5, true, true, nullptr},
    {{"DressUp_Panel_Shoes_%d.png", 2, 10, 6000, kColumnAt, kView, kContent, k17, 150, 120, 60, 150, kColumnZ},
     "can i have a nice foot wear.mp3", "sparkle 6.mp3", {{{kSparkles, {400, 200}}}}, 0.3f, k17,
     "DressUp_Shoes_%d.png", 1, 1, &Shoes_var, 6, true, true, nullptr},
};

struct CategoryButton {
    const char* picture;
    int tag;  // the same numbers as some hair thumbnails: buttons are told apart by identity
    float y;
};
const CategoryButton kButtons[DressUp::kCategories] = {
    {"10_0005_Hair-Button.png", 1001, 817},  {"10_0004_Neck-less-Button.png", 1002, 685},
    {"10_0003_Dress-Button.png", 1003, 555}, {"10_0002_Bracelet-Button.png", 1004, 425},
    {"10_0001_Skirt-Button.png", 1005, 295}, {"10_0000_Shoes-Button.png", 1006, 165},
};
constexpr float kButtonX = 100;
constexpr int kButtonZ = 3;
constexpr int kPulseTag = 0x3a2;

using Handler = void (DressUp::*)(Ref*);
const std::array<Handler, DressUp::kCategories> kHandlers{
    &DressUp::Hair_Thumb_Panel_Touch,     &DressUp::NeckLess_Thumb_Panel_Touch, &DressUp::Dress_Thumb_Panel_Touch,
    &DressUp::Bracelet_Thumb_Panel_Touch, &DressUp::Skirt_Thumb_Panel_Touch,    &DressUp::Shoes_Thumb_Panel_Touch,
};

// The make-up carried over from the make-up table, in this level's own pictures.
struct CarriedLayer {
    int* variable;
    Sprite** wearer;
    const char* picture;
    int whenNone;  // picture shown while nothing was chosen (0: hidden)
};
const CarriedLayer kCarried[] = {
    {&Blush_var, &pCharacter_Blush, "DressUp_Blush_%d.png", 0},
    {&EarRing_var, &pCharacter_EarRing, "DressUp_EarRings_%d.png", 0},
    {&EyeGloss_var, &pCharacter_EyeGloss, "DressUp_EyeShadow_%d.png", 0},
    {&EyeLash_var, &pCharacter_EyeLash, "DressUp_EyeLash_%d.png", 1},
    {&LipStick_var, &pCharacter_LipStick, "DressUp_Lips_%d.png", 1},
    {&EyeLiner_var, &pCharacter_EyeLiner, "DressUp_EyeLiner_%d.png", 0},
};
// The make-up table's last head ornament has no picture of its own here.
constexpr int kLastMakeUpHeadOver = 10;

// The hair column also opens from a touch in the screen's bottom-left corner; its thumbnails
// then fly to these places.
constexpr float kCornerSlideY = 100, kCornerSlideStep = 160;

// The chrome's places, as offsets from the window centre.
constexpr Vec2 kClosed{-290, 425}, kPreviousClosed{-160, 425};
constexpr Vec2 kMenuOpen{-180, 425}, kSoundOpen{-80, 425};
constexpr Vec2 kPreviousOpenAtEnd{120, 425}, kPreviousOpenByButton{20, 425};
constexpr const char* kButtonSound = "Other button.mp3";

}  // namespace

DressUp::DressUp() : MakeoverLevel(Level::DressUp, EyeRigValues{0.002f, 3}) {}

// --- building the scene --------------------------------------------------------------------------

void DressUp::Reset_Level_Values() { Expression_Ready = true; }

bool DressUp::Build_Level() {
    Start_Expressions();
    buildCharacter();

    Add_Category(kCatalogue[0], {pCharacter_Hair});
    Add_Category(kCatalogue[1], {pCharacter_Nackless});
    Add_Category(kCatalogue[2], {pCharacter_Dress});
    Add_Category(kCatalogue[3], {pCharacter_Bracelet});
    Add_Category(kCatalogue[4], {pCharacter_Skirt});
    Add_Category(kCatalogue[5], {pCharacter_Shoes});
    const std::vector<int>& d = Category_Done;
    Completion_Flags({&d[1], &d[2], &d[3], &d[4], &d[5], &d[6]});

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
    Keep_Handle(pCharacter_Bracelet, Add_Sprite(Hand, "DressUp_Bracelet_1.png", 7, {60, 20}));
    Keep_Handle(pCharacter_Skirt, Add_Sprite(body, "DressUp_Skirt_1.png", 4, {142, 331}));
    Keep_Handle(pCharacter_HeadOver, Add_Sprite(hair, "DressUp_HeadOver_1.png", 66, {60, 220}));
}

void DressUp::dressMakeUp() {
    int lens = EyeLense_var > 0 ? EyeLense_var : 1;
    Show_Picture({Eye_Ball_Left, Eye_Ball_Right}, "DressUp_Eyes_%d.png", lens);
    for (const CarriedLayer& c : kCarried)
        Show_Picture({*c.wearer}, c.picture, *c.variable > 0 ? *c.variable : c.whenNone);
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
        const CategoryButton& b = kButtons[k - 1];
        auto open = [this](Ref* item) { Thumb_Panel_Touch(item); };
        MenuItemImage* button = MenuItemImage::create(b.picture, b.picture, open);
        button->setTag(b.tag);
        Category_Button[static_cast<size_t>(k)] = button;
        MenuTouchDown* menu = MenuTouchDown::create(button);
        menu->setPosition(kButtonX, b.y);
        addChild(menu, kButtonZ);
    }
}

void DressUp::Create_All_Scrollview() { Create_Columns({1, 2, 3, 4, 5, 6}); }

// --- the category buttons --------------------------------------------------------------------------

void DressUp::pulse(int k) {
    MenuItemImage* button = Category_Button[static_cast<size_t>(k)];
    button->stopActionByTag(kPulseTag);
    Action* p = Sequence::create(ScaleTo::create(0.1f, 0.9f), ScaleTo::create(0.1f, 1.0f));
    p->setTag(kPulseTag);
    button->runAction(p);
}

void DressUp::Thumb_Panel_Touch(Ref* item) {
    int k = 1;
    while (k <= kCategories && Category_Button[static_cast<size_t>(k)] != item) ++k;
    if (k > kCategories) return;
    ItemColumn& column = Column(k);
    VelSound::stopAllEffects();
    VelSound::playEffect("tap.mp3");
    if (column.isOpen()) {
        pulse(k);
        Hide_All_Panel();
        Side_Panel->setVisible(false);
        column.Item_View->setContentOffset(Vec2(0, 0));
        return;
    }
    VelSound::playEffect(Category(k).requestVoice);
    pulse(k);
    Hide_All_Panel();
    Side_Panel->setVisible(true);
    column.open();
}

void DressUp::onTouchesBegan(const std::vector<Touch*>& touches) {
    MakeoverLevel::onTouchesBegan(touches);
    if (touches.empty()) return;
    // The hair button's box as the button reports it, in its own menu's coordinates: a box round
    // the window origin. A touch there opens the hair column, quietly.
    if (!Category_Button[1]->boundingBox().containsPoint(Touch_Point)) return;
    Hide_All_Panel();
    Side_Panel->setVisible(true);
    Column(1).open(kCornerSlideY, kCornerSlideStep);
}

// --- the thumbnails ------------------------------------------------------------------------------

void DressUp::Thumb_Tapped(int k, Ref* thumbnail) { (this->*kHandlers[static_cast<size_t>(k - 1)])(thumbnail); }

void DressUp::Hair_Thumb_Panel_Touch(Ref* item) { Apply_Item(1, item); }
void DressUp::NeckLess_Thumb_Panel_Touch(Ref* item) { Apply_Item(2, item); }
void DressUp::Dress_Thumb_Panel_Touch(Ref* item) { Apply_Item(3, item); }
void DressUp::Bracelet_Thumb_Panel_Touch(Ref* item) { Apply_Item(4, item); }
void DressUp::Skirt_Thumb_Panel_Touch(Ref* item) { Apply_Item(5, item); }
void DressUp::Shoes_Thumb_Panel_Touch(Ref* item) { Apply_Item(6, item); }

// --- the chrome ------------------------------------------------------------------------------------

void DressUp::Setting_actions() { moveMenu(Setting_State == 1, false); }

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
    Slide(Previous_Button, 0.3f, byButton ? kPreviousClosed : kClosed, byButton ? 1.2f : 1.0f, false);
    Sound_Button->setEnabled(false);
    Menu_Button->setEnabled(false);
    if (byButton) Reenable_After_Toggle(false);
}

void DressUp::Settings(Ref* sender) {
    // Whatever was pressed, the chrome stops moving (and the end-of-level pulse with it).
    for (MenuItemImage* i : {Setting_Button, Sound_Button, Menu_Button, Previous_Button}) i->stopAllActions();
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
    if (Director::getInstance().hasPendingScene()) return;  // already leaving this frame
    VelSound::stopAllEffects();
    VelSound::playEffect(kButtonSound);
    Wobble(Previous_Button);
    Director::getInstance().replaceSceneOnce(&MakeUp::scene);
}
