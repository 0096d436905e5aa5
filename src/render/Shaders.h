// Shaders: the GLSL ES 1.00 sources of the renderer's two programs, kept to
// what WebGL 1 runs.
//   Lit       flat-shaded meshes: one colour, a sun and a sky-tinted ambient.
//   Textured  quads for the UI, world sprites and particles: texture times
//             vertex colour, positions through one matrix.
#pragma once

namespace schoolday::render {

extern const char* const kLitVertexShader;
extern const char* const kLitFragmentShader;
extern const char* const kTexturedVertexShader;
extern const char* const kTexturedFragmentShader;

}  // namespace schoolday::render
