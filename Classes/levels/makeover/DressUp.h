#pragma once
// Level 5, the dress-up wardrobe: the princess at full height, wearing the make-up chosen at the
// make-up table, with six category buttons down the left edge (hair, necklace, dress, bracelet,
// skirt, shoes). Each opens a column of thumbnails at the right edge; a tap on a thumbnail puts
// that item on her, a second tap takes it off. One tap in every category finishes the level; the
// previous button goes back to the make-up table at any time, keeping the look.
#include <array>

#include "levels/makeover/MakeoverLevel.h"

class DressUp : public MakeoverLevel {
public:
    static constexpr int kCategories = 6;
    // The categories by their number k; each is one row of kCatalogue in DressUp.cpp.
    enum Kind : int { Hair = 1, Necklace, Dress, Bracelet, Skirt, Shoes };

    static engine::Scene* scene() { return Scene_With(create()); }
    static DressUp* create() { return engine::makeAutoreleased<DressUp>(); }
    DressUp();

    // --- the columns and the thumbnails ---
    void Create_All_Scrollview();
    // A category button: opens its column (closing any other) or closes it.
    void Thumb_Panel_Touch(engine::Ref* item);
    // The thumbnail handlers, one per category (thin entries into Apply_Item).
    void Hair_Thumb_Panel_Touch(engine::Ref* item);
    void NeckLess_Thumb_Panel_Touch(engine::Ref* item);
    void Dress_Thumb_Panel_Touch(engine::Ref* item);
    void Bracelet_Thumb_Panel_Touch(engine::Ref* item);
    void Skirt_Thumb_Panel_Touch(engine::Ref* item);
    void Shoes_Thumb_Panel_Touch(engine::Ref* item);

    // --- the chrome ---
    void Settings(engine::Ref* item) override;
    void Setting_actions() override;
    void onTouchesBegan(const std::vector<engine::Touch*>& touches) override;
    GuideStep Next_Step() override;  // for the idle guide
    std::vector<engine::Rect> Her_Figure() const override;

    engine::MenuItemImage*& Previous_Button{Extra_Button};
    engine::Sprite* Hand = nullptr;
    engine::Sprite* Side_Panel = nullptr;
    std::array<engine::MenuItemImage*, kCategories + 1> Category_Button{};  // [1..6]

protected:
    void Reset_Level_Values() override;
    bool Build_Level() override;
    void Thumb_Tapped(int k, engine::Ref* thumbnail) override;
    FaceRig Face_Rig() override;

private:
    void buildCharacter();
    void dressMakeUp();
    void dressClothes();
    void buildCategoryButtons();
    void pulse(int k);
    void moveMenu(bool open, bool byButton);
    void goBackToMakeUp();
};
