// Particle files: loading good, garbled, missing and embedded-picture files; bursts that end; their
// colours rounded as the library rounds them.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>

#include "GameFixture.h"

using namespace engine;

namespace {

// Particle systems are created from fixture files, added to a scene that is already showing, and
// run forward with step(), where 30 steps make half a second. The tests then look at the particle
// counts, at whether a system still has its parent, and at the captured log. Loaded files are
// remembered between creations, so several tests create the same file repeatedly and check what
// the later creations do.
class ParticleTest : public testkit::GameFixture {
protected:
    // The base set-up has to come first, and the resource folder must be chosen before a test
    // creates a system by file name.
    void SetUp() override {
        GameFixture::SetUp();
        useResources(testkit::sourceDir() + "/tests/fixtures");
        scene = Scene::create();
        show(scene);
    }
    Scene* scene = nullptr;
};

// The neighbours of each half are where a shortcut goes wrong: adding 0.5 to the float just below
// 0.5 gives exactly 1, so truncating would yield 1 where lround yields 0. Dividing by 1024 is
// exact here, so every half is hit precisely.
TEST(ParticleColours, RoundAsTheLibraryDoesOverEveryChannelValue) {
    // Every 1/1024 from 0 to 255, and the floats either side of each half.
    for (int i = 0; i <= 255 * 1024; ++i) {
        float v = static_cast<float>(i) / 1024;
        for (float x : {v, std::nextafter(v, 0.0f), std::nextafter(v, 256.0f)})
            ASSERT_EQ(roundNonNegative(x), std::lround(x)) << x;
    }
}

TEST_F(ParticleTest, AGoodFileLoadsItsSettingsAndTexture) {
    ParticleSystem* p = ParticleSystem::create("burst.plist");
    ASSERT_TRUE(p->isLoaded());
    EXPECT_EQ(p->getTotalParticles(), 50u);
    EXPECT_FLOAT_EQ(p->getDuration(), 0.3f);
    EXPECT_EQ(p->getBlendFunc(), BlendFunc::additive());
    ASSERT_NE(p->getTexture(), nullptr);
    EXPECT_EQ(p->getTexture()->getWidth(), 8);
    EXPECT_FLOAT_EQ(p->getEmissionRate(), 100);
    scene->addChild(p);
    // Ten steps are about 0.17 s, well inside the 0.3 s of emission, so particles must exist by
    // then.
    step(10);
    EXPECT_GT(p->getParticleCount(), 0u);
    EXPECT_GT(renderer().quads, 0u);
}

TEST_F(ParticleTest, AnEmbeddedPictureIsInflatedWhenTheFileIsMissing) {
    ParticleSystem* p = ParticleSystem::create("embedded.plist");
    ASSERT_NE(p->getTexture(), nullptr);
    // The source tells the two routes apart: Memory means the picture came from the data inside
    // the particle file.
    EXPECT_EQ(p->getTexture()->getSource(), Texture::Source::Memory);
    EXPECT_EQ(p->getTexture()->getWidth(), 8);
}

TEST_F(ParticleTest, ABadOrMissingFileGivesAnEmptySystemAndALogLine) {
    struct Case {
        const char* file;
        const char* logStart;
    } cases[] = {{"garbled.plist", "engine: particle file \"garbled.plist\" is unreadable"},
                 {"missing.plist", "engine: cannot load particle file \"missing.plist\""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        ParticleSystem* p = ParticleSystem::create(c.file);
        // Creation never gives null for these files, so callers can add and step the result
        // without a check.
        ASSERT_NE(p, nullptr);
        EXPECT_FALSE(p->isLoaded());
        scene->addChild(p);
        step(30);
        EXPECT_EQ(p->getParticleCount(), 0u);
        bool found = false;
        // rfind with position 0 matches only at the start of the line, so the reason that follows
        // may change freely. The log is not cleared between cases, but each prefix names its own
        // file.
        for (const std::string& l : logLines()) found = found || l.rfind(c.logStart, 0) == 0;
        EXPECT_TRUE(found);
    }
}

TEST_F(ParticleTest, AFiniteBurstRemovesItselfOnceItsLastParticleIsGone) {
    ParticleSystem* burst = ParticleSystem::create("burst.plist");
    // The scene drops its reference when the burst removes itself, so without this one the checks
    // below would read a freed object.
    burst->retain();
    scene->addChild(burst);
    step(30);  // 0.5 s: emission over (0.3 s), particles still alive
    EXPECT_FALSE(burst->isActive());
    EXPECT_EQ(burst->getParent(), scene);
    step(60);
    EXPECT_EQ(burst->getParent(), nullptr);
    EXPECT_EQ(burst->referenceCount(), 1u);  // only ours is left
    burst->release();

    // A looping system stays; a stopped one waits for its reset.
    ParticleSystem* forever = ParticleSystem::create("forever.plist");
    ParticleSystem* stopped = ParticleSystem::create("burst.plist");
    // Stopped before it ever runs, it has no particles, yet it must not be taken for a finished
    // burst and removed: 300 steps later it still has its parent and can be reset.
    stopped->stopSystem();
    scene->addChild(forever);
    scene->addChild(stopped);
    step(300);
    EXPECT_EQ(forever->getParent(), scene);
    EXPECT_TRUE(forever->isActive());
    EXPECT_EQ(stopped->getParent(), scene);
    stopped->resetSystem();
    step(5);
    EXPECT_GT(stopped->getParticleCount(), 0u);
}

TEST_F(ParticleTest, ACraftedOrMissingFileIsRefusedWithOneLogLineForAllItsBursts) {
    const char* files[] = {"crafted/empty_tag.plist", "crafted/empty_tag_closed.plist", "crafted/gzip_bomb.plist",
                           "crafted/embedded_jpeg.plist", "crafted/embedded_lying_chunk.plist", "missing.plist"};
    for (const char* file : files) {
        SCOPED_TRACE(file);
        // Clearing for each file keeps the count below to the lines of its own three bursts.
        clearCaptured();
        for (int burst = 0; burst < 3; ++burst) {
            ParticleSystem* p = ParticleSystem::create(file);
            EXPECT_FALSE(p->isLoaded());
            EXPECT_EQ(p->getTexture(), nullptr);
            scene->addChild(p);
            step(5);
            EXPECT_EQ(p->getParticleCount(), 0u);
        }
        size_t naming = 0;
        // The quotes are part of the search, so only the full file name matches. Each line adds at
        // most 1, even if it named the file twice.
        for (const std::string& l : logLines()) naming += l.find(std::string("\"") + file + "\"") != std::string::npos;
        EXPECT_EQ(naming, 1u);
    }
}

TEST_F(ParticleTest, AFileIsReadOnceForAllItsBursts) {
    // A copy in a scratch folder, emptied after the first burst: the later ones need no file.
    std::string fixture = testkit::sourceDir() + "/tests/fixtures/burst.plist";
    std::ifstream in(fixture, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The temporary stream closes at the end of this statement, so the copy is fully written
    // before the first system reads it.
    std::ofstream(_tmpDir + "/copy.plist") << text;
    useResources(_tmpDir);
    ParticleSystem* first = ParticleSystem::create("copy.plist");
    ASSERT_TRUE(first->isLoaded());
    std::ofstream(_tmpDir + "/copy.plist", std::ios::trunc).close();
    ParticleSystem* later = ParticleSystem::create("copy.plist");
    EXPECT_TRUE(later->isLoaded());
    EXPECT_EQ(later->getTotalParticles(), first->getTotalParticles());
    EXPECT_EQ(later->getDuration(), first->getDuration());
    // Started afresh, the emptied file is read again, and refused.
    ParticleSystem::forgetFiles();
    EXPECT_FALSE(ParticleSystem::create("copy.plist")->isLoaded());
}

TEST_F(ParticleTest, NumbersThatAreNotFiniteOrFarTooLargeAreTamed) {
    // NaN, infinities and 1e38 everywhere: the cap holds, nothing turns NaN, every cast is defined
    // (the clang build checks float-to-int casts as well).
    ParticleSystem* p = ParticleSystem::create("crafted/not_a_number.plist");
    // The file is accepted with its numbers brought into range, not refused as the broken ones
    // are.
    ASSERT_TRUE(p->isLoaded());
    EXPECT_LE(p->getTotalParticles(), 10000u);
    scene->addChild(p);
    step(120);
    EXPECT_LE(p->getParticleCount(), p->getTotalParticles());
    for (const ParticleSystem::Particle& q : p->particles()) {
        ASSERT_TRUE(std::isfinite(q.pos.x) && std::isfinite(q.pos.y));
        ASSERT_TRUE(std::isfinite(q.size) && q.size >= 0);
    }
}

TEST_F(ParticleTest, ManyBurstsKeepTheSceneFlat) {
    for (int i = 0; i < 200; ++i) {
        ParticleSystem* p = ParticleSystem::create("burst.plist");
        p->setDuration(0.1f);
        scene->addChild(p);
        // One new burst per frame with 0.1 s of emission, so many overlap and expire while others
        // are being added. The 120 steps after the loop give the last ones 2 s to die out.
        step();
    }
    step(120);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

}  // namespace
