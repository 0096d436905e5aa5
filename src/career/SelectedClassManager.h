// SelectedClassManager: the list of classes (jobs) the teacher can work in,
// in browsing order. A class is known by its index from 0; the same index
// picks its price in the coin store and its unlock key. Each time the list
// becomes active (with every visit to class selection) it takes the prices
// from the coin store, so the store must exist by then.
#pragma once

#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace schoolday {

struct ClassAttributes {
    std::string ClassName;
    // Taken from the coin store on every activation of the list.
    int ClassJobPrice = 0;
    // Where the environment's dynamic props stand while this class is on show.
    glm::vec3 Environment_DynamicPropsMove{0.0f};
    // The class's picture, shown only while it is on show.
    platform::Ref<platform::GameObject> ClassImageReference;

    void Reflect(platform::FieldVisitor& v) {
        Field(v, "ClassName", ClassName);
        Field(v, "ClassJobPrice", ClassJobPrice);
        Field(v, "Environment_DynamicPropsMove", Environment_DynamicPropsMove);
        Field(v, "ClassImageReference", ClassImageReference);
    }
};

class SelectedClassManager : public platform::ComponentOf<SelectedClassManager> {
public:
    static constexpr std::string_view kTypeName = "SelectedClassManager";

    std::vector<ClassAttributes> _ClassAttributes;

    static platform::Ref<SelectedClassManager> ClassSelectionManager;

    int ClassCount() const { return static_cast<int>(_ClassAttributes.size()); }
    // Out-of-range indexes show nothing, move nothing, and read "" or 0.
    void CharacterDisplayStatus(int CharacterIndex, bool DisplayStatus);
    void Environment_PropsMove(int ClassIndex);
    std::string ReturnClassName(int ClassIndex) const;
    int ReturnClassPrice(int ClassIndex) const;

    void Reflect(platform::FieldVisitor& v) override;

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    const ClassAttributes* At(int index) const;
};

}  // namespace schoolday
