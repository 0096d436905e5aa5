#include "platform/automation/ObjectAddress.h"

#include <string_view>
#include <unordered_map>

namespace platform {

namespace {
std::string Segment(const GameObject& object, const std::vector<GameObject*>& siblings) {
    int earlier = 0;
    for (const GameObject* sibling : siblings) {
        if (sibling == &object) break;
        if (!sibling->IsDestroyed() && sibling->Name() == object.Name()) ++earlier;
    }
    return earlier == 0 ? object.Name() : object.Name() + "[" + std::to_string(earlier) + "]";
}

// Addresses of a row of siblings under `prefix`, then of their children.
void CollectAddressed(const std::vector<GameObject*>& siblings, const std::string& prefix,
                      std::vector<AddressedObject>& out) {
    std::unordered_map<std::string_view, int> earlier;
    for (GameObject* object : siblings) {
        int& named = earlier[object->Name()];
        const int k = named;
        if (!object->IsDestroyed()) ++named;
        std::string address = prefix + (k == 0 ? object->Name() : object->Name() + "[" + std::to_string(k) + "]");
        out.push_back({object, address});
        CollectAddressed(object->Children(), address + "/", out);
    }
}

void Collect(GameObject& object, std::vector<GameObject*>& out) {
    out.push_back(&object);
    for (GameObject* child : object.Children()) Collect(*child, out);
}
}  // namespace

std::string AddressOf(const GameObject& object) {
    const GameObject* parent = object.Parent();
    if (!parent) {
        // Roots are siblings of each other in the world's order.
        return Segment(object, object.GetWorld().Roots());
    }
    return AddressOf(*parent) + "/" + Segment(object, parent->Children());
}

void CollectSceneObjects(const World& world, std::vector<GameObject*>& out) {
    for (GameObject* root : world.Roots()) Collect(*root, out);
}

void CollectSceneAddresses(const World& world, std::vector<AddressedObject>& out) {
    CollectAddressed(world.Roots(), "", out);
}

}  // namespace platform
