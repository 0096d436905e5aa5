/*
 * Places widgets on the screen and decides which of them a pointer or key reaches. The tree walk
 * is cached in placed_ and turned into a bottom-to-top list at each query; HitTest, OpenDropdown,
 * Covered and SeenFraction all read that order, so they agree with what is drawn. Layout goes
 * through AnchoredToScreen and ToScreen. HitTest and OpenDropdown overwrite the shared hits_, so
 * its contents last only until the next such call. RoutePointer carries a press from one frame to
 * the next in Refs and settles it at the release.
 */
#include "platform/ui/UiSystem.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/ui/Anchor.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"

namespace platform {

UiSystem::UiSystem() {
    entries_.reserve(256);
    hits_.reserve(256);
    placed_.reserve(256);
}

// The one-pixel minimum keeps Scale above zero, which ScreenToUi divides by.
void UiSystem::SetScreenSize(glm::vec2 pixels) { screen_ = glm::max(pixels, glm::vec2(1.0f)); }

void UiSystem::SetSafeArea(Insets pixels) {
    safe_ = {std::max(pixels.left, 0.0f), std::max(pixels.bottom, 0.0f), std::max(pixels.right, 0.0f),
             std::max(pixels.top, 0.0f)};
}

// Insets that leave less than a pixel are not honoured on that axis.
glm::vec2 UiSystem::SafeSize() const {
    // With a width of 100 and insets of 60 on both sides, inner.x is -20, so the full 100 is used.
    const glm::vec2 inner = screen_ - glm::vec2(safe_.left + safe_.right, safe_.bottom + safe_.top);
    return {inner.x >= 1.0f ? inner.x : screen_.x, inner.y >= 1.0f ? inner.y : screen_.y};
}

float UiSystem::Scale() const {
    const glm::vec2 safe = SafeSize();
    return std::min(safe.x / kReferenceSize.x, safe.y / kReferenceSize.y);
}

glm::vec2 UiSystem::AnchoredToScreen(glm::vec2 ui, glm::vec2 anchor) const {
    const glm::vec2 safe = SafeSize();
    // An axis whose insets were refused has the full screen size here, so its offset is dropped
    // too. Otherwise the frame would be shifted by an inset that SafeSize ignored.
    const glm::vec2 safeMin(safe.x < screen_.x ? safe_.left : 0.0f, safe.y < screen_.y ? safe_.bottom : 0.0f);
    // The anchor shares out the room the scaled frame leaves. On a 1600x720 screen without insets
    // the scale is 1 and 320 pixels are spare across, so an anchor x of 0, 0.5 or 1 starts the
    // frame at 0, 160 or 320.
    const glm::vec2 frameOrigin = safeMin + anchor * (safe - kReferenceSize * Scale());
    return frameOrigin + ui * Scale();
}

glm::vec2 UiSystem::UiToScreen(glm::vec2 ui) const { return AnchoredToScreen(ui, Anchor::kCentre); }

glm::vec2 UiSystem::ScreenToUi(glm::vec2 screen) const {
    return (screen - AnchoredToScreen({0.0f, 0.0f}, Anchor::kCentre)) / Scale();
}

glm::vec2 UiSystem::AnchorOf(const Widget& widget) {
    for (const GameObject* o = &widget.GetGameObject(); o; o = o->Parent())
        if (const Anchor* anchor = o->GetComponent<Anchor>()) return anchor->point;
    return Anchor::kCentre;
}

Rect UiSystem::ScreenRectOf(const Widget& widget) const { return ToScreen(widget.ScreenRect(), AnchorOf(widget)); }

// Rows take the anchor of their drop-down, which keeps the list attached to its box on screens of
// another shape.
Rect UiSystem::OptionScreenRect(const Dropdown& dropdown, int index) const {
    return ToScreen(dropdown.OptionRect(index), AnchorOf(dropdown));
}

Rect UiSystem::ToScreen(const Rect& ui, glm::vec2 anchor) const {
    Rect rect{AnchoredToScreen(ui.min, anchor), AnchoredToScreen(ui.max, anchor)};
    // Half a unit of slack: a backdrop authored at the frame's size counts.
    const glm::vec2 size = ui.max - ui.min;
    // The stretch goes to the edges of the whole screen, past the safe area. On a 1600x720 screen
    // a centred strip 1280 units wide covers 160 to 1440 and is widened to 0 to 1600. The min and
    // max keep a rectangle that already reaches further from being cut back.
    if (size.x >= kReferenceSize.x - 0.5f) {
        rect.min.x = std::min(rect.min.x, 0.0f);
        rect.max.x = std::max(rect.max.x, screen_.x);
    }
    if (size.y >= kReferenceSize.y - 0.5f) {
        rect.min.y = std::min(rect.min.y, 0.0f);
        rect.max.y = std::max(rect.max.y, screen_.y);
    }
    return rect;
}

// A parent's widgets are stored before its children's, so children draw on top. An inactive object
// ends the walk for its whole subtree. The canvas is passed by value, so one found on a child does
// not affect that child's siblings.
void UiSystem::Collect(GameObject& object, const Canvas* canvas, std::vector<Placed>& out) const {
    if (!object.ActiveSelf() || object.IsDestroyed()) return;
    if (const Canvas* own = object.GetComponent<Canvas>()) canvas = own;
    for (const auto& component : object.Components())
        if (auto* widget = dynamic_cast<Widget*>(component.get())) out.push_back(Placed{canvas, widget});
    for (GameObject* child : object.Children()) Collect(*child, canvas, out);
}

void UiSystem::WidgetsInDrawOrder(World& world, std::vector<Widget*>& out) const {
    // placed_ holds raw pointers that are used below without a check, so the walk must be renewed
    // before they are read whenever the world or its shape version differs.
    if (placedWorld_ != &world || placedShape_ != world.ShapeVersion()) {
        placed_.clear();
        for (GameObject* root : world.Roots())
            if (root->ActiveInHierarchy()) Collect(*root, nullptr, placed_);
        placedWorld_ = &world;
        placedShape_ = world.ShapeVersion();
    }
    out.clear();
    entries_.clear();
    for (const Placed& placed : placed_)
        if (placed.widget->IsEnabled())
            entries_.push_back(Entry{placed.canvas ? placed.canvas->sortingOrder : 0,
                                     static_cast<std::uint32_t>(entries_.size()), placed.widget});
    // The sequence number keeps hierarchy order within one sorting order
    // without stable_sort's scratch buffer; most frames find them in order.
    const auto before = [](const Entry& a, const Entry& b) {
        // Sequences are unique, so no two entries compare equal and an unstable sort gives one
        // result. Orders 0, 10, 0 with sequences 0, 1, 2 come out as sequences 0, 2, 1.
        return a.order != b.order ? a.order < b.order : a.sequence < b.sequence;
    };
    if (!std::is_sorted(entries_.begin(), entries_.end(), before)) std::sort(entries_.begin(), entries_.end(), before);
    for (const Entry& entry : entries_) out.push_back(entry.widget);
}

Widget* UiSystem::HitTest(World& world, glm::vec2 screenPoint) const {
    WidgetsInDrawOrder(world, hits_);
    // Walking from the end finds the topmost widget first; where two rectangles share an edge, the
    // one drawn later wins.
    for (auto it = hits_.rbegin(); it != hits_.rend(); ++it)
        if ((*it)->raycastTarget && ScreenRectOf(**it).Contains(screenPoint)) return *it;
    return nullptr;
}

// Neither enabled nor interactable is looked at here; RoutePointer and WhyNotClickable test those
// on the button returned.
const Button* UiSystem::ButtonFor(const Widget* widget) {
    if (!widget) return nullptr;
    for (const GameObject* o = &widget->GetGameObject(); o; o = o->Parent())
        if (const Button* button = o->GetComponent<Button>()) return button;
    return nullptr;
}

Button* UiSystem::ButtonFor(Widget* widget) {
    return const_cast<Button*>(ButtonFor(static_cast<const Widget*>(widget)));
}

void UiSystem::ShowPressed(Button* button, bool pressed) {
    if (button) button->pressed_ = pressed;
}

Dropdown* UiSystem::OpenDropdown(World& world) const {
    WidgetsInDrawOrder(world, hits_);
    for (auto it = hits_.rbegin(); it != hits_.rend(); ++it)
        if (auto* dropdown = dynamic_cast<Dropdown*>(*it); dropdown && dropdown->IsOpen()) return dropdown;
    return nullptr;
}

bool UiSystem::Covered(World& world, const Widget& widget, glm::vec2 screenPoint) const {
    // The rows are tested apart from the hit test because they are not widgets and never appear in
    // the draw order.
    if (const Dropdown* open = OpenDropdown(world); open && open != &widget)
        if (OptionAt(*open, screenPoint) >= 0) return true;
    const Widget* top = HitTest(world, screenPoint);
    if (!top || top == &widget) return false;
    for (const GameObject* o = &widget.GetGameObject(); o; o = o->Parent())
        if (o == &top->GetGameObject()) return false;
    // HitTest left the draw order in hits_: above means later in it.
    const auto own = std::find(hits_.begin(), hits_.end(), &widget);
    const auto above = std::find(hits_.begin(), hits_.end(), top);
    // A widget missing from the draw order, such as a disabled one, is reported as not covered.
    return own != hits_.end() && above > own;
}

// Unlike Covered, this counts widgets that let clicks through, since they still hide what lies
// beneath. Each counts with its full rectangle.
float UiSystem::SeenFraction(World& world, const Widget& widget, int grid) const {
    if (grid < 1) grid = 1;
    std::vector<Widget*> drawn;
    WidgetsInDrawOrder(world, drawn);
    const auto own = std::find(drawn.begin(), drawn.end(), &widget);
    if (own == drawn.end()) return 0.0f;
    std::vector<Rect> above;
    for (auto it = own + 1; it != drawn.end(); ++it) {
        bool ownChild = false;
        // The walk starts at the later widget's own object, so another widget on the same object
        // as this one is not counted as hiding it either.
        for (const GameObject* o = &(*it)->GetGameObject(); o && !ownChild; o = o->Parent())
            ownChild = o == &widget.GetGameObject();
        if (ownChild) continue;
        if (const auto* text = dynamic_cast<const Text*>(*it); text && text->text.empty()) continue;
        above.push_back(ScreenRectOf(**it));
    }
    const Rect rect = ScreenRectOf(widget);
    const Rect window{{0.0f, 0.0f}, screen_};
    int seen = 0;
    for (int i = 0; i < grid; ++i)
        for (int j = 0; j < grid; ++j) {
            // Samples sit at the centres of the grid's cells, not on the edges. A grid of 2
            // samples at 0.25 and 0.75 on each axis, and one hidden point of the four gives 0.75.
            const glm::vec2 step{(static_cast<float>(i) + 0.5f) / static_cast<float>(grid),
                                 (static_cast<float>(j) + 0.5f) / static_cast<float>(grid)};
            const glm::vec2 point = rect.min + (rect.max - rect.min) * step;
            const bool hidden =
                !window.Contains(point) ||
                std::any_of(above.begin(), above.end(), [point](const Rect& r) { return r.Contains(point); });
            seen += hidden ? 0 : 1;
        }
    return static_cast<float>(seen) / static_cast<float>(grid * grid);
}

// Whether the list is open is not checked here. Edges are included, so a point on the line between
// two rows goes to the lower index.
int UiSystem::OptionAt(const Dropdown& dropdown, glm::vec2 screenPoint) const {
    for (int row = 0; row < static_cast<int>(dropdown.options.size()); ++row)
        if (OptionScreenRect(dropdown, row).Contains(screenPoint)) return row;
    return -1;
}

bool UiSystem::PressKey(World& world, Key key) {
    Dropdown* dropdown = OpenDropdown(world);
    if (!dropdown) {
        if (key == Key::Cancel) return false;
        // The topmost drop-down on screen opens to the keys.
        WidgetsInDrawOrder(world, hits_);
        // Only the topmost drop-down is considered; if it is empty or covered, the key is refused
        // and no lower one is tried.
        for (auto it = hits_.rbegin(); it != hits_.rend() && !dropdown; ++it) dropdown = dynamic_cast<Dropdown*>(*it);
        if (!dropdown || dropdown->options.empty() || Covered(world, *dropdown, ScreenRectOf(*dropdown).Centre()))
            return false;
        // The key that opens the list does not also move the mark: a first Down opens, a second
        // one steps.
        dropdown->Open();
        openedList_ = dropdown;
        return true;
    }
    switch (key) {
        case Key::Up: dropdown->MoveHighlight(-1); break;
        case Key::Down: dropdown->MoveHighlight(1); break;
        case Key::Confirm: dropdown->ChooseHighlighted(); break;
        case Key::Cancel: dropdown->Close(); break;
    }
    return true;
}

void UiSystem::RoutePointer(World& world, const InputState& input) {
    // This runs before the press is read, so a press in the same frame already goes to whatever
    // came over the box. A list closed here stays in openedList_ until the next call finds it
    // closed.
    if (Dropdown* list = openedList_.Get()) {
        if (!list->IsOpen()) openedList_ = nullptr;
        else if (Covered(world, *list, ScreenRectOf(*list).Centre())) list->Close();
    }
    const glm::vec2 point = input.PointerPosition();
    if (input.PointerDownThisFrame()) {
        // A button still held from a press whose release was not seen is let out before the new
        // press is recorded.
        ShowPressed(pressed_.Get(), false);
        pressed_ = nullptr;
        pressedBox_ = nullptr;
        pressedList_ = OpenDropdown(world);
        pressedRow_ = pressedList_ ? OptionAt(*pressedList_, point) : -1;
        if (!pressedList_) {
            Widget* hit = HitTest(world, point);
            pressed_ = ButtonFor(hit);
            // A button at or above the hit wins over a drop-down, and only a hit on the box itself
            // counts, not one on a child of it.
            if (!pressed_) pressedBox_ = dynamic_cast<Dropdown*>(hit);
        }
    }
    // A press and release in one frame run through both blocks. A press on row 2 released on row 3
    // closes the list without choosing.
    if (input.PointerUpThisFrame() && (pressedList_ || pressedBox_)) {
        Dropdown* list = pressedList_.Get();
        Dropdown* box = pressedBox_.Get();
        pressedList_ = nullptr;
        pressedBox_ = nullptr;
        // The list takes the press whatever it was on: a row chooses, the rest closes.
        if (list && pressedRow_ >= 0 && OptionAt(*list, point) == pressedRow_) list->Choose(pressedRow_);
        else if (list) list->Close();
        if (box && box->GetGameObject().ActiveInHierarchy() && HitTest(world, point) == box) {
            box->Open();
            openedList_ = box;
        }
        return;
    }
    // Pushed in while the pointer stays on it; sliding off lets it out.
    if (Button* held = pressed_.Get())
        ShowPressed(held, input.PointerHeld() && ButtonFor(HitTest(world, point)) == held);
    if (!input.PointerUpThisFrame()) return;
    Button* pressed = pressed_.Get();
    // The press is forgotten and the button let out before onClick runs, so listeners find
    // PressedButton null.
    pressed_ = nullptr;
    ShowPressed(pressed, false);
    if (!pressed) return;
    if (ButtonFor(HitTest(world, point)) != pressed) return;
    if (!pressed->GetGameObject().ActiveInHierarchy() || !pressed->IsEnabled() || !pressed->interactable) return;
    pressed->onClick.Invoke();
}

std::string UiSystem::WhyNotClickable(World& world, const GameObject& object) const {
    if (!object.ActiveInHierarchy()) return "inactive";
    Button* button = object.GetComponent<Button>();
    // A drop-down's box opens to a click as a button would.
    if (auto* dropdown = object.GetComponent<Dropdown>(); dropdown && !button) {
        if (!dropdown->IsEnabled()) return "disabled";
        const Dropdown* open = OpenDropdown(world);
        if (open && open != dropdown) return "covered by " + open->GetGameObject().Path() + " (open)";
        Widget* top = HitTest(world, ScreenRectOf(*dropdown).Centre());
        // Only the box itself will do, because RoutePointer opens it only when the hit is the
        // drop-down.
        if (top == dropdown) return "";
        return top ? "covered by " + top->GetGameObject().Path() : "not a raycast target";
    }
    if (!button) return "not a button";
    if (!button->IsEnabled()) return "disabled";
    if (!button->interactable) return "not interactable";
    const glm::vec2 point = ScreenRectOf(*button).Centre();
    // An open list takes every press until it closes.
    if (const Dropdown* open = OpenDropdown(world)) return "covered by " + open->GetGameObject().Path() + " (open)";
    // HitTest does not know the screen's bounds and would find a button lying outside them, so
    // this comes first.
    if (point.x < 0.0f || point.y < 0.0f || point.x > screen_.x || point.y > screen_.y) return "off screen";
    Widget* top = HitTest(world, point);
    // A label or background of the button's own takes the click for it.
    if (ButtonFor(top) == button) return "";
    // A button that lets clicks through gets this reason even when another widget lies at the
    // point.
    if (!button->raycastTarget || !top) return "not a raycast target";
    return "covered by " + top->GetGameObject().Path();
}

}  // namespace platform
