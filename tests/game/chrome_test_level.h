#pragma once
// The smallest level there is: the chrome around two tools that a test finishes by hand, plus a
// tool sound throttled the way the spa levels do it. Any row of the level table can dress it.
#include <string>
#include <vector>

#include "GameFixture.h"
#include "shared/GameState.h"
#include "host/Host.h"
#include "levels/LevelChrome.h"
#include "front/LevelSelection.h"
#include "shared/VelSound.h"

class TestLevel : public LevelChrome {
public:
    static TestLevel* create(Level level, bool buildFails = false) {
        return engine::makeAutoreleased<TestLevel>(level, buildFails);
    }
    TestLevel(Level level, bool buildFails) : LevelChrome(level), _buildFails(buildFails) {}

    void finishTool(int& flag) {
        flag = 1;
        tools_complete();
    }
    void finishAll() {
        Tool_A_Done = 1;
        finishTool(Tool_B_Done);
    }

    // Dragging over the character works the tool: its sound at most once per 0.7 s.
    void onTouchesMoved(const std::vector<engine::Touch*>& touches) override {
        Touch_Point = touches.front()->getLocation();
        sound_call();
        Request_Sound_Finish(0.1f);
    }
    void sound_call() override {
        if (Tool_Sound) return;
        VelSound::playEffect("shampoo.mp3");
        Request_Sound_Finish(0.7f);
        Tool_Sound = true;
    }
    void sound_finish() override { Tool_Sound = false; }
    void Reset_All_Thing() override { ++resets; }
    void Clear_Render() override { ++washes; }
    using LevelChrome::Cancel_Clear_Render;
    using LevelChrome::Request_Clear_Render;

    int Tool_A_Done = 0, Tool_B_Done = 0;
    bool Tool_Sound = false;
    int resets = 0, washes = 0;
    std::vector<std::string> steps;  // the start hooks as they ran, with whether the menu existed
    std::vector<int> levelButtons;   // tags handed to Level_Button

protected:
    void Reset_Level_Values() override {
        note("reset");
        Tool_A_Done = Tool_B_Done = 0;
        Completion_Flags({&Tool_A_Done, &Tool_B_Done});
    }
    bool Build_Level() override {
        note("build");
        return !_buildFails;
    }
    void Start_Level_Timers() override { note("timers"); }
    void Level_Button(engine::MenuItem* item) override { levelButtons.push_back(item->getTag()); }

private:
    void note(const char* step) { steps.push_back(std::string(step) + (Setting_Menu ? " +menu" : "")); }
    bool _buildFails;
};

class ChromeTest : public testkit::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        host = &recordingHost();
    }
    TestLevel* start(Level level) {
        TestLevel* l = TestLevel::create(level);
        show(LevelChrome::Scene_With(l));
        return l;
    }
    // The middle of an item as it is on the screen.
    static engine::Vec2 onScreen(const engine::Node* item) {
        engine::Size s = item->getContentSize();
        return item->convertToWorldSpace(engine::Vec2(s.width / 2, s.height / 2));
    }
    bool atLevelSelection() const {
        return screen<LevelSelection>() != nullptr;
    }
    bool played(const std::string& file) const { return audio().countCalls("playEffect " + file) > 0; }

    RecordingHost* host = nullptr;
};

// Every row of the level table, for the tests that run over all five.
inline const std::vector<Level> kAllLevels{Level::FaceSpa, Level::HairSpa, Level::BackSpa, Level::MakeUp,
                                           Level::DressUp};
inline std::string levelName(Level level) {
    static const char* names[] = {"FaceSpa", "HairSpa", "BackSpa", "MakeUp", "DressUp"};
    return names[static_cast<int>(level) - 1];
}
