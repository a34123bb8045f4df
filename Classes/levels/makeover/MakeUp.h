#pragma once
// Level 4, the make-up table: the princess's head and shoulders, a strip of ten category buttons
// along the bottom (hair, eye lenses, eyeliner, eyelashes, eye shadow, lipstick, blush, earrings,
// necklace, head ornament), each opening a column of thumbnails at the right edge. A tap on a
// thumbnail puts that item on her, a second tap takes it off. One tap in each category but the
// necklace finishes the level; the next button leads on to the dress-up level at any time.
#include <array>

#include "levels/makeover/MakeoverLevel.h"

class ScrollLayer;

class MakeUp : public MakeoverLevel {
public:
    static constexpr int kCategories = 10;
    // The categories by their number k; each is one row of kCatalogue in MakeUp.cpp.
    enum Kind : int {
        Hair = 1, EyeLens, EyeLiner, EyeLash, EyeShadow, LipStick, Blush, EarRing, Necklace, HeadOrnament
    };

    static engine::Scene* scene() { return Scene_With(create()); }
    static MakeUp* create() { return engine::makeAutoreleased<MakeUp>(); }
    MakeUp();

    // --- the columns and the thumbnails ---
    void Create_All_Scrollview();
    // A category button: opens its column (closing any other) or closes it.
    void Thumb_Panel_Touch(engine::Ref* item);
    // The thumbnail handlers, one per category (thin entries into Apply_Item).
    void Hair_Thumb_Panel_Touch(engine::Ref* item);
    void EyeLence_Thumb_Panel_Touch(engine::Ref* item);
    void EyeLiner_Thumb_Panel_Touch(engine::Ref* item);
    void EyeLash_Thumb_Panel_Touch(engine::Ref* item);
    void EyeGloss_Thumb_Panel_Touch(engine::Ref* item);
    void LipStick_Thumb_Panel_Touch(engine::Ref* item);
    void Blush_Thumb_Panel_Touch(engine::Ref* item);
    void EarRing_Thumb_Panel_Touch(engine::Ref* item);
    void NeckLess_Thumb_Panel_Touch(engine::Ref* item);
    void HeadOver_Thumb_Panel_Touch(engine::Ref* item);

    // --- the chrome ---
    void tools_complete() override;
    void Settings(engine::Ref* item) override;
    void Setting_actions() override;
    void onTouchesBegan(const std::vector<engine::Touch*>& touches) override;
    GuideStep Next_Step() override;  // for the idle guide
    std::vector<engine::Rect> Her_Figure() const override;

    engine::MenuItemImage*& Next_Button{Extra_Button};
    engine::Sprite* Eye_White_Left = nullptr;
    engine::Sprite* Eye_White_Right = nullptr;
    std::array<engine::MenuItemImage*, kCategories + 1> Category_Button{};  // [1..10]
    std::array<engine::Layer*, kCategories + 1> Category_Page{};             // [1..10]
    ScrollLayer* Category_Pager = nullptr;

protected:
    void Reset_Level_Values() override;
    bool Build_Level() override;
    void Start_Level_Timers() override;
    void Thumb_Tapped(int k, engine::Ref* thumbnail) override;
    FaceRig Face_Rig() override;

private:
    void buildCharacter();
    void buildCategoryStrip();
    void jump(int k);
    void moveMenu(bool open, bool byButton);
    void goToDressUp();

    std::array<engine::Vec2, kCategories + 1> _buttonHome{};
};
