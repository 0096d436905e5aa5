// TextureCache: GL textures for the game's pictures (platform::Texture),
// uploaded the first time one is drawn and kept by the picture's address.
// A picture nobody holds any more, or one not drawn for a while, gives its
// GL texture back at the next Sweep.
//
//     GLuint id = cache.Get(sprite->texture);   // uploads once
//     ...
//     cache.Sweep();                            // once a frame, after drawing
//
// Pictures are treated as unchanging after their first upload.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/ui/Texture.h"
#include "render/Gl.h"

namespace schoolday::render {

// One level of a mipmap made on the CPU.
struct MipLevel {
    int width = 0, height = 0;
    // As many bytes a pixel as the picture above it has, rows from the top.
    std::vector<std::uint8_t> pixels;
};

class TextureCache {
public:
    // Frames a picture may go undrawn before its texture is freed.
    static constexpr std::uint64_t kIdleFrames = 600;

    TextureCache() = default;
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // 0 for a missing or empty picture.
    GLuint Get(const std::shared_ptr<const platform::Texture>& texture);
    void Sweep();
    std::size_t Size() const { return entries_.size(); }

    // An RGBA picture as a GL texture, linear filtered, clamped at its edges.
    // With `smaller`, those are the mipmap's lower levels instead of ones
    // the GL makes.
    static GLuint Upload(int width, int height, const std::uint8_t* rgba, bool mipmaps,
                         const std::vector<MipLevel>* smaller = nullptr);
    // The same for a picture of coverage alone, one byte a pixel: a quarter
    // of the memory of white RGBA. It samples as (0, 0, 0, coverage); the
    // quad batch draws it white (QuadBatch::MarkCoverageOnly).
    static GLuint UploadCoverage(int width, int height, const std::uint8_t* coverage, bool mipmaps,
                                 const std::vector<MipLevel>* smaller = nullptr);

private:
    struct Entry {
        std::weak_ptr<const platform::Texture> owner;
        GLuint id = 0;
        std::uint64_t lastUsed = 0;
    };

    std::unordered_map<const platform::Texture*, Entry> entries_;
    std::uint64_t frame_ = 0;
};

}  // namespace schoolday::render
