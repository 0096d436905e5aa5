// Pictures become GL textures once, and give them back when the game lets go.
#include <gtest/gtest.h>

#include "app/Window.h"
#include "render/TextureCache.h"

namespace schoolday::render {
namespace {

// Runs the texture cache against a real GL context, which the fixture gets by opening a small
// window. Get returns the texture for a picture, and repeated calls to Sweep, one per frame,
// decide when it is freed. The 16 bytes built here are 2 x 2 pixels of 4 bytes.
std::shared_ptr<const platform::Texture> Picture(const std::string& name) {
    return std::make_shared<const platform::Texture>(platform::Texture{name, 2, 2, std::vector<std::uint8_t>(16, 200)});
}

class TextureCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        window_ = app::Window::Open({64, 64}, error);
        if (!window_) GTEST_SKIP() << error;
    }
    // Outlives each test's local cache, so the context still exists when the cache is destroyed.
    std::unique_ptr<app::Window> window_;
};

TEST_F(TextureCacheTest, UploadsAPictureOnceAndKeepsItWhileItIsDrawn) {
    TextureCache cache;
    const auto picture = Picture("Tick");
    const GLuint first = cache.Get(picture);
    EXPECT_NE(first, 0u);
    cache.Sweep();
    EXPECT_EQ(cache.Get(picture), first);
    EXPECT_TRUE(glIsTexture(first));
}

TEST_F(TextureCacheTest, FreesTheTextureOfAPictureNobodyHoldsAnyMore) {
    TextureCache cache;
    auto picture = Picture("Gone");
    const GLuint id = cache.Get(picture);
    // Drops the test's only pointer; the cache must not keep the picture alive itself.
    picture.reset();
    cache.Sweep();
    EXPECT_EQ(cache.Size(), 0u);
    EXPECT_FALSE(glIsTexture(id));
}

TEST_F(TextureCacheTest, FreesATextureLeftUndrawnForAWhile) {
    TextureCache cache;
    const auto picture = Picture("Hidden");
    cache.Get(picture);
    // Sweeps kIdleFrames + 1 times with no Get between, while the picture is still held, so only
    // idleness can free it.
    for (std::uint64_t frame = 0; frame <= TextureCache::kIdleFrames; ++frame) cache.Sweep();
    EXPECT_EQ(cache.Size(), 0u);
    EXPECT_NE(cache.Get(picture), 0u);
}

TEST_F(TextureCacheTest, GivesNoTextureForAMissingOrMalformedPicture) {
    TextureCache cache;
    EXPECT_EQ(cache.Get(nullptr), 0u);
    // A 4 x 4 picture needs 64 bytes and has 3, so it must be refused before upload.
    EXPECT_EQ(cache.Get(std::make_shared<const platform::Texture>(platform::Texture{"Short", 4, 4, {1, 2, 3}})), 0u);
}

}  // namespace
}  // namespace schoolday::render
