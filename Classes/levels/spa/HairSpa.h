#pragma once
// Level 2, the hair spa: the princess's hair in the middle, four pages of tools along the bottom.
// Shampoo bubbles grown on the hair and showered off, colour cream spots painted and showered off,
// serum sprayed, curls made and the hair-spa tool brought to the top of the head: five treatments
// finish the level.
#include <array>

#include "levels/spa/SpaLevel.h"

// The hair spa's tool-noise throttles, process-wide (the spray's is the scene's own).
extern bool Shampoo, HairColor, ShowerSound2;

class HairSpa : public SpaLevel {
public:
    static engine::Scene* scene() { return Scene_With(create()); }
    static HairSpa* create() { return engine::makeAutoreleased<HairSpa>(); }
    HairSpa() : SpaLevel(Level::HairSpa) {}

    // The tools, by their Tool_Id; each is one row of kTools in HairSpa.cpp.
    enum class Tool { None, ShampooBrush, BubbleShower, ColourBrush, CreamShower, Spray, Curler, HairSpaTool };

    // The nine pick-up handlers, one per recogniser (thin entries into Pick_Up and Pick_Up_Jar).
    void Shampoo_Bottle_Detect_Long_Press_1(LongPress* press);
    void Shampoo_Brush_Detect_Long_Press_1(LongPress* press);
    void Shampoo_Shower_Detect_Long_Press_1(LongPress* press);
    void Shampoo_Shower_Detect_Long_Press_2(LongPress* press);
    void Blue_HairColor_Bottle_Detect_Long_Press(LongPress* press);
    void Blue_HairColor_Brush_Detect_Long_Press(LongPress* press);
    void HairSpa_Spray_Bottle_Detect_Long_Press(LongPress* press);
    void HairSpa_Bounding_Detect_Long_Press(LongPress* press);
    void HairSpa_Spa_Detect_Long_Press(LongPress* press);

    // The play.
    void onTouchesBegan(const std::vector<engine::Touch*>& touches) override;
    void onTouchesMoved(const std::vector<engine::Touch*>& touches) override;
    void onTouchesEnded(const std::vector<engine::Touch*>& touches) override;

    // The chrome's hooks, filled in by this level.
    void sound_call() override;
    void sound_finish() override;
    void Reset_All_Thing() override;
    void Partical() override;
    GuideStep Next_Step() override;  // for the idle guide
    std::vector<engine::Rect> Her_Figure() const override;

    void startFaceSound() { Spray_Hold = 0; }
    void Change_Hair();
    void BlinkingEyeExpression();

    // --- state the play reads and writes (public for tests, as the scene's own record) ---
    int Shampoo_Done = 0, HairColor_Done = 0, Spray_Done = 0, Bounding_Done = 0, HairSpa_Done = 0;
    int Shampoo_Rewarded = 0, HairColor_Rewarded = 0;
    int Bounding_Shown = 0, HairSpa_Shown = 0;
    int Bounding_Voice_Said = 0, HairSpa_Voice_Said = 0;
    bool Spray_Sound = false;
    int Spray_Hold = 0;

    // --- the scene ---
    engine::Sprite* Eye = nullptr;
    engine::Sprite *Body = nullptr, *Face = nullptr, *Cloth = nullptr;
    engine::Sprite *Hair_1 = nullptr, *Hair_3 = nullptr, *Hair_4 = nullptr;
    engine::Sprite* Head_Target = nullptr;
    std::array<engine::Sprite*, 26> Bubble{};
    std::array<engine::Sprite*, 6> Cream{};
    engine::Sprite* Shower = nullptr;
    engine::Sprite* Shower_Target = nullptr;
    engine::ParticleSystem* Shower_Particle = nullptr;
    engine::ParticleSystem* Spray_Particle = nullptr;
    engine::Sprite *Spa_Overlay_Top = nullptr, *Spa_Overlay_Back = nullptr;
    engine::Sprite *Shampoo_Bottle = nullptr, *Shampoo_Brush = nullptr, *Shower_Icon_1 = nullptr,
                   *HairColor_Bottle = nullptr, *HairColor_Brush = nullptr, *Shower_Icon_2 = nullptr,
                   *Spray_Bottle = nullptr, *Bounding_Tool = nullptr, *HairSpa_Tool = nullptr;

protected:
    void Reset_Tool_Values() override;
    bool Build_Level() override;
    void Start_Level_Timers() override;
    FaceRig Face_Rig() override;

private:
    static const SpaTool<HairSpa> kTools[];

    void buildHead();
    void buildSpots();
    void buildPages();

    void lather();
    void rinseBubbles();
    void colour();
    void rinseCream();
    void spray();
    void curl();
    void hairSpa();
};
