// Her reactions, played with touches on the real pictures: she blinks every few seconds but never
// while her eyes glance or the level blinks them itself, closes them under a mask, smiles at each
// finished treatment and new item, has her happy moment once at each level's end before the menu
// button comes, and the treatments that change nothing of her leave their marks until she leaves.
// Switched off, nothing of her reacts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>

#include "BackSpaPlay.h"
#include "MakeoverPlay.h"
#include "SpaPlay.h"
#include "levels/Reactions.h"
#include "levels/spa/FaceSpa.h"
#include "levels/spa/HairSpa.h"

using namespace engine;

namespace {

class ReactionsEndToEnd : public testkit::SpaPlay, public testkit::BackSpaPlay, public testkit::MakeoverPlay {
protected:
    LevelChrome* level() const { return screen<LevelChrome>(); }
    Reactions* face() const {
        for (Node* n : level()->getChildren())
            if (auto* r = dynamic_cast<Reactions*>(n)) return r;
        return nullptr;
    }
    // The game time of each "face" line saying `what`.
    std::vector<double> times(const std::string& what) const {
        std::vector<double> at;
        for (const std::string& l : traceLines())
            if (l.size() > l.find(' ') && l.substr(l.find(' ') + 1) == "face " + what) at.push_back(std::atof(l.c_str()));
        return at;
    }
    size_t count(const std::string& what) const { return times(what).size(); }
};

TEST_F(ReactionsEndToEnd, TheFaceSpaTreatmentsThatChangedNothingOfHerLeaveTheirMarksUntilSheLeaves) {
    show(FaceSpa::scene());
    auto* f = screen<FaceSpa>();
    advance(2.1);
    ASSERT_NE(face(), nullptr);
    EXPECT_EQ(count("mark glow"), 0u);
    useTool(f->Orange_Bowl, {{375, 600}, {390, 640}});
    EXPECT_TRUE(face()->Marked("glow"));
    EXPECT_EQ(count("mark glow"), 1u);

    // Under the green mask her eyes close; washed, they open.
    toPage(2);
    useTool(f->Green_Applier, {{380, 600}, {440, 620}, {380, 660}, {320, 620}});
    EXPECT_TRUE(face()->Content());
    faceWash(f->Shower_Icon_1);
    EXPECT_FALSE(face()->Content());
    EXPECT_EQ(count("content"), 1u);
    EXPECT_EQ(count("open"), 1u);

    toPage(6);
    useTool(f->Gel_Applier, {{518, 683}, {428, 680}, {338, 685}});
    EXPECT_TRUE(face()->Marked("brows"));
    toPage(7);
    useTool(f->Glow_Applier, {{375, 600}});
    EXPECT_TRUE(face()->Marked("dewy"));
    useTool(f->Sponge, {{375, 600}});
    EXPECT_TRUE(face()->Marked("fresh"));

    // Back on the first page, long after, every mark is still on her.
    toPage(1);
    advance(5.0);
    for (const char* mark : {"glow", "brows", "dewy", "fresh"}) EXPECT_TRUE(face()->Marked(mark)) << mark;
    for (const char* mark : {"glow", "brows", "dewy", "fresh"}) EXPECT_EQ(count(std::string("mark ") + mark), 1u) << mark;
}

TEST_F(ReactionsEndToEnd, TheBackSpaEndsWithAGlowOnHerBackAndARestingFaceThatBlinksNoMore) {
    openBackSpa();
    paintBack(spa->GreenCream_Applier);
    EXPECT_TRUE(face()->Content());  // under the cream
    shower(3.0f);
    EXPECT_FALSE(face()->Content());
    toPage(2);
    paintBack(spa->PinkCream_Applier);
    layAllStones();
    EXPECT_TRUE(face()->Content());  // under the stones
    EXPECT_FALSE(face()->Marked("back glow"));
    advance(7.5);
    ASSERT_EQ(spa->Stones_Done, 1);
    EXPECT_TRUE(face()->Happy());
    advance(2.1);
    EXPECT_TRUE(face()->Marked("back glow"));
    EXPECT_TRUE(face()->Marked("relaxed"));
    size_t blinks = count("blink");
    for (int i = 0; i < 600; ++i) {
        step();
        ASSERT_FALSE(face()->Blinking());
    }
    EXPECT_EQ(count("blink"), blinks);
}

TEST_F(ReactionsEndToEnd, EachLevelsEndBringsHerHappyMomentOnceBeforeTheMenuButtonComes) {
    struct Case {
        const char* name;
        Scene* (*scene)();
        std::function<void()> play;
    };
    const Case cases[] = {
        {"face spa", &FaceSpa::scene, [this] { playFaceSpa(screen<FaceSpa>()); }},
        {"hair spa", &HairSpa::scene, [this] { playHairSpa(screen<HairSpa>()); }},
        {"back spa", &BackSpa::scene,
         [this] {
             takeRunningBackSpa();
             playWholeBackSpa();
         }},
        {"make-up", &MakeUp::scene,
         [this] {
             for (int k = 1; k <= MakeUp::kCategories; ++k) wear(makeUpTable(), k, makeUpTable()->Column(k).Layout().first);
         }},
        {"dress-up", &DressUp::scene,
         [this] {
             for (int k = 1; k <= DressUp::kCategories; ++k) wear(wardrobe(), k, wardrobe()->Column(k).Layout().first);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clearCaptured();
        show(c.scene());
        advance(2.2);
        Vec2 menuRest = level()->Menu_Button->getPosition();
        c.play();
        advance(0.1);
        std::vector<double> happy = times("happy");
        ASSERT_EQ(happy.size(), 1u);
        // While she is happy the menu button waits; it slides down after her moment.
        while (face()->Happy()) {
            EXPECT_EQ(level()->Menu_Button->getPosition(), menuRest);
            step();
        }
        advance(6.0);
        EXPECT_NE(level()->Menu_Button->getPosition(), menuRest);
        EXPECT_EQ(count("happy"), 1u);  // once, however often the level checks its completion
        // Whatever hopped is back where it stands.
        if (auto* m = dynamic_cast<MakeoverLevel*>(level())) {
            EXPECT_EQ(m->Character_Layer->getPosition(), Vec2(0, 0));
        }
        if (auto* h = dynamic_cast<HairSpa*>(level())) {
            EXPECT_EQ(h->Face->getPosition(), Vec2(370, 710));
        }
    }
}

TEST_F(ReactionsEndToEnd, SheSmilesAtEachFinishedTreatmentAndEachNewItemButNotWhenOneComesOff) {
    show(FaceSpa::scene());
    auto* f = screen<FaceSpa>();
    advance(2.1);
    toPage(4);
    // The plucker's last pimple brings the level's reward burst.
    const Vec2 spots[] = {{375, 710}, {460, 770}, {510, 590}, {420, 530}, {360, 430}, {290, 470}, {260, 570}};
    std::vector<Vec2> plucks;
    for (Vec2 s : spots) plucks.push_back(s - Vec2(60, 145));
    EXPECT_FALSE(face()->Smiling());
    useTool(f->Plucker, plucks);
    ASSERT_EQ(f->Pimples_Done, 1);
    EXPECT_TRUE(face()->Smiling());
    advance(2.0);
    EXPECT_FALSE(face()->Smiling());

    show(DressUp::scene());
    advance(2.2);
    DressUp* d = wardrobe();
    size_t smiles = count("smile");
    wear(d, DressUp::Dress, 4);
    step();
    EXPECT_TRUE(face()->Smiling());
    EXPECT_EQ(count("smile"), smiles + 1);
    advance(2.0);
    EXPECT_FALSE(face()->Smiling());
    chooseItem(d->Column(DressUp::Dress), 4);  // the same dress again: it comes off
    step();
    EXPECT_FALSE(face()->Smiling());
    EXPECT_EQ(count("smile"), smiles + 1);
}

TEST_F(ReactionsEndToEnd, SheBlinksEveryFewSecondsNeverDuringAGlanceNorBesideTheLevelsOwnBlink) {
    show(MakeUp::scene());
    auto* m = makeUpTable();
    advance(1.0);
    int blinkFrames = 0;
    for (int i = 0; i < 60 * 60; ++i) {
        step();
        if (!face()->Blinking()) continue;
        ++blinkFrames;
        ASSERT_FALSE(m->Eyes_Moving()) << "at " << now();
    }
    std::vector<double> blinks = times("blink");
    EXPECT_GE(blinks.size(), 10u);
    EXPECT_LE(blinks.size(), 25u);
    for (size_t i = 1; i < blinks.size(); ++i) EXPECT_GE(blinks[i] - blinks[i - 1], 2.49) << "at " << blinks[i];
    EXPECT_GT(blinkFrames, 0);

    // The face spa blinks her eye sprite itself every 5 s: hers come between.
    clearCaptured();
    show(FaceSpa::scene());
    auto* f = screen<FaceSpa>();
    int between = 0;
    for (int i = 0; i < 60 * 60; ++i) {
        step();
        if (!face()->Blinking()) continue;
        ASSERT_EQ(f->Eye->numberOfRunningActions(), 0u) << "at " << now();
        ++between;
    }
    EXPECT_GE(times("blink").size(), 6u);
    EXPECT_GT(between, 0);
}

TEST_F(ReactionsEndToEnd, AReplayBlinksAtTheSameMomentsAndTheGamesOwnRandomDrawsAreHersToo) {
    auto run = [this](bool on) {
        TearDown();
        SetUp();
        settings().setBoolForKey(Reactions::kSettingKey, on);
        clearCaptured();
        show(MakeUp::scene());
        advance(30.0);
        return std::make_pair(times("blink"), Random::instance().next());
    };
    auto first = run(true), second = run(true), off = run(false);
    EXPECT_EQ(first.first, second.first);
    EXPECT_FALSE(first.first.empty());
    // Her blinks draw from a source of their own: the game's (its glances here) is left as it was.
    EXPECT_EQ(first.second, off.second);
}

TEST_F(ReactionsEndToEnd, SwitchedOffInTheSettingsNothingOfHerReacts) {
    settings().setBoolForKey(Reactions::kSettingKey, false);
    show(FaceSpa::scene());
    EXPECT_EQ(face(), nullptr);
    advance(2.1);
    playFaceSpa(screen<FaceSpa>());
    advance(8.0);
    EXPECT_TRUE(trace("face").empty());
    std::function<bool(const Node*)> reacting = [&](const Node* n) {
        auto* s = dynamic_cast<const Sprite*>(n);
        std::string picture = s ? pictureOf(s) : "";
        if (picture.rfind("react_", 0) == 0 || picture.rfind("mark_", 0) == 0) return true;
        return std::any_of(n->getChildren().begin(), n->getChildren().end(), reacting);
    };
    EXPECT_FALSE(reacting(running()));
}

}  // namespace
