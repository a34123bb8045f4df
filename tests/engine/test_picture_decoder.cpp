// A platform's own picture decoder in place of the loader's threads: what it is handed, and what
// the loader does where it cannot help.
#include <gtest/gtest.h>

#include <map>

#include "GameFixture.h"
#include "services/PictureLoader.h"
#include "services/PictureWriter.h"

using namespace engine;

namespace {

std::vector<uint8_t> encodePng(int w, int h) {
    std::vector<uint8_t> rgba(static_cast<size_t>(w * h * 4), 200);
    return engine::encodePng(w, h, rgba.data());
}

struct Marker : OutsidePicture {
    void place(int, int, bool) const override {}
};

// Decodes nothing itself: the test says which pictures are done, and which it could not do.
class FakeDecoder : public PictureDecoder {
public:
    struct Job {
        size_t bytes;
        int width, height;
        bool finished = false, failed = false;
    };
    std::map<int, Job> jobs;
    std::vector<int> dropped;
    bool refuse = false;

    int start(const std::vector<uint8_t>& file, int width, int height) override {
        if (refuse) return 0;
        int id = static_cast<int>(jobs.size()) + 1;
        jobs[id] = {file.size(), width, height};
        return id;
    }
    bool finished(int h) override { return jobs.at(h).finished; }
    std::shared_ptr<const OutsidePicture> take(int h) override {
        dropped.push_back(h);
        return jobs.at(h).failed ? nullptr : std::make_shared<Marker>();
    }
    void drop(int h) override { dropped.push_back(h); }
    void finishAll() {
        for (auto& [id, j] : jobs) j.finished = true;
    }
};

class PlatformDecoding : public testkit::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        useResources(_tmpDir);
        PictureLoader::instance().setDecoder(&decoder);
    }
    void TearDown() override {
        PictureLoader::instance().request({});  // nothing of this test's left pending
        PictureLoader::instance().setDecoder(nullptr);
        GameFixture::TearDown();
    }
    // A scene of pictures 2 wide and `heights` tall.
    Scene* sceneOf(const std::vector<int>& heights, std::vector<Texture*>& made) {
        Scene* scene = Scene::create();
        for (int h : heights) {
            Texture* t = TextureCache::instance().addImageFromMemory("p" + std::to_string(made.size()) + "-" +
                                                                     std::to_string(h), encodePng(2, h));
            made.push_back(t);
            scene->addChild(Sprite::createWithTexture(t));
        }
        return scene;
    }
    FakeDecoder decoder;
};

TEST_F(PlatformDecoding, AScenesPicturesGoToThePlatformWholeAndAreItsOnceFinished) {
    std::vector<Texture*> made;
    PictureLoader& loader = PictureLoader::instance();
    loader.request(sceneOf({3, 5}, made)->collectPictures());
    ASSERT_EQ(decoder.jobs.size(), 2u);
    EXPECT_EQ(decoder.jobs[1].bytes, made[0]->getEncoded().size());
    EXPECT_EQ(decoder.jobs[2].height, 5);
    EXPECT_TRUE(loader.decoding());
    decoder.finishAll();
    EXPECT_FALSE(loader.decoding());
    unsigned before = loader.counts().outside;
    DecodedPicture p = loader.take(made[1]);
    EXPECT_EQ(loader.counts().outside, before + 1);
    EXPECT_TRUE(p.ok());
    EXPECT_TRUE(p.outside);
    EXPECT_TRUE(p.pixels.empty());
    EXPECT_EQ(p.height, 5);
}

// Unfinished when drawn, not decodable by the browser, or never started: the loader's own decoder.
TEST_F(PlatformDecoding, WhatThePlatformCannotDoInTimeIsDecodedHereAndItsWorkDropped) {
    struct Case {
        const char* name;
        bool refuse, finish, fail;
    };
    const Case cases[] = {{"unfinished", false, false, false}, {"failed", false, true, true}, {"refused", true, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        decoder.jobs.clear();
        decoder.dropped.clear();
        decoder.refuse = c.refuse;
        std::vector<Texture*> made;
        PictureLoader& loader = PictureLoader::instance();
        loader.request(sceneOf({4}, made)->collectPictures());
        if (c.finish) decoder.finishAll();
        for (auto& [id, j] : decoder.jobs) j.failed = c.fail;
        EXPECT_FALSE(c.refuse && loader.decoding());
        unsigned before = loader.counts().here;
        DecodedPicture p = loader.take(made[0]);
        EXPECT_EQ(loader.counts().here, before + 1);
        EXPECT_FALSE(p.outside);
        EXPECT_EQ(p.height, 4);
        EXPECT_EQ(p.pixels.size(), static_cast<size_t>((2 + 2) * (4 + 2) * 4));
        EXPECT_EQ(decoder.dropped.size(), c.refuse ? 0u : 1u);
    }
}

// A mask's shape is drawn with the tree but is none of its nodes, and only once its node first
// draws: its picture is decoded ahead too, after the scene's own, which neither wait for it nor
// are laid out with it.
TEST_F(PlatformDecoding, AMasksShapeIsDecodedAheadAndShownLater) {
    std::vector<Texture*> made;
    Scene* scene = sceneOf({3}, made);
    Texture* shape = TextureCache::instance().addImageFromMemory("shape-7", encodePng(2, 7));
    scene->addChild(MaskedNode::create(Sprite::createWithTexture(shape), scene));
    PictureLoader& loader = PictureLoader::instance();
    loader.request(scene->collectPictures(), scene->collectPicturesShownLater());
    ASSERT_EQ(decoder.jobs.size(), 2u);
    EXPECT_EQ(decoder.jobs[2].height, 7);
    decoder.jobs[1].finished = true;
    EXPECT_FALSE(loader.decoding());
    std::vector<RefPtr<Texture>> group = loader.takeGroup();
    ASSERT_EQ(group.size(), 1u);
    EXPECT_EQ(group[0].get(), made[0]);
    EXPECT_TRUE(loader.takeGroup(shape).empty());
    decoder.jobs[2].finished = true;
    unsigned before = loader.counts().outside;
    EXPECT_TRUE(loader.take(shape).outside);
    EXPECT_EQ(loader.counts().outside, before + 1);
}

TEST_F(PlatformDecoding, ANewRequestDropsTheLastOnesPicturesItDoesNotShow) {
    std::vector<Texture*> made;
    PictureLoader& loader = PictureLoader::instance();
    Scene* first = sceneOf({1, 2}, made);
    first->retain();
    loader.request(first->collectPictures());
    Scene* second = Scene::create();
    second->addChild(Sprite::createWithTexture(made[1]));
    loader.request(second->collectPictures());
    EXPECT_EQ(decoder.dropped, std::vector<int>{1});
    EXPECT_EQ(decoder.jobs.size(), 2u);  // the picture both show is not started again
    first->release();
}

}  // namespace
