// Reflection helpers shared by the widgets: colours as r, g, b, a records,
// and shared pictures (or clips) by their name, read-only.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include <glm/vec4.hpp>

#include "platform/core/Reflect.h"

namespace platform {

inline void ColorField(FieldVisitor& v, std::string_view name, glm::vec4& color) {
    v.BeginRecord(name);
    Field(v, "r", color.r);
    Field(v, "g", color.g);
    Field(v, "b", color.b);
    Field(v, "a", color.a);
    v.EndRecord();
}

// A picture is shared, not owned: the visitor sees a copy of its name and
// writing to it changes nothing.
template <class Asset>
void AssetNameField(FieldVisitor& v, std::string_view name, const std::shared_ptr<const Asset>& asset) {
    std::string assetName = asset ? asset->name : std::string();
    Field(v, name, assetName);
}

}  // namespace platform
