// SceneWalk: what the 3D pass draws this frame, read from the scene without
// changing it: every enabled MeshRenderer, SpriteRenderer and playing
// ParticleEffect on an object active in the hierarchy, with the matrix it is
// drawn at (figures posed by their Animator, see FigurePose.h).
//
//     SceneDrawList list;
//     CollectScene(world, list);      // reuses the list's storage
//     for (const MeshDraw& m : list.meshes) ...
#pragma once

#include <memory>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

#include "platform/core/World.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Texture.h"

namespace schoolday::render {

struct MeshDraw {
    // Placement times the renderer's size: the unit primitive goes straight in.
    glm::mat4 model;
    platform::PrimitiveMesh mesh;
    glm::vec4 color;
    // The object it belongs to, for tests and tools.
    const platform::GameObject* source = nullptr;
};

struct SpriteDraw {
    glm::mat4 placement;
    std::shared_ptr<const platform::Texture> texture;
    glm::vec4 color;
};

struct ParticleDraw {
    glm::mat4 placement;
    float time;
    float duration;
    int count;
    glm::vec4 color;
};

struct SceneDrawList {
    std::vector<MeshDraw> meshes;
    std::vector<SpriteDraw> sprites;
    std::vector<ParticleDraw> particles;

    void Clear() {
        meshes.clear();
        sprites.clear();
        particles.clear();
    }
};

void CollectScene(const platform::World& world, SceneDrawList& out);

}  // namespace schoolday::render
