/*
 * Checks single fields of parsed JSON and turns each mistake into a ContentError with a path such
 * as papers[0].questions[1]. The reads by key go through Member, which reports a missing key, and
 * then check the kind of value found. Failures end in Fail, which appends to the caller's list and
 * raises the count behind HasFailed. The pointers handed out point into the caller's JSON, so they
 * last only as long as it does.
 */
#include "scene/content/FieldReader.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "platform/core/NumberText.h"
#include "scene/content/JsonKind.h"
#include "scene/content/PictureFactory.h"

namespace schoolday::scene {

using nlohmann::json;

namespace {
// Describes the missing value when a picture's key is absent; a picture that is there but wrong
// gets DescribePicture's own message instead.
constexpr std::string_view kPictureExample =
    R"(a picture such as {"text": "7"}, {"drawing": "house"} or {"color": "red"})";

// Joins names for a message: text and color become "text", "color" with the quotes kept, and an
// empty list gives an empty string.
std::string Quoted(const std::vector<std::string_view>& names) {
    std::string list;
    for (std::string_view name : names) list += (list.empty() ? "\"" : ", \"") + std::string(name) + "\"";
    return list;
}

std::string Number(double value) { return platform::NumberText(value); }
}  // namespace

std::string FieldPath(const std::string& path, std::string_view key) {
    return path.empty() ? std::string(key) : path + "." + std::string(key);
}

std::string ItemPath(const std::string& path, std::size_t index) { return path + "[" + std::to_string(index) + "]"; }

// The list is held by reference and must outlive the reader. It may already hold other errors,
// which HasFailed does not count, since it looks at this reader's own failures_.
FieldReader::FieldReader(std::string file, int day, std::vector<ContentError>& errors)
    : file_(std::move(file)), day_(day), errors_(errors) {}

void FieldReader::Fail(const std::string& field, std::string message) {
    errors_.push_back({file_, day_, field, std::move(message)});
    ++failures_;
}

const json* FieldReader::Object(const json& value, const std::string& field, std::string_view what,
                                const std::vector<std::string_view>& allowed) {
    if (!value.is_object()) {
        Fail(field, "should be " + std::string(what) + ", found " + std::string(KindOf(value)));
        return nullptr;
    }
    // A stray key is reported, and the known fields are still read so that
    // their mistakes show up in the same run.
    for (const auto& [key, member] : value.items())
        if (std::find(allowed.begin(), allowed.end(), key) == allowed.end())
            Fail(FieldPath(field, key), "is not part of " + std::string(what) + "; use " + Quoted(allowed));
    // Stray keys were counted by Fail, so a non-null pointer alone does not prove the object good;
    // HasFailed tells.
    return &value;
}

const json* FieldReader::Member(const json& object, const std::string& path, std::string_view key,
                                std::string_view shouldHold) {
    const auto found = object.find(std::string(key));
    // A key that holds null counts as present: {"correct": null} passes here, and Bool then
    // reports that it found null.
    if (found == object.end()) {
        Fail(FieldPath(path, key), "is missing; it should hold " + std::string(shouldHold));
        return nullptr;
    }
    return &*found;
}

const json* FieldReader::List(const json& object, const std::string& path, std::string_view key,
                              std::string_view shouldHold) {
    const json* value = Member(object, path, key, shouldHold);
    if (value && !value->is_array()) {
        Fail(FieldPath(path, key), "should hold " + std::string(shouldHold) + ", found " + std::string(KindOf(*value)));
        return nullptr;
    }
    return value;
}

bool FieldReader::Bool(const json& object, const std::string& path, std::string_view key, std::string_view shouldHold,
                       bool& out) {
    const json* value = Member(object, path, key, shouldHold);
    if (!value) return false;
    if (!value->is_boolean()) {
        Fail(FieldPath(path, key), "should hold " + std::string(shouldHold) + ", found " + std::string(KindOf(*value)));
        return false;
    }
    // Written only after both checks, so a failed read keeps whatever default the caller put in
    // `out`.
    out = value->get<bool>();
    return true;
}

bool FieldReader::Text(const json& value, const std::string& field, std::string_view shouldHold, std::string& out) {
    if (!value.is_string()) {
        Fail(field, "should hold " + std::string(shouldHold) + ", found " + std::string(KindOf(value)));
        return false;
    }
    // get_ref borrows the string without a copy and throws on any other kind, so the is_string
    // test has to come first.
    const std::string& text = value.get_ref<const std::string&>();
    if (text.find_first_not_of(" \t\r\n") == std::string::npos) {
        Fail(field, "is empty; it should hold " + std::string(shouldHold));
        return false;
    }
    out = text;
    return true;
}

bool FieldReader::Text(const json& object, const std::string& path, std::string_view key, std::string_view shouldHold,
                       std::string& out) {
    const json* value = Member(object, path, key, shouldHold);
    // Member has already reported a missing key, so stopping here adds no second error for it.
    return value && Text(*value, FieldPath(path, key), shouldHold, out);
}

bool FieldReader::Vector(const json& object, const std::string& path, std::string_view key, std::string_view shouldHold,
                         float limit, glm::vec3& out) {
    const json* value = Member(object, path, key, shouldHold);
    if (!value) return false;
    const std::string field = FieldPath(path, key);
    // The length is checked before any index is used. [1, 2] is reported as a list of 2, while a
    // value that is no list is named by its kind.
    if (!value->is_array() || value->size() != 3) {
        Fail(field,
             "should hold " + std::string(shouldHold) + ", found " +
                 (value->is_array() ? "a list of " + std::to_string(value->size()) : std::string(KindOf(*value))));
        return false;
    }
    // Collected in a local, so a bad third number cannot leave `out` half changed.
    glm::vec3 read{};
    for (std::size_t i = 0; i < 3; ++i) {
        const json& number = (*value)[i];
        const double n = number.is_number() ? number.get<double>() : 0.0;
        // isfinite is needed beside the range test because NaN compares false with > and would
        // pass it. The limits themselves are allowed: with limit 5, both 5 and -5 pass. The first
        // bad number ends the read, so a vector reports one at most.
        if (!number.is_number() || !std::isfinite(n) || std::fabs(n) > limit) {
            Fail(ItemPath(field, i), "should be a number between " + Number(-limit) + " and " + Number(limit) +
                                         ", found " + (number.is_number() ? Number(n) : std::string(KindOf(number))));
            return false;
        }
        read[static_cast<int>(i)] = static_cast<float>(n);
    }
    out = read;
    return true;
}

bool FieldReader::Picture(const json& value, const std::string& field, CustomModals::Picture& out) {
    std::string error;
    CustomModals::Picture picture = DescribePicture(value, error);
    if (!picture) {
        Fail(field, error);
        return false;
    }
    out = std::move(picture);
    return true;
}

bool FieldReader::Picture(const json& object, const std::string& path, std::string_view key,
                          CustomModals::Picture& out) {
    const json* value = Member(object, path, key, kPictureExample);
    return value && Picture(*value, FieldPath(path, key), out);
}

}  // namespace schoolday::scene
