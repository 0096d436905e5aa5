// FontTexture: the font atlas as a mipmapped texture of one channel, its
// coverage (drawn white by the quad batch). The smaller levels are
// made here, on the CPU, from the atlas's coverage: a box filter over it
// takes a fraction of a millisecond, where a software GL's glGenerateMipmap
// takes some fifty at every start. (Baked into the game, the levels would
// add a tenth to the browser's download.)
//
//     GLuint texture = UploadFontTexture(font);   // with the context current
#pragma once

#include <cstdint>
#include <vector>

#include "render/FontAtlas.h"
#include "render/Gl.h"
#include "render/TextureCache.h"

namespace schoolday::render {

// Every level below a picture of one byte a pixel, each half the one above
// (never less than one pixel a side), down to 1x1; each pixel the mean of
// the two by two above it.
std::vector<MipLevel> SmallerLevels(int width, int height, const std::vector<std::uint8_t>& coverage);

GLuint UploadFontTexture(const FontAtlas& font);

}  // namespace schoolday::render
