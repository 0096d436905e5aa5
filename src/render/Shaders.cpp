/*
 * GLSL sources held as strings, in vertex and fragment pairs joined by their varyings. A varying
 * must keep the same name and type in both halves of a pair, or the program does not link.
 */
#include "render/Shaders.h"

namespace schoolday::render {

const char* const kColoredVertexShader = R"(
attribute vec3 aPosition;
attribute vec4 aColor;
uniform mat4 uViewProjection;
varying vec4 vColor;
void main() {
    vColor = aColor;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

const char* const kColoredFragmentShader = R"(
precision mediump float;
varying vec4 vColor;
void main() {
    gl_FragColor = vColor;
}
)";

const char* const kTexturedVertexShader = R"(
attribute vec3 aPosition;
attribute vec2 aUv;
attribute vec4 aColor;
uniform mat4 uTransform;
varying vec2 vUv;
varying vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = uTransform * vec4(aPosition, 1.0);
}
)";

// With uCoverageOnly at 1, a texel (0, 0, 0, 0.5) becomes (1, 1, 1, 0.5), so vertex colour (0.2,
// 0.4, 0.6, 1) gives (0.2, 0.4, 0.6, 0.5).
const char* const kTexturedFragmentShader = R"(
precision mediump float;
uniform sampler2D uTexture;
// 1 for a texture of coverage alone (the font's, the disc's): one channel
// that reads as (0, 0, 0, coverage), to be drawn as white.
uniform float uCoverageOnly;
varying vec2 vUv;
varying vec4 vColor;
void main() {
    vec4 texel = texture2D(uTexture, vUv);
    texel.rgb = mix(texel.rgb, vec3(1.0), uCoverageOnly);
    gl_FragColor = texel * vColor;
}
)";

}  // namespace schoolday::render
