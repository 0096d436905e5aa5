/*
 * Decides whether a trigger contact counts and raises the action list handed in by the enter, stay
 * or exit callback. Relay picks the object to judge, then tests its tag and its first script
 * component independently.
 */
#include "presentation/SimpleTriggerHandler.h"

#include "platform/ads/AdOverlayView.h"
#include "platform/ads/AdServices.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/camera/Camera.h"
#include "platform/consent/ConsentFormView.h"
#include "platform/core/GameObject.h"
#include "platform/effects/ParticleEffect.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Anchor.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/SpriteRenderer.h"
#include "platform/ui/Widget.h"

namespace schoolday {

namespace {
template <class... Parts>
bool IsOneOf(const platform::Component& c) {
    // The fold stops at the first type that matches, and dynamic_cast accepts derived classes too.
    return (... || (dynamic_cast<const Parts*>(&c) != nullptr));
}

// Every kind of component the runtime itself defines: what is left is the
// game's own scripts. Widgets and colliders count by their base, so every
// widget and every collider shape is covered.
bool IsRuntimePart(const platform::Component& c) {
    // A component type not named here is taken for a script, so a new runtime type must be added
    // or FirstScriptComponent may return it.
    return IsOneOf<platform::Collider, platform::Rigidbody, platform::Animator, platform::Camera, platform::Widget,
                   platform::Canvas, platform::SpriteRenderer, platform::MeshRenderer, platform::ParticleEffect,
                   platform::AudioSource, platform::AdOverlayView, platform::AdServices, platform::ConsentFormView,
                   platform::Anchor>(c);
}
}  // namespace

// Component order matters: with a collider, script A and script B in that order the result is A,
// and B is not found.
platform::Component* SimpleTriggerHandler::FirstScriptComponent(const platform::GameObject& object) {
    for (const auto& component : object.Components())
        if (!IsRuntimePart(*component)) return component.get();
    return nullptr;
}

void SimpleTriggerHandler::Relay(platform::Collider& other, platform::ActionList& actions) {
    platform::GameObject& object = isInRoot ? other.GetGameObject().Root() : other.GetGameObject();
    if (withTag && object.CompareTag(collisionTag)) actions.Invoke();
    // collisionWith must be set, because an object without scripts yields null and would otherwise
    // equal an empty reference.
    if (withComponent && collisionWith && FirstScriptComponent(object) == collisionWith.Get()) actions.Invoke();
}

void SimpleTriggerHandler::Reflect(platform::FieldVisitor& v) {
    Field(v, "isInRoot", isInRoot);
    Field(v, "withTag", withTag);
    Field(v, "withComponent", withComponent);
    Field(v, "collisionWith", collisionWith);
    Field(v, "collisionTag", collisionTag);
    Field(v, "triggerEnterActions", triggerEnterActions);
    Field(v, "triggerStayActions", triggerStayActions);
    Field(v, "triggerExitActions", triggerExitActions);
}

}  // namespace schoolday
