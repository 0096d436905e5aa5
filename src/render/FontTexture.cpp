/*
 * Builds the font texture's smaller levels on the CPU and uploads them along with the full
 * picture. Each level is averaged from the one before it, and the list runs from largest to
 * smallest.
 */
#include "render/FontTexture.h"

#include <algorithm>

namespace schoolday::render {

std::vector<MipLevel> SmallerLevels(int width, int height, const std::vector<std::uint8_t>& coverage) {
    std::vector<MipLevel> levels;
    const std::vector<std::uint8_t>* above = &coverage;
    int w = width, h = height;
    while (w > 1 || h > 1) {
        // Halves round down but stop at one: 8 by 2 gives 4 by 1, 2 by 1 and 1 by 1.
        MipLevel level{std::max(1, w / 2), std::max(1, h / 2), {}};
        level.pixels.resize(static_cast<std::size_t>(level.width) * static_cast<std::size_t>(level.height));
        const std::uint8_t* source = above->data();
        const auto sw = static_cast<std::size_t>(w);
        for (int y = 0; y < level.height; ++y) {
            // A side already one pixel wide is not halved: the same pixel counts twice.
            const std::size_t top = static_cast<std::size_t>(std::min(h - 1, 2 * y)) * sw;
            const std::size_t bottom = static_cast<std::size_t>(std::min(h - 1, 2 * y + 1)) * sw;
            std::uint8_t* out = level.pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(level.width);
            for (int x = 0; x < level.width; ++x) {
                const auto left = static_cast<std::size_t>(std::min(w - 1, 2 * x));
                const auto right = static_cast<std::size_t>(std::min(w - 1, 2 * x + 1));
                const int sum = source[top + left] + source[top + right] + source[bottom + left] + source[bottom + right];
                // Adding 2 rounds to the nearest: 255, 255, 0 and 0 sum to 510 and give 128. Four
                // times 255 still gives 255, so the byte cannot overflow.
                out[x] = static_cast<std::uint8_t>((sum + 2) / 4);
            }
        }
        levels.push_back(std::move(level));
        // push_back may move the levels, so the pointer is taken afresh from the new last one
        // before the next pass reads through it.
        above = &levels.back().pixels;
        w = levels.back().width;
        h = levels.back().height;
    }
    return levels;
}

GLuint UploadFontTexture(const FontAtlas& font) {
    const std::vector<MipLevel> smaller = SmallerLevels(font.Width(), font.Height(), font.Coverage());
    return TextureCache::UploadCoverage(font.Width(), font.Height(), font.Coverage().data(), true, &smaller);
}

}  // namespace schoolday::render
