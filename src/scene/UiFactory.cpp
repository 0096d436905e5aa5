#include "scene/UiFactory.h"

#include "platform/ui/Canvas.h"

namespace schoolday::scene {

using platform::GameObject;
using platform::World;

namespace {
GameObject& Place(World& world, GameObject& parent, const std::string& name, glm::vec2 centre) {
    GameObject& object = world.CreateObject(name, &parent);
    object.GetTransform().SetPosition({centre.x, centre.y, 0.0f});
    return object;
}
}  // namespace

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
    MakeLabel(world, object, "Label", centre, size, caption, 34.0f);
    return button;
}

}  // namespace schoolday::scene
