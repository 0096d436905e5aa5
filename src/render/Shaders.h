// Shaders: the GLSL ES 1.00 sources of the renderer's two programs, kept to
// what WebGL 1 runs.
//   Colored   the batched meshes: world positions and colours already lit
//             on the CPU (Lighting.h), drawn through one matrix.
//   Textured  quads for the UI, world sprites and particles: texture times
//             vertex colour, positions through one matrix.
#pragma once

namespace schoolday::render {

extern const char* const kColoredVertexShader;
extern const char* const kColoredFragmentShader;
extern const char* const kTexturedVertexShader;
extern const char* const kTexturedFragmentShader;

}  // namespace schoolday::render
