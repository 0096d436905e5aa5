// SimpleTriggerHandler: turns trigger contacts of its object into authored
// actions: enter, stay (once a physics step) and exit. A contact counts when
// the other object (or, with isInRoot, its topmost ancestor) carries
// collisionTag (withTag), and, tested separately, when the first script
// component on it is the very collisionWith (withComponent); both matching
// raise the list twice, neither enabled raises nothing.
#pragma once

#include <string>

#include "platform/core/ActionList.h"
#include "platform/core/Component.h"

namespace schoolday {

class SimpleTriggerHandler : public platform::ComponentOf<SimpleTriggerHandler> {
public:
    static constexpr std::string_view kTypeName = "SimpleTriggerHandler";

    bool isInRoot = false;
    bool withTag = false;
    bool withComponent = false;
    platform::Ref<platform::Component> collisionWith;
    std::string collisionTag;
    platform::ActionList triggerEnterActions;
    platform::ActionList triggerStayActions;
    platform::ActionList triggerExitActions;

    // The first component on the object that is not one of the runtime's
    // own parts (colliders, bodies, animators, cameras, widgets, canvases,
    // mesh and sprite renderers, effects, sound, the ad and consent views).
    static platform::Component* FirstScriptComponent(const platform::GameObject& object);

    void Reflect(platform::FieldVisitor& v) override;

protected:
    void OnTriggerEnter(platform::Collider& other) override { Relay(other, triggerEnterActions); }
    void OnTriggerStay(platform::Collider& other) override { Relay(other, triggerStayActions); }
    void OnTriggerExit(platform::Collider& other) override { Relay(other, triggerExitActions); }

private:
    void Relay(platform::Collider& other, platform::ActionList& actions);
};

}  // namespace schoolday
