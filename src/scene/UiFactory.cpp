/*
 * Builds screen widgets as world objects: each helper creates an object, adds its components,
 * fills them in and hands back a reference for the caller to adjust. Panels, labels and buttons
 * share one placing step, which takes absolute frame positions even for nested widgets and looks
 * for a Canvas on the direct parent. A screen root must therefore have its Canvas before anything
 * is placed on it. The aiming ring stands apart: it is painted texel by texel on first use and
 * shared from then on.
 */
#include "scene/UiFactory.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/ui/Anchor.h"
#include "platform/ui/Canvas.h"

namespace schoolday::scene {

using platform::GameObject;
using platform::World;

namespace {
// The outer quarter of an axis keeps to its edge.
float AnchorAlong(float at, float length) {
    // Along the 1280 width, x below 320 gives 0 and above 960 gives 1; exactly 320 or 960 still
    // counts as the middle.
    if (at < length * 0.25f) return 0.0f;
    if (at > length * 0.75f) return 1.0f;
    return 0.5f;
}

GameObject& Place(World& world, GameObject& parent, const std::string& name, glm::vec2 centre) {
    GameObject& object = world.CreateObject(name, &parent);
    object.GetTransform().SetPosition({centre.x, centre.y, 0.0f});
    if (parent.GetComponent<platform::Canvas>()) {
        const glm::vec2 anchor{AnchorAlong(centre.x, kFullScreen.x), AnchorAlong(centre.y, kFullScreen.y)};
        // A centred widget gets no Anchor component at all. The exact comparison works because
        // AnchorAlong returns only 0, 0.5 or 1.
        if (anchor != kCentre) AnchorTo(object, anchor);
    }
    return object;
}
}  // namespace

void AnchorTo(GameObject& object, glm::vec2 point) {
    auto* anchor = object.GetComponent<platform::Anchor>();
    // Reusing an Anchor that is already there lets a later call override the one Place chose,
    // without adding a second.
    if (!anchor) anchor = &object.AddComponent<platform::Anchor>();
    anchor->point = point;
}

GameObject& MakeScreen(World& world, const std::string& name, int sortingOrder, bool active) {
    GameObject& screen = world.CreateObject(name);
    screen.GetTransform().SetPosition({kScreenCentre.x, kScreenCentre.y, 0.0f});
    screen.AddComponent<platform::Canvas>().sortingOrder = sortingOrder;
    screen.SetActive(active);
    return screen;
}

GameObject& MakePanel(World& world, GameObject& parent, const std::string& name, glm::vec2 centre, glm::vec2 size,
                      glm::vec4 color, bool blocksPointer) {
    GameObject& panel = Place(world, parent, name, centre);
    auto& image = panel.AddComponent<platform::Image>();
    image.size = size;
    image.color = color;
    image.raycastTarget = blocksPointer;
    return panel;
}

platform::Text& MakeLabel(World& world, GameObject& parent, const std::string& name, glm::vec2 centre, glm::vec2 size,
                          const std::string& text, float fontSize) {
    GameObject& object = Place(world, parent, name, centre);
    auto& label = object.AddComponent<platform::Text>();
    label.size = size;
    label.text = text;
    label.fontSize = fontSize;
    // Labels never swallow a click meant for what lies beneath.
    label.raycastTarget = false;
    return label;
}

platform::Button& MakeButton(World& world, GameObject& parent, const std::string& name, glm::vec2 centre,
                             glm::vec2 size, const std::string& caption) {
    GameObject& object = Place(world, parent, name, centre);
    auto& face = object.AddComponent<platform::Image>();
    face.size = size;
    face.color = {0.98f, 0.78f, 0.32f, 1.0f};
    auto& button = object.AddComponent<platform::Button>();
    button.size = size;
    // The button's object has no Canvas, so its caption gets no anchor of its own and goes where
    // the button goes.
    MakeLabel(world, object, "Label", centre, size, caption, 34.0f);
    return button;
}

std::shared_ptr<const platform::Sprite> AimRingSprite() {
    static const std::shared_ptr<const platform::Sprite> ring = [] {
        constexpr int kSize = 64;
        auto texture = std::make_shared<platform::Texture>();
        texture->name = "aimring";
        texture->width = texture->height = kSize;
        texture->rgba.assign(kSize * kSize * 4, 0);
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) {
                // Half a texel is added so the ring centres between texels 31 and 32, which lie at
                // -0.5 and +0.5.
                const float dx = static_cast<float>(x) + 0.5f - kSize / 2.0f;
                const float dy = static_cast<float>(y) + 0.5f - kSize / 2.0f;
                const float r = std::sqrt(dx * dx + dy * dy);
                // A band 8 texels wide, its outer texel on each side dark.
                const float band = std::clamp(5.0f - std::abs(r - 25.0f), 0.0f, 1.0f);
                const bool rim = std::abs(r - 25.0f) > 3.0f;
                const float dot = std::clamp(3.5f - r, 0.0f, 1.0f);
                std::uint8_t* px = &texture->rgba[static_cast<std::size_t>((y * kSize + x) * 4)];
                // The rim test also holds near the centre, so the dot is excluded to stay white:
                // at r = 0.7 the shade is 255, at r = 28.5 it is 40.
                const std::uint8_t shade = rim && dot == 0.0f ? 40 : 255;
                px[0] = px[1] = px[2] = shade;
                // Alpha carries the soft edges: at r = 29.5 the band is 0.5, giving 127.
                px[3] = static_cast<std::uint8_t>(255.0f * std::max(band, dot));
            }
        auto sprite = std::make_shared<platform::Sprite>();
        sprite->texture = texture;
        sprite->name = "aimring";
        return std::shared_ptr<const platform::Sprite>(sprite);
    }();
    return ring;
}

}  // namespace schoolday::scene
