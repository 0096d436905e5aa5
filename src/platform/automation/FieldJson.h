// Turns reflected fields into JSON for the automation interface: numbers,
// texts, vectors as [x, y, z], enums by name, references as the path of
// their object (null when gone), action lists as their listener count.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace platform {

nlohmann::json FieldsToJson(Component& component);
nlohmann::json TransformToJson(const GameObject& object);
// Every component of the object: {"TypeName": {fields...}, ...}.
nlohmann::json ComponentsToJson(const GameObject& object);

}  // namespace platform
