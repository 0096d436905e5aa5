/*
 * The component runs the same pass when enabled and on every update. It compares the clamped class
 * of the day with the class last applied, and switches sets and rescales people and furniture only
 * when the two differ. Objects with a kept place are corrected before that comparison, since their
 * group can move without a change of class.
 */
#include "scene/ClassLooks.h"

#include <algorithm>
#include <array>

#include "flow/GameConstants.h"

namespace schoolday::scene {

float ClassLooks::AgeScale(int classIndex) {
    static constexpr std::array<float, kClasses> kScales = {1.0f, 1.12f, 1.18f, 1.21f};
    return kScales[static_cast<std::size_t>(std::clamp(classIndex, 0, kClasses - 1))];
}

ClassLooks& ClassLooks::Of(platform::GameObject& object) {
    if (auto* looks = object.GetComponent<ClassLooks>()) return *looks;
    return object.AddComponent<ClassLooks>();
}

void ClassLooks::Follow() {
    const int wanted = std::clamp(GameConstants::CurrentSelectedClass, 0, kClasses - 1);
    KeepPlaces();
    if (wanted == shown_) return;
    shown_ = wanted;
    for (std::size_t k = 0; k < Looks.size(); ++k) {
        // A list shorter than Looks is allowed: entries past its end fall back to their own index.
        const int owner = k < LookClass.size() ? LookClass[k] : static_cast<int>(k);
        if (Looks[k]) Looks[k]->SetActive(owner == wanted);
    }
    const float scale = AgeScale(wanted);
    for (auto& grown : Grown)
        if (grown) grown->GetTransform().SetLocalScale(glm::vec3(scale));
}

// Cheap enough to do every frame: a handful of objects, moved only when
// their group has moved.
void ClassLooks::KeepPlaces() {
    const glm::vec3 origin = GetGameObject().GetTransform().Position();
    for (std::size_t k = 0; k < Kept.size() && k < KeptAt.size(); ++k) {
        if (!Kept[k]) continue;
        auto& transform = Kept[k]->GetTransform();
        // The offset is added without the group's rotation or scale.
        const glm::vec3 at = origin + KeptAt[k];
        if (transform.Position() != at) transform.SetPosition(at);
    }
}

void ClassLooks::Reflect(platform::FieldVisitor& v) {
    Field(v, "Looks", Looks);
    Field(v, "LookClass", LookClass);
    Field(v, "Grown", Grown);
    Field(v, "Kept", Kept);
    Field(v, "KeptAt", KeptAt);
}

}  // namespace schoolday::scene
