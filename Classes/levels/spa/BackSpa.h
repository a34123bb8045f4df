#pragma once
// Level 3, the back spa: the princess lies on a bed, two pages of tools along the bottom. Page 1
// holds the green cream and the shower, page 2 the pink cream and a bowl of hot stones. Creams are
// painted on her back and washed off; the six stones are laid on their own places and timed by a
// bar that runs down. Four treatments finish the level.
#include <array>

#include "levels/spa/SpaLevel.h"

// The back spa's tool-noise throttles, process-wide: one flag per working sound.
extern bool GreenCreamS, ShowerS, PinkCreamS, StoneSoundS;

class BackSpa : public SpaLevel {
public:
    static constexpr int kStones = 6;

    static engine::Scene* scene() { return Scene_With(create()); }
    static BackSpa* create() { return engine::makeAutoreleased<BackSpa>(); }
    BackSpa() : SpaLevel(Level::BackSpa) {}

    // The tools, by their Tool_Id; each is one row of kTools in BackSpa.cpp.
    enum class Tool { None, GreenApplier, Shower, PinkApplier, Stones };

    // The six pick-up handlers, one per watched sprite (thin entries into Pick_Up and Pick_Up_Jar).
    void BackSpa_Green_Cream_Detect_Long_Press(LongPress* press);
    void BackSpa_Green_Cream_Applier_Detect_Long_Press(LongPress* press);
    void Shampoo_Shower_Detect_Long_Press(LongPress* press);
    void BackSpa_Pink_Cream_Detect_Long_Press(LongPress* press);
    void BackSpa_Pink_Cream_Applier_Detect_Long_Press(LongPress* press);
    void BackSpa_Bowl_Detect_Long_Press(LongPress* press);

    // The play.
    void onTouchesBegan(const std::vector<engine::Touch*>& touches) override;
    void onTouchesMoved(const std::vector<engine::Touch*>& touches) override;
    void onTouchesEnded(const std::vector<engine::Touch*>& touches) override;

    // The chrome's hooks, filled in by this level.
    void sound_call() override;
    void sound_finish() override;
    void Reset_All_Thing() override;
    void Clear_Render() override;
    GuideStep Next_Step() override;  // for the idle guide
    std::vector<engine::Rect> Her_Figure() const override;

    // The stones' timer: the bar runs down, then the stones go back into the bowl with a reward.
    void ProgressLoading();
    void AllStoneHide();
    // Cuts the pink cream's sound short, so it plays in pieces while the brush moves.
    void startFaceSound();

    // --- state the play reads and writes (public for tests, as the scene's own record) ---
    int Green_Cream_Done = 0, Wash_Done = 0, Pink_Cream_Done = 0, Stones_Done = 0;
    int Green_Painted = 0, Pink_Painted = 0;  // 0 none, 1 painted since the last wash, 2 rewarded
    int Stones_Placed = 0;                    // all six lay on the back once: the bowl falls silent
    int Stone_Sound_Said = 0;                 // the knock of this touch was played
    int Pink_Sound_Hold = 0;
    unsigned Pink_Sound_Id = 0;
    int Stone_Index = 0;  // the stone (1-6) touched last; the touch end puts it back
    bool Stone_Timer_Armed = false;  // this round of stones has its timer

    // --- the scene ---
    engine::Layer* Paint_Layer = nullptr;
    engine::Sprite *Body = nullptr, *Bed = nullptr, *Body_Cut = nullptr;
    engine::RenderTexture *Green_Paint = nullptr, *Pink_Paint = nullptr;
    engine::Sprite *Green_Brush = nullptr, *Pink_Brush = nullptr;
    engine::Sprite* Back_Target = nullptr;
    engine::Sprite *Shower = nullptr, *Shower_Target = nullptr;
    engine::ParticleSystem* Shower_Particle = nullptr;
    engine::Sprite *Progress_Frame = nullptr, *Progress_Fill = nullptr;
    std::array<engine::Sprite*, kStones> Placed_Stone{};
    std::array<engine::Sprite*, kStones> Panel_Stone{};
    std::array<engine::Sprite*, kStones> Stone_Hint{};
    engine::Sprite *GreenCream_Jar = nullptr, *GreenCream_Applier = nullptr, *Shower_Icon = nullptr,
                   *PinkCream_Jar = nullptr, *PinkCream_Applier = nullptr, *Bowl_Back = nullptr,
                   *Bowl_Front = nullptr;

    // Where stone i lies on the back (layer coordinates).
    static engine::Vec2 Stone_Place(int i);

protected:
    void Reset_Tool_Values() override;
    bool Build_Level() override;
    FaceRig Face_Rig() override;

private:
    static const SpaTool<BackSpa> kTools[];

    void buildBody();
    void buildPages();

    void paintCream(engine::Sprite* applier, engine::RenderTexture* paint, engine::Sprite* brush, int& painted,
                    const engine::Touch* touch);
    void pinkSound(engine::Vec2 p);
    void wash();
    void moveStone();
    // Every stone back in the bowl, the bar away and its timer with its reward cancelled.
    void abandonStones();
    void hintsHome();
};
