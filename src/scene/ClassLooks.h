// ClassLooks: dresses a room and its people for the class (job) of the
// day, GameConstants::CurrentSelectedClass. `Looks` holds one set per
// class (a room's walls and what stands in it, a student's clothes): the
// class's own set is shown, the others hidden, and an empty entry shows
// nothing extra. `Grown` objects (students, and the desks and chairs they
// sit at) are scaled to the class's age: pupils smallest, university
// students tallest. `Kept` objects stay at their authored place in the
// world when the class moves the group they hang in (the hallway group
// stands elsewhere for each class; its hallway does not).
//
//     auto& looks = room.AddComponent<ClassLooks>();
//     looks.Looks = {primary, highSchool, college, university};
#pragma once

#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace schoolday::scene {

class ClassLooks : public platform::ComponentOf<ClassLooks> {
public:
    static constexpr std::string_view kTypeName = "ClassLooks";
    static constexpr int kClasses = 4;

    std::vector<platform::Ref<platform::GameObject>> Looks;
    // The class each of `Looks` belongs to; without it, entry k is class k's.
    std::vector<int> LookClass;
    std::vector<platform::Ref<platform::GameObject>> Grown;
    std::vector<platform::Ref<platform::GameObject>> Kept;
    // Where each of `Kept` stays, from this component's own object.
    std::vector<glm::vec3> KeptAt;

    // How much taller than a pupil a student of `classIndex` stands.
    static float AgeScale(int classIndex);
    // The object's ClassLooks, added if it has none.
    static ClassLooks& Of(platform::GameObject& object);
    // The class whose look is on show; -1 before the first.
    int Shown() const { return shown_; }

    void Reflect(platform::FieldVisitor& v) override;

protected:
    void OnEnable() override { Follow(); }
    void OnUpdate() override { Follow(); }

private:
    void Follow();
    void KeepPlaces();

    int shown_ = -1;
};

}  // namespace schoolday::scene
