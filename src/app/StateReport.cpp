/*
 * Keeps the state answer as separate pieces of text, sorted by name, and joins them on demand.
 * Begin takes every field out of the answer, the write calls put fields back in, and AppendAnswer
 * joins those that are in.
 */
#include "app/StateReport.h"

#include <algorithm>

#include <nlohmann/json.hpp>

namespace schoolday::app {

void AppendJson(std::string& out, const nlohmann::json& value) {
    out += value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

struct StateReport::Field {
    std::string name;
    std::string text;
    std::uint64_t inputs = 0;
    // `inputs` says what `text` was written from.
    bool inputsKnown = false;
    bool inAnswer = false;
};

StateReport::StateReport() = default;
StateReport::~StateReport() = default;

void StateReport::Begin() {
    // Text and key are kept, so a field left out of one answer can return in a later one without
    // being rewritten.
    for (auto& field : fields_) field->inAnswer = false;
}

StateReport::Field& StateReport::FieldNamed(std::string_view name) {
    // A dozen fields: a walk along them is quicker than a search.
    for (auto& field : fields_)
        if (field->name == name) {
            field->inAnswer = true;
            return *field;
        }
    // The answer's objects keep their keys in std::string order; so do these.
    auto at = std::lower_bound(fields_.begin(), fields_.end(), name,
                               [](const std::unique_ptr<Field>& field, std::string_view n) { return field->name < n; });
    auto field = std::make_unique<Field>();
    field->name = std::string(name);
    field->inAnswer = true;
    return **fields_.insert(at, std::move(field));
}

std::string& StateReport::Write(std::string_view name) {
    Field& field = FieldNamed(name);
    // Forgetting the key makes a later WriteUnless write the field again, whatever key it brings.
    field.inputsKnown = false;
    field.text.clear();
    return field.text;
}

std::string* StateReport::WriteUnless(std::string_view name, std::uint64_t inputs) {
    Field& field = FieldNamed(name);
    // A new field has no known key, so even a key of 0 gets its first text written.
    if (field.inputsKnown && field.inputs == inputs) return nullptr;
    // The key is stored before the text exists, so a caller given a pointer must write the whole
    // text.
    field.inputs = inputs;
    field.inputsKnown = true;
    field.text.clear();
    return &field.text;
}

void StateReport::Put(std::string_view name, const nlohmann::json& value) { AppendJson(Write(name), value); }

void StateReport::AppendAnswer(std::string& out) const {
    out += '{';
    bool first = true;
    for (const auto& field : fields_) {
        if (!field->inAnswer) continue;
        if (!first) out += ',';
        first = false;
        // Names go out unescaped, so they must not contain quotes, backslashes or control
        // characters.
        out += '"';
        out += field->name;
        out += "\":";
        out += field->text;
    }
    out += '}';
}

}  // namespace schoolday::app
