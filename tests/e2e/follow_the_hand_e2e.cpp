// A child who follows the hand: in every level, a player who only ever does what the idle hand
// shows (waits for it, presses where it presses, carries the tool where it carries it, swipes
// where it swipes) finishes the level within a bound of time. Then the hand leads her on: from a
// spa level through its menu button to level selection and along the strip into the next level;
// after the make-over levels it rests. Wherever it rests before a gesture, it lies clear of her
// (her pictures' drawn pixels and its own never meet), so it never seems part of her.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "HandFollower.h"
#include "levels/Guidance.h"
#include "levels/makeover/DressUp.h"
#include "levels/makeover/MakeUp.h"
#include "levels/spa/BackSpa.h"
#include "levels/spa/FaceSpa.h"
#include "levels/spa/HairSpa.h"
#include "services/PictureLoader.h"
#include "shared/GameState.h"

namespace {

using engine::Sprite;

// Her pictures on the screen: every sprite under `node` (the node itself too, if it is one).
void collect(const engine::Node* node, std::vector<const Sprite*>& out) {
    if (auto* s = dynamic_cast<const Sprite*>(node)) out.push_back(s);
    for (const engine::Node* child : node->getChildren()) collect(child, out);
}
std::vector<const Sprite*> under(const engine::Node* node) {
    std::vector<const Sprite*> out;
    collect(node, out);
    return out;
}

struct Follow {
    const char* name;
    engine::Scene* (*scene)();
    int storedBefore;  // the progress the level finds, and lifts by one when it is finished
    double bound;      // seconds of play
    const char* next;  // the level the hand leads on to once this one is done (nullptr: none)
    std::vector<const Sprite*> (*her)(engine::Node* level);  // the pictures that draw the princess
    float hiddenBelow;  // the shelf or drawer in front of her hides her below this height
};

// The hair spa's picture of her hair changes with the treatments; these are always hers.
std::vector<const Sprite*> hairSpaPrincess(engine::Node* level) {
    std::vector<const Sprite*> her;
    for (const Sprite* s : under(level))
        for (const char* picture : {"HairSpa_Body.png", "HairSpa_Cloth.png", "HairSpa_Face.png", "HairSpa_Hair-1.png"})
            if (s->getTexture() && s->getTexture()->getName() == picture) her.push_back(s);
    return her;
}

const Follow kLevels[] = {
    {"FaceSpa", &FaceSpa::scene, 0, 300, "HairSpa",
     [](engine::Node* l) { return under(static_cast<FaceSpa*>(l)->Char_Layer); }, 284},
    {"HairSpa", &HairSpa::scene, 1, 300, "BackSpa", &hairSpaPrincess, 280},
    {"BackSpa", &BackSpa::scene, 2, 200, "MakeUp",
     [](engine::Node* l) { return under(static_cast<BackSpa*>(l)->Body); }, 284},
    {"MakeUp", &MakeUp::scene, 3, 250, nullptr,
     [](engine::Node* l) { return under(static_cast<MakeUp*>(l)->Character_Layer); }, 269},
    {"DressUp", &DressUp::scene, 3, 150, nullptr,
     [](engine::Node* l) { return under(static_cast<DressUp*>(l)->Character_Layer); }, 0},
};

void PrintTo(const Follow& f, std::ostream* os) { *os << f.name; }

class FollowTheHand : public testkit::HandFollower, public ::testing::WithParamInterface<Follow> {
protected:
    std::string lastScene() const {
        std::vector<std::string> scenes = trace("scene");
        return scenes.empty() ? "" : scenes.back();
    }
    // Whether a picture is opaque at a window point, drawn through `toWindow`.
    bool opaqueAt(const engine::Texture& t, const engine::AffineTransform& toWindow, engine::Vec2 p) {
        const engine::DecodedPicture& picture = decoded(t);
        engine::Vec2 q = toWindow.inverse().apply(p);
        int w = picture.width, h = picture.height, framed = w + 2 * engine::DecodedPicture::kBorder;
        int px = static_cast<int>(std::floor(q.x)), py = h - 1 - static_cast<int>(std::floor(q.y));
        if (px < 0 || py < 0 || px >= w || py >= h) return false;
        return picture.pixels[(static_cast<size_t>(py + 1) * framed + px + 1) * 4 + 3] > 128;
    }
    // Where the hand, resting at `rest`, covers her: the points (every third pixel) where both it
    // and she are drawn, and nothing in front of her hides her.
    int coveredOfHer(const engine::AffineTransform& rest) {
        const Follow& level = GetParam();
        const engine::Texture& hand = *guide()->Hand()->getTexture();
        engine::Rect box = rest.applyToRect(engine::Rect({0, 0}, guide()->Hand()->getContentSize()));
        std::vector<const Sprite*> her;
        for (const Sprite* s : level.her(running()->getChildren().front()))
            if (s->isVisible() && s->getOpacity() > 0 && s->getTexture()) her.push_back(s);
        int covered = 0;
        for (float y = std::max(box.minY(), level.hiddenBelow); y < box.maxY(); y += 3)
            for (float x = box.minX(); x < box.maxX(); x += 3)
                if (opaqueAt(hand, rest, {x, y}) &&
                    std::any_of(her.begin(), her.end(), [&](const Sprite* s) {
                        return opaqueAt(*s->getTexture(), s->nodeToWorldTransform(), {x, y});
                    }))
                    ++covered;
        return covered;
    }
    // Every place the hand rested from the `from`th on: clear of her.
    void expectRestsClearOfHer(size_t from) {
        for (size_t i = from; i < handRests().size(); ++i) {
            const engine::AffineTransform& r = handRests()[i];
            engine::Vec2 tip = r.apply({guide()->Hand()->getContentSize().width / 2, 0});
            EXPECT_EQ(coveredOfHer(r), 0) << "the hand's rest " << i << ", fingertip at " << tip.x << "," << tip.y;
        }
    }

private:
    const engine::DecodedPicture& decoded(const engine::Texture& t) {
        auto it = _pictures.find(t.getName());
        if (it == _pictures.end()) it = _pictures.emplace(t.getName(), engine::decodePicture(t)).first;
        return it->second;
    }
    std::map<std::string, engine::DecodedPicture> _pictures;
};

TEST_P(FollowTheHand, FinishesTheLevelAndIsLedOnToTheNext) {
    const Follow& level = GetParam();
    settings().setIntegerForKey("levelcompleted", level.storedBefore);
    show(level.scene());
    ASSERT_NE(guide(), nullptr);
    double start = now();
    bool finished = followUntil([&] { return levelcompleted == level.storedBefore + 1; }, level.bound);
    EXPECT_TRUE(finished) << "after " << followed() << " gestures; the hand showed "
                          << ::testing::PrintToString(trace("hint"));
    std::cout << level.name << ": finished by following " << followed() << " gestures in " << now() - start
              << " s\n";
    // Resting, the hand never lies over her: it would seem part of her.
    expectRestsClearOfHer(0);
    if (!level.next) {
        // The last levels: the hand rests.
        clearCaptured();
        advance(Guidance::kIdle + 4);
        EXPECT_TRUE(trace("hint").empty()) << ::testing::PrintToString(trace("hint"));
        return;
    }
    // The menu button, clear of her too, then on level selection the way along the strip to the
    // next level's card.
    size_t rests = handRests().size();
    ASSERT_TRUE(followUntil([&] { return handRests().size() > rests; }, 15));
    expectRestsClearOfHer(rests);
    EXPECT_TRUE(followUntil([&] { return lastScene() == level.next; }, 60))
        << "the hand showed " << ::testing::PrintToString(trace("hint"));
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, FollowTheHand, ::testing::ValuesIn(kLevels),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
