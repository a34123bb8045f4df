// What a drawing backend learns of pictures without looking into the scene: the pictures a scene
// shows, handed over as a list, and each texture that goes, told to whoever keeps something of it.
#include <gtest/gtest.h>

#include <algorithm>

#include "GameFixture.h"

using namespace engine;

namespace {

class ScenePictures : public testkit::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        useResources(testkit::sourceDir() + "/tests/fixtures");
    }
};

// Sprites and particle systems at any depth, in tree order, each as often as it is shown; nodes
// that show no file's picture (a render texture, a colour layer, an empty sprite) add nothing.
TEST_F(ScenePictures, AScenesPicturesAreItsSpritesAndParticlesInTreeOrder) {
    Scene* scene = Scene::create();
    Sprite* box = Sprite::create("box64x32.png");
    Node* group = Node::create();
    Sprite* dot = Sprite::create("dot8.png");
    ParticleSystem* burst = ParticleSystem::create("burst.plist");
    ASSERT_NE(burst->getTexture(), nullptr);
    scene->addChild(box);
    scene->addChild(group);
    group->addChild(dot);
    dot->addChild(Sprite::create("box64x32.png"));
    group->addChild(burst);
    scene->addChild(RenderTexture::create(16, 16));
    scene->addChild(LayerColor::create({10, 20, 30, 255}));
    scene->addChild(Sprite::create());
    std::vector<Texture*> want = {box->getTexture(), dot->getTexture(), box->getTexture(), burst->getTexture()};
    EXPECT_EQ(scene->collectPictures(), want);
    EXPECT_EQ(dot->collectPictures(), (std::vector<Texture*>{dot->getTexture(), box->getTexture()}));
}

struct Keeper : TextureKeeper {
    std::vector<std::string> gone;
    void textureGone(Texture* texture) override { gone.push_back(texture->getName()); }
};

TEST_F(ScenePictures, AKeeperHearsOfEachTextureThatGoesUntilItIsRemoved) {
    Keeper keeper;
    Texture::addKeeper(&keeper);
    auto* first = new Texture(Texture::Source::RenderTarget, "first", 4, 4);
    auto* second = new Texture(Texture::Source::RenderTarget, "second", 4, 4);
    first->release();
    EXPECT_EQ(keeper.gone, std::vector<std::string>{"first"});
    Texture::removeKeeper(&keeper);
    second->release();
    EXPECT_EQ(keeper.gone, std::vector<std::string>{"first"});
}

// Slots stay small whatever comes and goes, so a keeper's array of them does too.
TEST_F(ScenePictures, NoTwoLivingTexturesShareASlotAndAGoneOnesSlotIsGivenAgain) {
    std::vector<Texture*> living;
    for (int i = 0; i < 8; ++i) living.push_back(new Texture(Texture::Source::RenderTarget, "t", 1, 1));
    std::vector<unsigned> slots;
    for (Texture* t : living) slots.push_back(t->getSlot());
    std::sort(slots.begin(), slots.end());
    EXPECT_EQ(std::adjacent_find(slots.begin(), slots.end()), slots.end());
    unsigned freed = living[3]->getSlot();
    living[3]->release();
    living[3] = new Texture(Texture::Source::RenderTarget, "again", 1, 1);
    EXPECT_EQ(living[3]->getSlot(), freed);
    for (Texture* t : living) t->release();
}

}  // namespace
