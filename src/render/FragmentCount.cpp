/*
 * Keeps one shared flag that Begin and End switch; while it is set, BeforeDraw overrides the blend
 * state, so a pass sets its own blending first.
 */
#include "render/FragmentCount.h"

#include "render/Gl.h"

namespace schoolday::render::FragmentCount {

namespace {
bool counting = false;
}  // namespace

const char* const kCountingFragmentShader = R"(
precision mediump float;
void main() {
    gl_FragColor = vec4(1.0 / 255.0, 0.0, 0.0, 1.0);
}
)";

void Begin() { counting = true; }
void End() { counting = false; }
bool Counting() { return counting; }

void BeforeDraw() {
    if (!counting) return;
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE);
}

}  // namespace schoolday::render::FragmentCount
