#include "platform/ui/UiSystem.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"

namespace platform {

UiSystem::UiSystem() {
    entries_.reserve(256);
    hits_.reserve(256);
}

void UiSystem::SetScreenSize(glm::vec2 pixels) { screen_ = glm::max(pixels, glm::vec2(1.0f)); }

float UiSystem::Scale() const {
    return std::min(screen_.x / kReferenceSize.x, screen_.y / kReferenceSize.y);
}

glm::vec2 UiSystem::Offset() const { return (screen_ - kReferenceSize * Scale()) * 0.5f; }

glm::vec2 UiSystem::UiToScreen(glm::vec2 ui) const { return Offset() + ui * Scale(); }

glm::vec2 UiSystem::ScreenToUi(glm::vec2 screen) const { return (screen - Offset()) / Scale(); }

void UiSystem::Collect(GameObject& object, int order, std::vector<Entry>& out) const {
    if (!object.ActiveSelf() || object.IsDestroyed()) return;
    if (const Canvas* canvas = object.GetComponent<Canvas>()) order = canvas->sortingOrder;
    for (const auto& component : object.Components()) {
        auto* widget = dynamic_cast<Widget*>(component.get());
        if (widget && widget->IsEnabled())
            out.push_back(Entry{order, static_cast<std::uint32_t>(out.size()), widget});
    }
    for (GameObject* child : object.Children()) Collect(*child, order, out);
}

void UiSystem::WidgetsInDrawOrder(World& world, std::vector<Widget*>& out) const {
    out.clear();
    entries_.clear();
    for (GameObject* root : world.Roots())
        if (root->ActiveInHierarchy()) Collect(*root, 0, entries_);
    // The sequence number keeps hierarchy order within one sorting order
    // without stable_sort's scratch buffer.
    std::sort(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) {
        return a.order != b.order ? a.order < b.order : a.sequence < b.sequence;
    });
    for (const Entry& entry : entries_) out.push_back(entry.widget);
}

Widget* UiSystem::HitTest(World& world, glm::vec2 screenPoint) const {
    WidgetsInDrawOrder(world, hits_);
    const glm::vec2 ui = ScreenToUi(screenPoint);
    for (auto it = hits_.rbegin(); it != hits_.rend(); ++it)
        if ((*it)->raycastTarget && (*it)->ScreenRect().Contains(ui)) return *it;
    return nullptr;
}

Button* UiSystem::ButtonFor(Widget* widget) {
    if (!widget) return nullptr;
    for (GameObject* o = &widget->GetGameObject(); o; o = o->Parent())
        if (Button* button = o->GetComponent<Button>()) return button;
    return nullptr;
}

void UiSystem::RoutePointer(World& world, const InputState& input) {
    if (input.PointerDownThisFrame()) pressed_ = ButtonFor(HitTest(world, input.PointerPosition()));
    if (!input.PointerUpThisFrame()) return;
    Button* pressed = pressed_.Get();
    pressed_ = nullptr;
    if (!pressed) return;
    if (ButtonFor(HitTest(world, input.PointerPosition())) != pressed) return;
    if (!pressed->GetGameObject().ActiveInHierarchy() || !pressed->IsEnabled() || !pressed->interactable) return;
    pressed->onClick.Invoke();
}

std::string UiSystem::WhyNotClickable(World& world, const GameObject& object) const {
    if (!object.ActiveInHierarchy()) return "inactive";
    Button* button = object.GetComponent<Button>();
    if (!button) return "not a button";
    if (!button->IsEnabled()) return "disabled";
    if (!button->interactable) return "not interactable";
    const glm::vec2 point = UiToScreen(button->ScreenRect().Centre());
    if (point.x < 0.0f || point.y < 0.0f || point.x > screen_.x || point.y > screen_.y) return "off screen";
    Widget* top = HitTest(world, point);
    // A label or background of the button's own takes the click for it.
    if (ButtonFor(top) == button) return "";
    if (!button->raycastTarget || !top) return "not a raycast target";
    return "covered by " + top->GetGameObject().Path();
}

}  // namespace platform
