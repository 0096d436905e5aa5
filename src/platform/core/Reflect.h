// Field reflection: a component lists its public fields, by their game
// names, to a FieldVisitor. The same listing serves three jobs:
//  - copies of templates re-point the references inside the copy,
//  - the automation interface prints fields by name,
//  - tools and tests read a field without knowing the component's type.
//
//     void Reflect(FieldVisitor& v) override {
//         Field(v, "Salary", Salary);
//         Field(v, "Students", Students);   // vectors, records, refs, enums
//     }
//
// Enums print by name when an EnumName(E) function is found next to them.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <glm/fwd.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/core/ActionList.h"
#include "platform/core/Object.h"

namespace platform {

class FieldVisitor {
public:
    virtual ~FieldVisitor() = default;
    virtual void Visit(std::string_view, bool&) {}
    virtual void Visit(std::string_view, int&) {}
    virtual void Visit(std::string_view, float&) {}
    virtual void Visit(std::string_view, std::string&) {}
    virtual void Visit(std::string_view, glm::vec2&) {}
    virtual void Visit(std::string_view, glm::vec3&) {}
    virtual void Visit(std::string_view, glm::quat&) {}
    virtual void VisitEnum(std::string_view, int&, std::string_view /*valueName*/) {}
    virtual void VisitRef(std::string_view, RefBase&) {}
    // A value shown by name only (a picture, a clip), never written back.
    virtual void VisitReadOnly(std::string_view, std::string_view /*value*/) {}
    virtual void VisitActions(std::string_view, ActionList&) {}
    virtual void BeginRecord(std::string_view) {}
    virtual void EndRecord() {}
    virtual void BeginList(std::string_view, std::size_t /*size*/) {}
    virtual void EndList() {}
};

template <class T>
concept Reflectable = requires(T t, FieldVisitor& v) { t.Reflect(v); };

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E e) { { EnumName(e) } -> std::convertible_to<std::string_view>; };

template <class T>
void Field(FieldVisitor& v, std::string_view name, T& value);

template <class T>
void Field(FieldVisitor& v, std::string_view name, std::vector<T>& list) {
    v.BeginList(name, list.size());
    for (auto& item : list) Field(v, "", item);
    v.EndList();
}

template <class T, std::size_t N>
void Field(FieldVisitor& v, std::string_view name, std::array<T, N>& list) {
    v.BeginList(name, N);
    for (auto& item : list) Field(v, "", item);
    v.EndList();
}

template <class T>
void Field(FieldVisitor& v, std::string_view name, T& value) {
    if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, int> || std::is_same_v<T, float> ||
                  std::is_same_v<T, std::string> || std::is_same_v<T, glm::vec2> ||
                  std::is_same_v<T, glm::vec3> || std::is_same_v<T, glm::quat>) {
        v.Visit(name, value);
    } else if constexpr (std::is_enum_v<T>) {
        int raw = static_cast<int>(value);
        std::string_view valueName;
        if constexpr (NamedEnum<T>) valueName = EnumName(value);
        v.VisitEnum(name, raw, valueName);
        value = static_cast<T>(raw);
    } else if constexpr (std::is_base_of_v<RefBase, T>) {
        v.VisitRef(name, value);
    } else if constexpr (std::is_same_v<T, ActionList>) {
        v.VisitActions(name, value);
    } else if constexpr (Reflectable<T>) {
        v.BeginRecord(name);
        value.Reflect(v);
        v.EndRecord();
    } else {
        static_assert(sizeof(T) == 0, "Field: this type cannot be reflected; give it a Reflect(FieldVisitor&)");
    }
}

}  // namespace platform
