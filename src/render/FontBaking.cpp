// Baking glyphs from a TrueType file: what the build does once to make the
// game's atlas (tools/BakeFont.cpp), and what tests do to compare with it.
#include <algorithm>
#include <fstream>
#include <iterator>

#include <stb/stb_rect_pack.h>
#include <stb/stb_truetype.h>

#include "render/BakedFont.h"
#include "render/FontAtlas.h"

namespace schoolday::render {

namespace {
constexpr int kAtlasWidth = 1024;
constexpr int kAtlasHeight = 1024;

// Latin-1 text plus the punctuation and signs the game's lines use. (Latin
// Extended-A would add a third to the atlas, and to the browser's download,
// for letters no line of the game has.)
std::vector<int> Codepoints() {
    std::vector<int> points;
    for (int c = 32; c < 127; ++c) points.push_back(c);
    for (int c = 160; c < 256; ++c) points.push_back(c);
    for (int c : {0x2013, 0x2014, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2026, 0x20AC, 0x2190, 0x2191, 0x2192,
                  0x2193, 0x2605, 0x2606, 0x2713, 0x2714, 0x2717, 0x2718, 0x2665, 0xFFFD})
        points.push_back(c);
    return points;
}

bool ReadFile(const std::string& path, std::vector<unsigned char>& bytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !bytes.empty();
}

// The packer fills rows from the top; the picture keeps only the rows in
// use, rounded up to a power of two so it can still be mipmapped.
int UsedHeight(const std::vector<stbtt_packedchar>& packed) {
    int bottom = 1;
    for (const stbtt_packedchar& p : packed) bottom = std::max(bottom, static_cast<int>(p.y1) + 1);
    int height = 1;
    while (height < bottom) height *= 2;
    return std::min(height, kAtlasHeight);
}
}  // namespace

bool FontAtlas::Load(const std::string& path, std::string& error) {
    std::vector<unsigned char> file;
    if (!ReadFile(path, file)) {
        error = "cannot read the font '" + path + "' (install fonts-dejavu-core)";
        return false;
    }
    stbtt_fontinfo info;
    if (!stbtt_InitFont(&info, file.data(), stbtt_GetFontOffsetForIndex(file.data(), 0))) {
        error = "'" + path + "' is not a TrueType font";
        return false;
    }
    std::vector<unsigned char> coverage(static_cast<std::size_t>(kAtlasWidth) * kAtlasHeight);
    std::vector<int> points = Codepoints();
    std::vector<stbtt_packedchar> packed(points.size());
    stbtt_pack_range range{};
    range.font_size = STBTT_POINT_SIZE(kBakedEmPixels);
    range.array_of_unicode_codepoints = points.data();
    range.num_chars = static_cast<int>(points.size());
    range.chardata_for_range = packed.data();

    stbtt_pack_context pack;
    if (!stbtt_PackBegin(&pack, coverage.data(), kAtlasWidth, kAtlasHeight, 0, 3, nullptr)) {
        error = "cannot start baking the font";
        return false;
    }
    stbtt_PackSetOversampling(&pack, 1, 1);
    const int allPacked = stbtt_PackFontRanges(&pack, file.data(), 0, &range, 1);
    stbtt_PackEnd(&pack);
    if (!allPacked) {
        error = "the glyphs of '" + path + "' do not fit the font atlas";
        return false;
    }
    const int height = UsedHeight(packed);
    // Sixteen steps of coverage, not 256: the edges look the same at every
    // size the game draws text, and the atlas packs a third smaller into the
    // browser's download.
    constexpr int step = baked_font::kCoverageStep;
    for (unsigned char& c : coverage) c = static_cast<unsigned char>((c + step / 2) / step * step);

    const float perEm = 1.0f / kBakedEmPixels;
    const float scale = stbtt_ScaleForMappingEmToPixels(&info, kBakedEmPixels) * perEm;
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
    Metrics metrics;
    metrics.ascent = static_cast<float>(ascent) * scale;
    metrics.descent = static_cast<float>(descent) * scale;
    metrics.lineHeight = static_cast<float>(ascent - descent + gap) * scale;

    std::vector<std::pair<char32_t, Glyph>> glyphs;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const stbtt_packedchar& p = packed[i];
        // A codepoint the font lacks comes back as an empty glyph of zero advance.
        if (p.xadvance <= 0.0f && points[i] != ' ') continue;
        Glyph g;
        g.left = p.xoff * perEm;
        g.right = p.xoff2 * perEm;
        g.top = -p.yoff * perEm;
        g.bottom = -p.yoff2 * perEm;
        g.u0 = static_cast<float>(p.x0) / kAtlasWidth;
        g.v0 = static_cast<float>(p.y0) / static_cast<float>(height);
        g.u1 = static_cast<float>(p.x1) / kAtlasWidth;
        g.v1 = static_cast<float>(p.y1) / static_cast<float>(height);
        g.advance = p.xadvance * perEm;
        glyphs.emplace_back(static_cast<char32_t>(points[i]), g);
    }
    Assign(glyphs, metrics, kAtlasWidth, height, coverage.data());
    return true;
}

}  // namespace schoolday::render
