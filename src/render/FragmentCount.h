// FragmentCount: a way of drawing a frame that measures its overdraw. While
// counting, every pass draws with a shader that writes 1/255 and adds it to
// what is there, so after the frame each pixel's red channel holds how many
// fragments reached it (depth testing still throws away the hidden ones).
//
//     FragmentCount::Begin();          // the passes pick their counting shaders
//     ... draw the frame ...
//     FragmentCount::End();
//
// Only the benchmarks count; a normal frame never takes these branches.
#pragma once

namespace schoolday::render::FragmentCount {

void Begin();
void End();
bool Counting();
// Called right before every draw call while counting: blending adds.
void BeforeDraw();

// The fragment shader of every counting program.
extern const char* const kCountingFragmentShader;

}  // namespace schoolday::render::FragmentCount
