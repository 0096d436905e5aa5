/*
 * Runs a component's Reflect through one of two visitors: the first builds a JSON tree of its
 * fields, the second folds the same values into one number without building any JSON. Both paths
 * add the enabled flag after Reflect, so a field kind handled in one visitor needs its match in
 * the other.
 */
#include "platform/automation/FieldJson.h"

#include <cstring>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/automation/ObjectAddress.h"

namespace platform {

namespace {
using nlohmann::json;

json Vec(const glm::vec3& v) { return json::array({v.x, v.y, v.z}); }

// Keeps a stack of open containers, the root object at the bottom, and writes each value into the
// innermost. The root has no name, so between calls names_ is one shorter than stack_.
class JsonVisitor final : public FieldVisitor {
public:
    JsonVisitor() { stack_.push_back(json::object()); }
    // Moves the root out, so call it once, after every record and list has been closed.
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
        // A component is written as its object's address, then # and its type, such as
        // Figure#Animator.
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
    // In a list the name is dropped and order alone places the value; in an object a repeated name
    // overwrites the earlier value.
    void Put(std::string_view name, json value) {
        json& top = stack_.back();
        if (top.is_array())
            top.push_back(std::move(value));
        else
            top[std::string(name)] = std::move(value);
    }
    // The finished container must leave the stack before Put, which then writes into its parent. A
    // record inside a list "states" is appended to that array, and EndList later stores the array
    // under "states".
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

namespace {
// The browser's standard library has no std::bit_cast.
std::uint32_t BitsOf(float value) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

// A 64-bit hash of every value FieldsToJson writes, references by the
// object they point at (their addresses follow the scene's shape). Values
// are mixed a word at a time, texts through the library's string hash.
class FingerprintVisitor final : public FieldVisitor {
public:
    std::uint64_t Result() const { return hash_; }

    void Visit(std::string_view, bool& v) override { Mix('b', v ? 1u : 0u); }
    // Cast to 32 bits unsigned first, so -1 becomes 0xffffffff and leaves clear the top byte,
    // where Mix puts the kind.
    void Visit(std::string_view, int& v) override { Mix('i', static_cast<std::uint32_t>(v)); }
    void Visit(std::string_view, float& v) override { Mix('f', BitsOf(v)); }
    void Visit(std::string_view, std::string& v) override { MixText('s', v); }
    void Visit(std::string_view, glm::vec2& v) override { Floats('2', &v.x, 2); }
    void Visit(std::string_view, glm::vec3& v) override { Floats('3', &v.x, 3); }
    // Takes the four in storage order, whatever glm's layout; the hash only needs the same order
    // each time.
    void Visit(std::string_view, glm::quat& v) override { Floats('q', &v[0], 4); }
    void VisitEnum(std::string_view, int& v, std::string_view) override { Mix('e', static_cast<std::uint32_t>(v)); }
    void VisitReadOnly(std::string_view, std::string_view value) override { MixText('r', value); }
    void VisitRef(std::string_view, RefBase& ref) override {
        Mix('&', reinterpret_cast<std::uintptr_t>(ref.GetObject()));
    }
    void VisitActions(std::string_view, ActionList& actions) override { Mix('a', actions.ListenerCount()); }
    void BeginRecord(std::string_view) override { Mix('{', 0); }
    void EndRecord() override { Mix('}', 0); }
    // The size and brackets tell [1] [2, 3] from [1, 2] [3], which hold the same values in a row.
    void BeginList(std::string_view, std::size_t size) override { Mix('[', size); }
    void EndList() override { Mix(']', 0); }

private:
    // The value and its kind are mixed apart from the running hash, so each
    // value adds only one multiplication to the chain that every later one
    // waits on (a day's fields are a few hundred values).
    void Mix(char kind, std::uint64_t value) {
        // The kind goes into the top byte: true ('b', 0x62) becomes 0x6200000000000001 and an int
        // 1 ('i', 0x69) 0x6900000000000001, so the two hash apart.
        const std::uint64_t word = (value ^ (static_cast<std::uint64_t>(kind) << 56)) * 0xc2b2ae3d27d4eb4full;
        hash_ = (hash_ ^ (word ^ word >> 31)) * 0x9e3779b97f4a7c15ull;
        // Multiplication carries changes only towards the high bits; this brings them back down
        // before the next value.
        hash_ ^= hash_ >> 29;
    }
    void Floats(char kind, const float* values, int count) {
        for (int i = 0; i < count; ++i) Mix(kind, BitsOf(values[i]));
    }
    void MixText(char kind, std::string_view text) {
        Mix(kind, text.size());
        Mix(kind, std::hash<std::string_view>{}(text));
    }
    std::uint64_t hash_ = 14695981039346656037ull;
};
}  // namespace

// Values, kinds and order are mixed in but field names are not, so compare only results of the
// same component. Object pointers go in too, so a result means nothing in another run.
std::uint64_t FieldsFingerprint(Component& component) {
    FingerprintVisitor fingerprint;
    component.Reflect(fingerprint);
    bool enabled = component.IsEnabled();
    fingerprint.Visit("enabled", enabled);
    return fingerprint.Result();
}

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
    // Starts as an object, so with no components the result is {} and not null.
    json all = json::object();
    for (const auto& component : object.Components()) {
        // The first of a type keeps the plain name: three AudioSource components become
        // AudioSource, AudioSource#2 and AudioSource#3, in the order the object holds them.
        std::string key(component->TypeName());
        // Two components of one type on an object: number the later ones.
        for (int i = 2; all.contains(key); ++i) key = std::string(component->TypeName()) + "#" + std::to_string(i);
        all[key] = FieldsToJson(*component);
    }
    return all;
}

}  // namespace platform
