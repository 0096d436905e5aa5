/*
 * Holds the class list behind one static reference and answers lookups by index, with every lookup
 * going through At for its range check. Prices are refreshed from the coin store on activation, so
 * ReturnClassPrice gives the value copied at that time.
 */
#include "career/SelectedClassManager.h"

#include "career/StoreManager.h"
#include "flow/GameplayScreen.h"
#include "platform/Runtime.h"

namespace schoolday {

platform::Ref<SelectedClassManager> SelectedClassManager::ClassSelectionManager;

void SelectedClassManager::OnCreate() {
    // The first list created keeps the reference; a later one does not replace it.
    if (!ClassSelectionManager) ClassSelectionManager = this;
}

void SelectedClassManager::OnEnable() {
    if (!StoreManager::storeManager) return;
    // The list position is the product index, so both tables must keep the same order. A class
    // beyond the price table gets price 0.
    for (std::size_t i = 0; i < _ClassAttributes.size(); ++i)
        _ClassAttributes[i].ClassJobPrice = StoreManager::storeManager->ReturnCostOfProduct(static_cast<int>(i));
}

// The pointer goes into the vector, so it must not be kept across a change of the list.
const ClassAttributes* SelectedClassManager::At(int index) const {
    if (index < 0 || index >= ClassCount()) return nullptr;
    return &_ClassAttributes[static_cast<std::size_t>(index)];
}

void SelectedClassManager::CharacterDisplayStatus(int CharacterIndex, bool DisplayStatus) {
    if (const ClassAttributes* attributes = At(CharacterIndex); attributes && attributes->ClassImageReference)
        attributes->ClassImageReference->SetActive(DisplayStatus);
}

void SelectedClassManager::Environment_PropsMove(int ClassIndex) {
    const ClassAttributes* attributes = At(ClassIndex);
    GameplayScreen* gameplay = CurrentGameplayScreen();
    if (!attributes || !gameplay || !gameplay->DynamicProps()) return;
    // The target is a world position, reached in 0.3 seconds whatever the props' parent is.
    platform::Runtime::Current().Tweens().Move(*gameplay->DynamicProps(),
                                               attributes->Environment_DynamicPropsMove, 0.3f, platform::Ease::Linear,
                                               platform::Space::World);
}

std::string SelectedClassManager::ReturnClassName(int ClassIndex) const {
    const ClassAttributes* attributes = At(ClassIndex);
    return attributes ? attributes->ClassName : std::string();
}

int SelectedClassManager::ReturnClassPrice(int ClassIndex) const {
    const ClassAttributes* attributes = At(ClassIndex);
    return attributes ? attributes->ClassJobPrice : 0;
}

void SelectedClassManager::Reflect(platform::FieldVisitor& v) { Field(v, "_ClassAttributes", _ClassAttributes); }

}  // namespace schoolday
