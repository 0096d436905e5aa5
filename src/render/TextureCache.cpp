/*
 * Get stamps each entry it returns with the current frame number, and Sweep advances that number
 * and deletes entries by stamp or by dead owner. Both public uploads go through one helper, and a
 * texture uploaded directly belongs to the caller, since only Get records entries. The GL context
 * must be current throughout, destruction included.
 */
#include "render/TextureCache.h"

namespace schoolday::render {

namespace {
// Compares ownership rather than addresses, which works even after the weak pointer has expired.
bool SameOwner(const std::weak_ptr<const platform::Texture>& a, const std::shared_ptr<const platform::Texture>& b) {
    return !a.owner_before(b) && !b.owner_before(a);
}

// A power of two shares no bit with the number below it: 8 & 7 is 0, but 6 & 5 is 4.
bool IsPowerOfTwo(int n) { return n > 0 && (n & (n - 1)) == 0; }

GLuint UploadAs(GLenum format, int width, int height, const std::uint8_t* pixels, bool mipmaps,
                const std::vector<MipLevel>* smaller) {
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    // Rows are tightly packed; the default alignment of 4 would misread one-byte rows whose width
    // is not a multiple of 4.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format), width, height, 0, format, GL_UNSIGNED_BYTE, pixels);
    // ES 2 mipmaps only power-of-two pictures.
    const bool mip = mipmaps && IsPowerOfTwo(width) && IsPowerOfTwo(height);
    // Level 0 is already uploaded, so these start at 1. They must halve down to 1x1, or the
    // texture is incomplete and does not sample properly.
    if (mip && smaller) {
        GLint index = 1;
        for (const MipLevel& level : *smaller)
            glTexImage2D(GL_TEXTURE_2D, index++, static_cast<GLint>(format), level.width, level.height, 0, format,
                         GL_UNSIGNED_BYTE, level.pixels.data());
    } else if (mip) {
        glGenerateMipmap(GL_TEXTURE_2D);
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mip ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return id;
}
}  // namespace

TextureCache::~TextureCache() {
    for (auto& [key, entry] : entries_) glDeleteTextures(1, &entry.id);
}

GLuint TextureCache::Upload(int width, int height, const std::uint8_t* rgba, bool mipmaps,
                            const std::vector<MipLevel>* smaller) {
    return UploadAs(GL_RGBA, width, height, rgba, mipmaps, smaller);
}

GLuint TextureCache::UploadCoverage(int width, int height, const std::uint8_t* coverage, bool mipmaps,
                                    const std::vector<MipLevel>* smaller) {
    return UploadAs(GL_ALPHA, width, height, coverage, mipmaps, smaller);
}

GLuint TextureCache::Get(const std::shared_ptr<const platform::Texture>& texture) {
    // A buffer shorter than width * height * 4 is refused, because the GL would read past its end.
    if (!texture || texture->width <= 0 || texture->height <= 0 ||
        texture->rgba.size() < static_cast<std::size_t>(texture->width) * texture->height * 4)
        return 0;
    auto it = entries_.find(texture.get());
    // A new picture may live where a freed one did: the owner tells them apart.
    if (it != entries_.end() && !SameOwner(it->second.owner, texture)) {
        glDeleteTextures(1, &it->second.id);
        entries_.erase(it);
        it = entries_.end();
    }
    if (it == entries_.end()) {
        // The entry holds the picture weakly, so caching does not keep it alive.
        Entry entry{texture, Upload(texture->width, texture->height, texture->rgba.data(), true), frame_};
        it = entries_.emplace(texture.get(), entry).first;
    }
    it->second.lastUsed = frame_;
    return it->second.id;
}

// An entry last used at frame 10 survives while the count is 610 and goes at 611.
void TextureCache::Sweep() {
    ++frame_;
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.owner.expired() || frame_ - it->second.lastUsed > kIdleFrames) {
            glDeleteTextures(1, &it->second.id);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace schoolday::render
