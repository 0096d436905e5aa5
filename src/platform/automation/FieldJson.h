// Turns reflected fields into JSON for the automation interface: numbers,
// texts, vectors as [x, y, z], enums by name, references as the path of
// their object (null when gone), action lists as their listener count.
#pragma once

#include <nlohmann/json.hpp>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace platform {

nlohmann::json FieldsToJson(Component& component);

// FieldsToJson of one component, made again only when one of its fields or
// the scene's tree (which names its references) changed: a harness asks
// for the day's fields after every frame, and most frames change none.
class FieldsJsonCache {
public:
    const nlohmann::json& Of(Component& component);

private:
    RefBase component_;
    std::uint64_t fingerprint_ = 0;
    std::uint64_t shape_ = 0;
    nlohmann::json fields_;
};
nlohmann::json TransformToJson(const GameObject& object);
// Every component of the object: {"TypeName": {fields...}, ...}.
nlohmann::json ComponentsToJson(const GameObject& object);

}  // namespace platform
