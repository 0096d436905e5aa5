#include "presentation/SimpleTriggerHandler.h"

#include "platform/animation/Animator.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/camera/Camera.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Widget.h"

namespace schoolday {

namespace {
bool IsRuntimePart(platform::Component& c) {
    return dynamic_cast<platform::Collider*>(&c) || dynamic_cast<platform::Rigidbody*>(&c) ||
           dynamic_cast<platform::Animator*>(&c) || dynamic_cast<platform::Camera*>(&c) ||
           dynamic_cast<platform::Widget*>(&c) || dynamic_cast<platform::Canvas*>(&c) ||
           dynamic_cast<platform::AudioSource*>(&c) || dynamic_cast<platform::AudioListener*>(&c);
}
}  // namespace

platform::Component* SimpleTriggerHandler::FirstScriptComponent(const platform::GameObject& object) {
    for (const auto& component : object.Components())
        if (!IsRuntimePart(*component)) return component.get();
    return nullptr;
}

void SimpleTriggerHandler::Relay(platform::Collider& other, platform::ActionList& actions) {
    platform::GameObject& object = isInRoot ? other.GetGameObject().Root() : other.GetGameObject();
    if (withTag && object.CompareTag(collisionTag)) actions.Invoke();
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
