// Turns reflected fields into JSON for the automation interface: numbers,
// texts, vectors as [x, y, z], enums by name, references as the path of
// their object (null when gone), action lists as their listener count.
#pragma once

#include <nlohmann/json.hpp>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace platform {

nlohmann::json FieldsToJson(Component& component);

// A 64-bit hash of everything FieldsToJson writes but the paths of the
// objects its references point at, which follow the scene's tree
// (World::ShapeVersion): a report of the fields made for one fingerprint and
// shape stands until either changes. A harness asks for the day's fields
// after every frame, and most frames change none.
std::uint64_t FieldsFingerprint(Component& component);
nlohmann::json TransformToJson(const GameObject& object);
// Every component of the object: {"TypeName": {fields...}, ...}.
nlohmann::json ComponentsToJson(const GameObject& object);

}  // namespace platform
