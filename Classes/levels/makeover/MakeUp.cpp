#include "levels/makeover/MakeUp.h"

#include "levels/makeover/DressUp.h"
#include "shared/GameState.h"
#include "shared/VelSound.h"
#include "widgets/ScrollLayer.h"

using namespace engine;

namespace {

constexpr float k13 = 1 / 1.3f, k15 = 1 / 1.5f, k12 = 1 / 1.2f;
constexpr float kLensUp = 0.3f * (1 + k13), kLensRest = 0.5f * (1 + k13);
constexpr Size kView{120, 670};
constexpr Size kTall{110, 1250}, kShort{110, 1200};
constexpr Vec2 kLeftColumn{650, 260}, kRightColumn{655, 260};
constexpr int kColumnZ = 40;

constexpr const char* kHair = "hairparticle.plist";
constexpr const char* kBlush = "blushparticle.plist";
constexpr const char* kShocks = "dressupshocks.plist";
constexpr Vec2 kEyes{370, 690};

// The ten categories, in category order. Columns: thumbnails, numbers, tag base, where the view
// stands, content size, thumbnail scale, first layout and slide-in lines.
const ItemCategory kCatalogue[MakeUp::kCategories] = {
    {{"MakeUp_Panel_Hair_%d.png", 3, 10, 1000, kRightColumn, kView, kTall, k13, 40, 140, 60, 160, kColumnZ},
     "select a cool hair style for me.mp3", "1.sparkle for hair.mp3", {{{kHair, {370, 900}}}}, 0.6f, 0.8f,
     "MakeUp_Hair_%d.png", 2, 2, &Hair_var, 1, false, false, nullptr},
    {{"MakeUp_Panel_EyeButton_%d.png", 2, 10, 10000, kLeftColumn, kView, kShort, k13, 40, 140, 50, 140, kColumnZ},
     "i need to change my color lences.mp3", "2.sparkle for lens.mp3", {{{kHair, kEyes}}}, kLensUp, kLensRest,
     "Char_Eyes_%d.png", 1, 1, &EyeLense_var, 10, false, false, nullptr},
    {{"MakeUp_Panel_EyeLiner_%d.png", 2, 10, 2000, kRightColumn, kView, kShort, k13, 40, 140, 50, 140, kColumnZ},
     "i wish to have some eye liner.mp3", "3.sparkle for eyeliner.mp3", {{{kHair, kEyes}}}, 0.6f * k13, k13,
     "MakeUp_EyeLiner_%d.png", 0, 0, &EyeLiner_var, 3, false, false, nullptr},
    {{"MakeUp_Panel_EyeLash_%d.png", 2, 9, 3000, kLeftColumn, kView, kTall, k15, 40, 140, 70, 160, kColumnZ},
     "i need some muscara.mp3", "4.sparkle for maskara.mp3", {{{kHair, kEyes}}}, 0.6f * k15, k15,
     "MakeUp_EyeLash_%d.png", 1, 1, &EyeLash_var, 4, false, false, nullptr},
    {{"MakeUp_Panel_EyeShadow_%d.png", 2, 10, 4000, kRightColumn, kView, kShort, k13, 40, 140, 50, 140, kColumnZ},
     "can i have some eye shadows.mp3", "5.sparcle for coloring eyeshadow.mp3", {{{kHair, kEyes}}}, 0.6f * k13, k13,
     "MakeUp_EyeShadow_%d.png", 0, 0, &EyeGloss_var, 5, false, false, nullptr},
    {{"MakeUp_Panel_Lips_%d.png", 2, 10, 5000, kLeftColumn, kView, kShort, 1, 40, 140, 50, 140, kColumnZ},
     "choose a smart lips stick shade for me.mp3", "6.sparkle for lipstick.mp3", {{{kBlush, {370, 530}}}}, 0.6f, 1,
     "MakeUp_Lips_%d.png", 0, 1, &LipStick_var, 6, false, false, nullptr},
    {{"MakeUp_Panel_Blusher_%d.png", 2, 10, 6000, kLeftColumn, kView, kShort, k13, 40, 140, 50, 140, kColumnZ},
     "apply some blush.mp3", "7.sparkle for make powder.mp3", {{{kBlush, {255, 530}}, {kBlush, {484, 530}}}},
     0.6f * k13, k13, "MakeUp_Blush_%d.png", 0, 0, &Blush_var, 7, false, false, nullptr},
    {{"MakeUp_Panel_EarRings_%d.png", 2, 10, 7000, kLeftColumn, kView, kShort, 1, 40, 140, 50, 140, kColumnZ},
     "choose a smart ear rings for me.mp3", "8.sparkle for earring.mp3", {{{kBlush, {190, 575}}, {kBlush, {543, 575}}}},
     0.6f * k12, k12, "MakeUp_EarRings_%d.png", 0, 0, &EarRing_var, 8, false, false, nullptr},
    // Taking the necklace off says nothing and lets a playing voice finish.
    {{"MakeUp_Panel_Neckless_%d.png", 2, 10, 8000, kLeftColumn, kView, kShort, 1, 40, 140, 50, 140, kColumnZ},
     "choose a good neckless for me.mp3", "10.sparkle for neckless.mp3", {{{kShocks, {343, 337}}}}, 0.6f, 1,
     "MakeUp_Neckless_%d.png", 0, 0, &Nackless_var, 2, true, false, "Nackless_var = %d"},
    {{"MakeUp_Panel_HeadOver_%d.png", 2, 10, 9000, kLeftColumn, kView, kShort, 1, 40, 140, 50, 140, kColumnZ},
     "i need to have some cap.mp3", "9.sparkle for flowercap.mp3", {{{kShocks, {270, 900}}}}, 0.6f, 1,
     "MakeUp_Header_%d.png", 0, 1, &HeadOver_var, 9, false, false, nullptr},
};

struct CategoryButton {
    const char* picture;
    float scale;
    int tag;
};
const CategoryButton kButtons[MakeUp::kCategories] = {
    {"Comb.png", 1, 1001},
    {"Eye-Box.png", 1.5f, 10001},
    {"MakeUp_Panel2_EyeLiner.png", 1, 2001},
    {"MakeUp_Panel2_EyeLash.png", 1, 3001},
    {"MakeUp_Panel2_EyeShadow.png", 1, 4001},
    {"MakeUp_Panel2_LipStick.png", 1, 5001},
    {"MakeUp_Panel2_Blusher.png", 1, 6001},
    {"Ear-ring-Button.png", 1.2f, 7001},
    {"MakeUp_Panel2_Neckless.png", 1, 8001},
    {"Tiara-Button.png", 1.5f, 9001},
};

// The order the columns are built in (category numbers).
const std::vector<int> kBuildOrder{1, 3, 4, 5, 6, 7, 8, 9, 10, 2};

using Handler = void (MakeUp::*)(Ref*);
const std::array<Handler, MakeUp::kCategories> kHandlers{
    &MakeUp::Hair_Thumb_Panel_Touch,     &MakeUp::EyeLence_Thumb_Panel_Touch, &MakeUp::EyeLiner_Thumb_Panel_Touch,
    &MakeUp::EyeLash_Thumb_Panel_Touch,  &MakeUp::EyeGloss_Thumb_Panel_Touch, &MakeUp::LipStick_Thumb_Panel_Touch,
    &MakeUp::Blush_Thumb_Panel_Touch,    &MakeUp::EarRing_Thumb_Panel_Touch,  &MakeUp::NeckLess_Thumb_Panel_Touch,
    &MakeUp::HeadOver_Thumb_Panel_Touch,
};

constexpr float kStripIn = 0.51f;
constexpr Rect kStripTouch{10, 10, 768, 275};
constexpr Vec2 kButtonAt{420, 200};
constexpr int kJumpTag = 0x3a1;

// The chrome's places, as offsets from the window centre.
constexpr Vec2 kMenuOpen{-290, 305}, kSoundOpen{-290, 205}, kNextOpen{-290, 5};
constexpr Vec2 kClosed{-290, 425}, kNextClosed{-290, 305};

}  // namespace

MakeUp::MakeUp() : MakeoverLevel(Level::MakeUp, EyeRigValues{0.02f, 10, 630, 300}) {}

// --- building the scene --------------------------------------------------------------------------

void MakeUp::Reset_Level_Values() {
    Expression_Ready = true;
    // A spa level left the pager switched off; the category strip must still turn.
    IsScrollEnable = true;
}

bool MakeUp::Build_Level() {
    Keep_Handle(pCover, Add_Sprite(this, "MakeUp_I-pad.png", 0, {384, 512}, {1, 1.25f}));
    Start_Expressions();
    buildCharacter();

    Add_Category(kCatalogue[0], {pCharacter_Hair});
    Add_Category(kCatalogue[1], {Eye_Ball_Left, Eye_Ball_Right});
    Add_Category(kCatalogue[2], {pCharacter_EyeLiner});
    Add_Category(kCatalogue[3], {pCharacter_EyeLash});
    Add_Category(kCatalogue[4], {pCharacter_EyeGloss});
    Add_Category(kCatalogue[5], {pCharacter_LipStick});
    Add_Category(kCatalogue[6], {pCharacter_Blush});
    Add_Category(kCatalogue[7], {pCharacter_EarRing});
    Add_Category(kCatalogue[8], {pCharacter_Nackless});
    Add_Category(kCatalogue[9], {pCharacter_HeadOver});
    // The necklace (9) is not needed to finish.
    const std::vector<int>& d = Category_Done;
    Completion_Flags({&d[1], &d[2], &d[3], &d[4], &d[5], &d[6], &d[7], &d[8], &d[10]});

    log("EyeGloss_var = %d", EyeGloss_var);
    for (int k = 1; k <= kCategories; ++k) Dress_Category(k);
    Write_Slots();

    Keep_Handle(pItem_Panel_Right, Add_Sprite(this, "Side-panel.png", 22, {700, 600}));
    pItem_Panel_Right->setVisible(false);
    buildCategoryStrip();
    Create_All_Scrollview();
    return true;
}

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
        const CategoryButton& b = kButtons[k - 1];
        MenuItemImage* button = MenuItemImage::create(b.picture, b.picture, [this](Ref* item) { Thumb_Panel_Touch(item); });
        button->setScale(b.scale);
        button->setTag(b.tag);
        Category_Button[static_cast<size_t>(k)] = button;
        _buttonHome[static_cast<size_t>(k)] = button->getPosition();
        Layer* page = Layer::create();
        Menu* menu = Menu::create(button);
        menu->setPosition(kButtonAt);
        page->addChild(menu, 21);
        Category_Page[static_cast<size_t>(k)] = page;
        pages.push_back(page);
    }
    Category_Pager = ScrollLayer::create(pages, 0, kStripTouch);
    addChild(Category_Pager, 20);
    // The strip slides in from the left and stops on the hair page.
    Category_Pager->setPosition(-7680, 0);
    Category_Pager->runAction(Sequence::create(DelayTime::create(kStripIn), MoveTo::create(1.0f, Vec2(0, 0))));
    Category_Pager->SetTouchOff(true);
}

void MakeUp::Create_All_Scrollview() { Create_Columns(kBuildOrder); }

void MakeUp::Start_Level_Timers() {
    schedule([this](float) { tools_complete(); }, "tools_complete", 1.0f);
}

// --- the category buttons --------------------------------------------------------------------------

void MakeUp::jump(int k) {
    // Back to where it stands, so taps in quick succession never leave it up in the air.
    MenuItemImage* button = Category_Button[static_cast<size_t>(k)];
    button->stopActionByTag(kJumpTag);
    Action* hop = JumpTo::create(1.0f, _buttonHome[static_cast<size_t>(k)], 20, 3);
    hop->setTag(kJumpTag);
    button->runAction(hop);
}

void MakeUp::Thumb_Panel_Touch(Ref* item) {
    log("makeup crash...1");
    int k = 1;
    while (k <= kCategories && Category_Button[static_cast<size_t>(k)] != item) ++k;
    if (k > kCategories) return;
    if (k == 1) log("makeup crash...2");
    VelSound::stopAllEffects();
    VelSound::playEffect("tap.mp3");
    if (Column(k).isOpen()) {
        jump(k);
        Hide_All_Panel();
        pItem_Panel_Right->setVisible(false);
        return;
    }
    VelSound::playEffect(Category(k).requestVoice);
    jump(k);
    Hide_All_Panel();
    pItem_Panel_Right->setVisible(true);
    Column(k).open();
    if (k == 1) log("makeup crash...3");
}

// --- the thumbnails ------------------------------------------------------------------------------

void MakeUp::Thumb_Tapped(int k, Ref* thumbnail) { (this->*kHandlers[static_cast<size_t>(k - 1)])(thumbnail); }

void MakeUp::Hair_Thumb_Panel_Touch(Ref* item) { Apply_Item(1, item); }
void MakeUp::EyeLence_Thumb_Panel_Touch(Ref* item) { Apply_Item(2, item); }
void MakeUp::EyeLiner_Thumb_Panel_Touch(Ref* item) { Apply_Item(3, item); }
void MakeUp::EyeLash_Thumb_Panel_Touch(Ref* item) { Apply_Item(4, item); }
void MakeUp::EyeGloss_Thumb_Panel_Touch(Ref* item) { Apply_Item(5, item); }
void MakeUp::LipStick_Thumb_Panel_Touch(Ref* item) { Apply_Item(6, item); }
void MakeUp::Blush_Thumb_Panel_Touch(Ref* item) { Apply_Item(7, item); }
void MakeUp::EarRing_Thumb_Panel_Touch(Ref* item) { Apply_Item(8, item); }
void MakeUp::NeckLess_Thumb_Panel_Touch(Ref* item) { Apply_Item(9, item); }
void MakeUp::HeadOver_Thumb_Panel_Touch(Ref* item) { Apply_Item(10, item); }

// --- completion and the chrome -----------------------------------------------------------------------

void MakeUp::tools_complete() {
    log("tools complete method called");
    if (!All_Tools_Done()) return;
    Schedule_End_Menu();
    log("setting action called after all tools complete");
    Lift_Progress();
}

void MakeUp::onTouchesBegan(const std::vector<Touch*>& touches) {
    MakeoverLevel::onTouchesBegan(touches);
    if (!touches.empty()) Touch_Point = convertToNodeSpace(Touch_Point);
}

void MakeUp::Setting_actions() { moveMenu(Setting_State == 1, false); }

void MakeUp::moveMenu(bool open, bool byButton) {
    Setting_State = open ? 2 : 1;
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
    Sound_Button->setEnabled(false);
    Menu_Button->setEnabled(false);
    if (byButton) Reenable_After_Toggle(false);
}

void MakeUp::Settings(Ref* sender) {
    auto* item = static_cast<MenuItem*>(sender);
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
    VelSound::stopAllEffects();
    VelSound::playEffect("Other button.mp3");
    Director::getInstance().replaceSceneOnce(&DressUp::scene);
}
