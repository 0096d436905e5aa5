#include "platform/automation/FieldJson.h"

#include <vector>

#include <nlohmann/json.hpp>

#include "platform/automation/ObjectAddress.h"

namespace platform {

namespace {
using nlohmann::json;

json Vec(const glm::vec3& v) { return json::array({v.x, v.y, v.z}); }

class JsonVisitor final : public FieldVisitor {
public:
    JsonVisitor() { stack_.push_back(json::object()); }
    json Result() { return std::move(stack_.front()); }

    void Visit(std::string_view n, bool& v) override { Put(n, v); }
    void Visit(std::string_view n, int& v) override { Put(n, v); }
    void Visit(std::string_view n, float& v) override { Put(n, v); }
    void Visit(std::string_view n, std::string& v) override { Put(n, v); }
    void Visit(std::string_view n, glm::vec2& v) override { Put(n, json::array({v.x, v.y})); }
    void Visit(std::string_view n, glm::vec3& v) override { Put(n, Vec(v)); }
    void Visit(std::string_view n, glm::quat& v) override { Put(n, json::array({v.x, v.y, v.z, v.w})); }
    void VisitEnum(std::string_view n, int& v, std::string_view name) override {
        Put(n, name.empty() ? json(v) : json(std::string(name)));
    }
    void VisitReadOnly(std::string_view n, std::string_view value) override { Put(n, std::string(value)); }
    // References name their object as `find` and `get` address it, "[k]" included.
    void VisitRef(std::string_view n, RefBase& ref) override {
        Object* target = ref.GetObject();
        if (!target) return Put(n, nullptr);
        if (auto* object = dynamic_cast<GameObject*>(target)) return Put(n, AddressOf(*object));
        if (auto* component = dynamic_cast<Component*>(target))
            return Put(n, AddressOf(component->GetGameObject()) + "#" + std::string(component->TypeName()));
        Put(n, "?");
    }
    void VisitActions(std::string_view n, ActionList& actions) override {
        Put(n, json{{"listeners", actions.ListenerCount()}});
    }
    void BeginRecord(std::string_view n) override {
        names_.emplace_back(n);
        stack_.push_back(json::object());
    }
    void EndRecord() override { Close(); }
    void BeginList(std::string_view n, std::size_t) override {
        names_.emplace_back(n);
        stack_.push_back(json::array());
    }
    void EndList() override { Close(); }

private:
    void Put(std::string_view name, json value) {
        json& top = stack_.back();
        if (top.is_array())
            top.push_back(std::move(value));
        else
            top[std::string(name)] = std::move(value);
    }
    void Close() {
        json done = std::move(stack_.back());
        stack_.pop_back();
        std::string name = std::move(names_.back());
        names_.pop_back();
        Put(name, std::move(done));
    }
    std::vector<json> stack_;
    std::vector<std::string> names_;
};
}  // namespace

json FieldsToJson(Component& component) {
    JsonVisitor visitor;
    component.Reflect(visitor);
    json fields = visitor.Result();
    fields["enabled"] = component.IsEnabled();
    return fields;
}

json TransformToJson(const GameObject& object) {
    const Transform& t = object.GetTransform();
    return {{"localPosition", Vec(t.LocalPosition())}, {"localEulerAngles", Vec(t.LocalEulerAngles())},
            {"localScale", Vec(t.LocalScale())},       {"position", Vec(t.Position())},
            {"eulerAngles", Vec(t.EulerAngles())}};
}

json ComponentsToJson(const GameObject& object) {
    json all = json::object();
    for (const auto& component : object.Components()) {
        std::string key(component->TypeName());
        // Two components of one type on an object: number the later ones.
        for (int i = 2; all.contains(key); ++i) key = std::string(component->TypeName()) + "#" + std::to_string(i);
        all[key] = FieldsToJson(*component);
    }
    return all;
}

}  // namespace platform
