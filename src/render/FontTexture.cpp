/*
 * Builds the mip chain on the CPU and uploads it together with the full-size picture. Each turn of
 * the loop reads the level made just before it, starting from the caller's pixels, so rounding
 * carries down the chain. Halving rounds down: a 5x2 picture gives 2x1, then 1x1, and its fifth
 * column is not read.
 */
#include "render/FontTexture.h"

#include <algorithm>

namespace schoolday::render {

std::vector<MipLevel> SmallerLevels(int width, int height, const std::vector<std::uint8_t>& rgba) {
    std::vector<MipLevel> levels;
    const std::vector<std::uint8_t>* above = &rgba;
    int w = width, h = height;
    while (w > 1 || h > 1) {
        MipLevel level{std::max(1, w / 2), std::max(1, h / 2), {}};
        level.rgba.resize(static_cast<std::size_t>(level.width) * static_cast<std::size_t>(level.height) * 4);
        for (int y = 0; y < level.height; ++y)
            for (int x = 0; x < level.width; ++x)
                for (int c = 0; c < 4; ++c) {
                    int sum = 0;
                    // A side already one pixel wide is not halved: the same pixel counts twice.
                    for (int dy = 0; dy < 2; ++dy)
                        for (int dx = 0; dx < 2; ++dx) {
                            const int sx = std::min(w - 1, 2 * x + dx), sy = std::min(h - 1, 2 * y + dy);
                            sum += (*above)[(static_cast<std::size_t>(sy) * static_cast<std::size_t>(w) + static_cast<std::size_t>(sx)) * 4 + static_cast<std::size_t>(c)];
                        }
                    // Adding 2 rounds to the nearest value: a sum of 6 gives 2, and four pixels of
                    // 255 still give 255.
                    level.rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(level.width) + static_cast<std::size_t>(x)) * 4 + static_cast<std::size_t>(c)] =
                        static_cast<std::uint8_t>((sum + 2) / 4);
                }
        levels.push_back(std::move(level));
        // Growing the list may move its levels, so the pointer is taken again after each push,
        // before the next turn reads through it.
        above = &levels.back().rgba;
        w = levels.back().width;
        h = levels.back().height;
    }
    return levels;
}

GLuint UploadFontTexture(const FontAtlas& font) {
    const std::vector<MipLevel> smaller = SmallerLevels(font.Width(), font.Height(), font.Pixels());
    return TextureCache::Upload(font.Width(), font.Height(), font.Pixels().data(), true, &smaller);
}

}  // namespace schoolday::render
