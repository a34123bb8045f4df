#pragma once
// Level 1, the face spa: the princess's face in the middle, seven pages of tools along the bottom.
// A press on a tool picks it up (its recogniser calls the handler at once); dragging it above the
// panel works on the face: masks are painted and washed, dots and pimples removed, eyebrows plucked
// and gelled. Nine treatments finish the level.
#include <array>

#include "levels/spa/SpaLevel.h"

// The face spa's tool-noise throttles, process-wide: one flag per working sound.
extern bool GreenCream, PinkCream, Powder, Spunch, ShowerSound;

class FaceSpa : public SpaLevel {
public:
    static engine::Scene* scene() { return Scene_With(create()); }
    static FaceSpa* create() { return engine::makeAutoreleased<FaceSpa>(); }
    FaceSpa() : SpaLevel(Level::FaceSpa) {}

    // The tools, by their Tool_Id; each is one row of kTools in FaceSpa.cpp.
    enum class Tool {
        None, OrangeSlice, GreenApplier, GreenShower, PinkApplier, PinkShower, EarBud, Plucker, Tweezer, GelApplier,
        GlowApplier, Sponge
    };

    // The sixteen pick-up handlers, on seventeen watched sprites (the orange's on the bowl and on
    // the slice): thin entries into Pick_Up and Pick_Up_Jar.
    void Orange_Bowl_Detect_Long_Press(LongPress* press);
    void FaceSpa_Green_Cream_Detect_Long_Press(LongPress* press);
    void FaceSpa_Green_Cream_Applier_Detect_Long_Press(LongPress* press);
    void Shampoo_Shower_Detect_Long_Press(LongPress* press);
    void FaceSpa_Pink_Cream_Detect_Long_Press(LongPress* press);
    void FaceSpa_Pink_Cream_Applier_Detect_Long_Press(LongPress* press);
    void Shampoo_Shower2_Detect_Long_Press(LongPress* press);
    void FaceSpa_Blue_Cream_Detect_Long_Press(LongPress* press);
    void FaceSpa_Blue_Cream_Applier_Detect_Long_Press(LongPress* press);
    void FaceSpa_PimplePlucker_Detect_Long_Press(LongPress* press);
    void FaceSpa_Tweezer_Detect_Long_Press(LongPress* press);
    void FaceSpa_EyeBrow_Cream_Detect_Long_Press(LongPress* press);
    void FaceSpa_EyeBrow_Cream_Applier_Detect_Long_Press(LongPress* press);
    void FaceSpa_Glow_Cream_Detect_Long_Press(LongPress* press);
    void FaceSpa_Glow_Cream_Applier_Detect_Long_Press(LongPress* press);
    void FaceSpa_Spunch_Detect_Long_Press(LongPress* press);

    // The play.
    void onTouchesBegan(const std::vector<engine::Touch*>& touches) override;
    void onTouchesMoved(const std::vector<engine::Touch*>& touches) override;
    void onTouchesEnded(const std::vector<engine::Touch*>& touches) override;

    // The chrome's hooks, filled in by this level.
    void sound_call() override;
    void sound_finish() override;
    void Reset_All_Thing() override;
    void Clear_Render() override;
    void Screen_Particle() override;
    GuideStep Next_Step() override;  // for the idle guide
    std::vector<engine::Rect> Her_Figure() const override;

    // Effects.
    void orange_parti();
    void scrub_parti();
    void spunch_parti();
    void PimpleParticle();
    void Tweezer_Effect();
    void BlinkingEyeExpression();

    // --- state the play reads and writes (public for tests, as the scene's own record) ---
    int Orange_Done = 0, GreenMask_Done = 0, PinkMask_Done = 0, Dots_Done = 0, Pimples_Done = 0, Tweezer_Done = 0,
        Gel_Done = 0, Glow_Done = 0, Sponge_Done = 0;
    int Green_Painted = 0, Pink_Painted = 0;
    int Gel_Left_Shown = 0, Gel_Right_Shown = 0;
    bool Plucker_Voice_Due = true, Dots_Voice_Due = true, Tweezer_Voice_Due = true;

    // --- the scene ---
    engine::Layer* Char_Layer = nullptr;
    engine::Layer* Work_Layer = nullptr;
    engine::Sprite* Eye = nullptr;
    engine::RenderTexture* Green_Paint = nullptr;
    engine::RenderTexture* Pink_Paint = nullptr;
    engine::Sprite* Green_Stamp = nullptr;
    engine::Sprite* Pink_Stamp = nullptr;
    engine::RefPtr<engine::Sprite> Skin_Mask;  // the face's skin, where the masks may stay; not in the scene
    engine::Sprite* Spa_View = nullptr;
    engine::Sprite* Face_Target = nullptr;
    std::array<engine::Sprite*, 6> Brow_Hair{};  // left 1-3, then right 1-3
    std::array<engine::Sprite*, 2> Brow_Gel{};   // left, right
    engine::Sprite* Shower_Target = nullptr;
    engine::Sprite* Tip_Target = nullptr;
    engine::Sprite* Dirty_Mask = nullptr;
    engine::ParticleSystem* Shower_Particle = nullptr;
    std::array<engine::Sprite*, 7> Pimple{};
    std::array<engine::Sprite*, 7> Dot{};
    std::array<engine::Sprite*, 7> Pimple_Hint{};
    std::array<engine::Sprite*, 7> Dot_Hint{};
    engine::Sprite* Shower = nullptr;
    engine::Sprite* Tweezer = nullptr;
    engine::Sprite* Face_Zone = nullptr;
    engine::MaskedNode* Glow_Clip = nullptr;  // on page 7 at z 3, holding the glow cream's bursts

    engine::Sprite *Orange_Bowl = nullptr, *Orange_Slice = nullptr, *Green_Jar = nullptr, *Green_Applier = nullptr,
                   *Shower_Icon_1 = nullptr, *Pink_Jar = nullptr, *Pink_Applier = nullptr, *Shower_Icon_2 = nullptr,
                   *Dots_Jar = nullptr, *Dots_Remover = nullptr, *Plucker = nullptr, *Tweezer_Icon = nullptr,
                   *Gel_Jar = nullptr, *Gel_Applier = nullptr, *Glow_Jar = nullptr, *Glow_Applier = nullptr,
                   *Sponge = nullptr;


protected:
    void Reset_Tool_Values() override;
    bool Build_Level() override;
    void Start_Level_Timers() override;
    FaceRig Face_Rig() override;

private:
    static const SpaTool<FaceSpa> kTools[];

    void buildCharacter();
    void buildWork();
    void buildSpots(std::array<engine::Sprite*, 7>& spots, std::array<engine::Sprite*, 7>& hints,
                    const char* picture);
    void buildPages();
    void attachRecognizers();

    void wash(engine::Vec2 p, int painted, int* doneFlag);
    void removeSpots(std::array<engine::Sprite*, 7>& spots, std::array<engine::Sprite*, 7>& hints,
                     engine::Vec2 tipOffset, const char* sound, int& doneFlag, bool rewardFirst);
    void pluckBrows(engine::Vec2 p);
    void gelBrows(engine::Vec2 p);
    void rubOnFace(engine::Sprite* tool, void (FaceSpa::*burst)(), int& doneFlag);
    void soundWindow(float y, float wx, float yLo, float yHi, float wxLo, float wxHi);
    void addBurst(const char* file, engine::Node* parent, int z, engine::Vec2 at);
};
