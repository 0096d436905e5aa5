/*
 * Sprites and particles become camera-facing quads in one shared batch. Draw takes the camera axes
 * from the view matrix, sets the blend and depth state, and sends each item through Quad, which
 * relies on those axes being current.
 */
#include "render/BillboardPass.h"

#include <glm/geometric.hpp>

#include "render/ParticleBurst.h"

namespace schoolday::render {

namespace {
glm::vec3 Origin(const glm::mat4& m) { return glm::vec3(m[3]); }
// The length of the Y column is the scale along the object's up axis; it sizes both width and
// height.
float UpScale(const glm::mat4& m) { return glm::length(glm::vec3(m[1])); }
}  // namespace

void BillboardPass::Quad(glm::vec3 centre, glm::vec2 halfSize, glm::vec4 color, GLuint texture) {
    const glm::vec3 x = right_ * halfSize.x, y = up_ * halfSize.y;
    const glm::vec3 corners[4] = {centre - x - y, centre + x - y, centre + x + y, centre - x + y};
    batch_.Add(corners, {0.0f, 0.0f}, {1.0f, 1.0f}, color, texture);
}

void BillboardPass::Draw(const SceneDrawList& list, const glm::mat4& view, const glm::mat4& viewProjection,
                         TextureCache& textures, GLuint disc) {
    if (list.sprites.empty() && list.particles.empty()) return;
    // The camera's own right and up in the world: rows of the view rotation.
    right_ = glm::vec3(view[0][0], view[1][0], view[2][0]);
    up_ = glm::vec3(view[0][1], view[1][1], view[2][1]);
    glEnable(GL_DEPTH_TEST);
    // Depth writes are off so that one transparent quad cannot hide another drawn after it.
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    batch_.Begin(viewProjection);
    for (const SpriteDraw& s : list.sprites) {
        const GLuint texture = textures.Get(s.texture);
        if (!texture) continue;
        const float height = kSpriteHeight * UpScale(s.placement);
        const float aspect = static_cast<float>(s.texture->width) / static_cast<float>(s.texture->height);
        // At scale 2 a 512 by 256 picture is 1.2 high and 2.4 wide, giving half sizes of 1.2 and
        // 0.6.
        Quad(Origin(s.placement), glm::vec2(height * aspect, height) * 0.5f, s.color, texture);
    }
    for (const ParticleDraw& effect : list.particles) {
        const float scale = UpScale(effect.placement);
        for (int i = 0; i < effect.count; ++i) {
            const Particle p = ParticleAt(i, effect.time, effect.duration);
            const glm::vec3 at = glm::vec3(effect.placement * glm::vec4(p.offset, 1.0f));
            glm::vec4 color = effect.color * glm::vec4(glm::vec3(p.shade), p.alpha);
            Quad(at, glm::vec2(p.size * scale), glm::clamp(color, 0.0f, 1.0f), disc);
        }
    }
    // The batch ends before depth writes return, so quads it still holds are drawn under this
    // pass's state.
    batch_.End();
    glDepthMask(GL_TRUE);
}

}  // namespace schoolday::render
