/*
 * Walks the object tree depth first from each root, multiplying matrices downwards, and turns
 * components into plain draw entries. Walk settles an object's matrix, including any pose, before
 * CollectComponents records it and before its children inherit it.
 */
#include "render/SceneWalk.h"

#include <glm/ext/matrix_transform.hpp>

#include "platform/animation/Animator.h"
#include "platform/effects/ParticleEffect.h"
#include "platform/ui/SpriteRenderer.h"
#include "render/FigurePose.h"

namespace schoolday::render {

namespace {
using platform::GameObject;

void CollectComponents(const GameObject& object, const glm::mat4& placement, SceneDrawList& out) {
    for (const auto& component : object.Components()) {
        if (!component->IsEnabled()) continue;
        // The size scales only this entry's matrix, so children do not inherit it. Each component
        // lands in one list at most, by the first type that matches.
        if (auto* mesh = dynamic_cast<const platform::MeshRenderer*>(component.get())) {
            out.meshes.push_back({glm::scale(placement, mesh->size), mesh->mesh, mesh->color, &object});
        } else if (auto* sprite = dynamic_cast<const platform::SpriteRenderer*>(component.get())) {
            if (sprite->sprite && sprite->sprite->texture)
                out.sprites.push_back({placement, sprite->sprite->texture, sprite->color});
        } else if (auto* effect = dynamic_cast<const platform::ParticleEffect*>(component.get())) {
            if (effect->IsPlaying() && effect->burstCount > 0)
                out.particles.push_back({placement, effect->Time(), effect->duration, effect->burstCount, effect->color});
        }
    }
}

// Parents before children, so a figure's pose carries down to its parts;
// beneath a figure, its joints turn by the pose.
void Walk(const GameObject& object, const glm::mat4& parentWorld, const FigurePose* pose, SceneDrawList& out) {
    // Returning here drops the whole subtree, not just this object.
    if (!object.ActiveSelf() || object.IsDestroyed()) return;
    glm::mat4 world = parentWorld * object.GetTransform().LocalMatrix();
    FigurePose own;
    // An enabled Animator starts a new figure, replacing any pose from above for its descendants.
    // With its Animator disabled, an object is treated like any other part of the outer figure.
    // The pointer to own stays valid because the children are walked before this call returns.
    if (auto* animator = object.GetComponent<platform::Animator>(); animator && animator->IsEnabled()) {
        own = PoseOf(*animator);
        pose = &own;
        world *= PoseMatrix(own);
    } else if (pose) {
        if (const std::optional<glm::mat4> joint = JointMatrix(*pose, object.Name())) world *= *joint;
    }
    CollectComponents(object, world, out);
    for (const GameObject* child : object.Children()) Walk(*child, world, pose, out);
}
}  // namespace

void CollectScene(const platform::World& world, SceneDrawList& out) {
    out.Clear();
    for (const GameObject* root : world.Roots()) Walk(*root, glm::mat4(1.0f), nullptr, out);
}

}  // namespace schoolday::render
