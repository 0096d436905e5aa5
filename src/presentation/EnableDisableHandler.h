// EnableDisableHandler: turns its object's activation into authored actions:
// enableActions each time the object becomes active, disableActions each
// time it becomes inactive (also when it is destroyed while active).
#pragma once

#include "platform/core/ActionList.h"
#include "platform/core/Component.h"

namespace schoolday {

class EnableDisableHandler : public platform::ComponentOf<EnableDisableHandler> {
public:
    static constexpr std::string_view kTypeName = "EnableDisableHandler";

    platform::ActionList enableActions;
    platform::ActionList disableActions;

    void Reflect(platform::FieldVisitor& v) override {
        Field(v, "enableActions", enableActions);
        Field(v, "disableActions", disableActions);
    }

protected:
    void OnEnable() override { enableActions.Invoke(); }
    void OnDisable() override { disableActions.Invoke(); }
};

}  // namespace schoolday
