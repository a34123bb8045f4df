#pragma once
// Her reactions to the play, in every level: she blinks every few seconds, closes her eyes
// contentedly while a mask, a cream or the hood soothes her, smiles wide at each finished
// treatment and each new item, and at the level's end has her happy moment (her bigger smile, a
// little hop, her own sparkle) before the menu button comes. A treatment that changes none of the
// level's own pictures leaves a mark on her (FaceMark), kept until the level is left.
//
// It only lays pictures over her and never changes what the level does: no sound, no log line, no
// draw from the game's random source (its blinks are timed by a source of its own, seeded by the
// level, so a replay blinks at the same moments), and it moves nothing the play moves or tests.
// Each picture is a sprite of its own, hidden until it shows, so every one is on the scene's
// texture pages from its start. It writes the trace's "face" channel: "blink", "content" and
// "open" (her eyes closing contentedly and opening again), "smile", "happy", "mark NAME".
// Switched off by the stored setting "reactions" = false.
//
// A level describes her face once (LevelChrome::Face_Rig) and is watched for what happens: a
// completion flag that turns 1 is a finished treatment; the kits tell the rest (LevelChrome::React).
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine.h"

// What the levels tell her.
enum class Reaction {
    ToolPickedUp,  // she looks: a blink
    Rewarded,      // a treatment's reward burst: a wide smile
    ItemPutOn,     // a new item on her: a wide smile
    LevelDone,     // her happy moment, once
};

// Where one of her pictures goes: its parent, its z-order there (added after what is there
// already) and its centre in the parent's coordinates.
struct FacePlace {
    engine::Node* parent = nullptr;
    int z = 0;
    engine::Vec2 at{};
};

// What a treatment leaves on her, faded in once `flag` is 1, or after her happy moment without one.
struct FaceMark {
    const char* name;  // for the trace
    const char* picture;
    FacePlace place{};
    const int* flag = nullptr;
    bool shutsEyes = false;  // it shows her eyes closed: she blinks no more
};

// One level's face, for her reactions.
struct FaceRig {
    // Her pictures are PREFIX_blink_1.png (lids half down), _blink_2 (shut), _content (closed
    // contentedly), _smile_1 (wide) and _smile_2 (happy).
    std::string pictures{};
    bool contented = false;  // she has the contented eyes
    FacePlace eyes{}, mouth{};
    engine::Vec2 sparkle{};  // beside her head, on the level
    // What hops at her happy moment, with her pictures that do not lie on them; where nothing can
    // hop (she is drawn again into a cut-out over the room), her happy smile springs up instead.
    std::vector<engine::Node*> hops{};
    std::vector<FaceMark> marks{};
    std::function<bool()> soothed{};   // her eyes close contentedly while this holds
    std::function<bool()> eyesBusy{};  // she does not blink while this holds (a glance)
    // The level moves her eyes itself every this many seconds (its blink, its glances; 0: never):
    // no blink of hers comes near those moments, and where that is a blink of its own, hers come
    // less often.
    float eyesTimer = 0;
    bool ownBlink = false;
    std::function<int()> treatmentsDone{};  // how many of the level's completion flags are 1
};

class Reactions : public engine::Node {
public:
    static constexpr const char* kSettingKey = "reactions";
    static constexpr const char* kSparkle = "react_sparkle.png";
    static constexpr int kSparkleZ = 45;  // above her and the reward bursts, under the chrome menu

    static bool Enabled();
    // Her reactions in `level`, the node her sparkle goes on, unless they are switched off or the
    // level has no face (then nullptr).
    static Reactions* Attach(engine::Node* level, FaceRig rig, uint32_t seed);

    Reactions(engine::Node* level, FaceRig rig, uint32_t seed);
    bool init() override;

    void React(Reaction what);

    // What shows now (for tests).
    bool Blinking() const;
    bool Content() const { return _content; }
    bool Smiling() const { return _time < _smileUntil; }
    bool Happy() const { return _happyUntil > 0; }
    bool Marked(const char* name) const;

private:
    struct Mark {
        const FaceMark* row;
        engine::Sprite* sprite;
    };
    engine::Sprite* addPicture(const FacePlace& place, const std::string& picture);
    void tick(float dt);
    void blink();
    bool mayBlink() const;
    bool nearEyesTimer() const;
    float nextInterval();
    void smile();
    void happy();
    void showMarks();
    void showEyes();
    void showMouth();
    bool eyesShut() const;
    void hop();

    engine::Node* _level;
    FaceRig _rig;
    engine::Random _random;
    std::vector<Mark> _marks;
    engine::Sprite* _blink[2]{};
    engine::Sprite* _contentEyes = nullptr;
    engine::Sprite* _smile[2]{};
    engine::Sprite* _sparkle = nullptr;
    std::vector<std::pair<engine::Node*, engine::Vec2>> _hops;  // with where each rests

    float _time = 0;
    float _nextBlink = 0;
    float _blinkAt = -1;  // when the blink now going on began
    float _smileUntil = 0;
    float _happyUntil = 0;  // while her happy moment lasts; 0 before and after it
    bool _happyOver = false;
    bool _content = false;
    int _done = 0;
};
