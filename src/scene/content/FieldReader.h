// FieldReader: reads the fields of one day (or of the file itself) and
// records a ContentError for each field that is missing or holds the wrong
// kind of value, saying what it should hold. A failed read returns false or
// null and leaves its output alone, so the caller can read on and the
// author sees every problem at once. Nothing here throws.
//
//     FieldReader reader(file, 3, errors);
//     bool correct = false;
//     reader.Bool(question, "papers[0].questions[1]", "correct", "true or false: ...", correct);
//     if (reader.HasFailed()) ...;  // leave the day out
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>
#include <nlohmann/json_fwd.hpp>

#include "scene/content/ContentError.h"
#include "tasks/CustomModals.h"

namespace schoolday::scene {

// "papers" + "questions" -> "papers.questions"; an empty path gives the key.
std::string FieldPath(const std::string& path, std::string_view key);
// "papers" + 1 -> "papers[1]"
std::string ItemPath(const std::string& path, std::size_t index);

class FieldReader {
public:
    FieldReader(std::string file, int day, std::vector<ContentError>& errors);

    void Fail(const std::string& field, std::string message);
    bool HasFailed() const { return failures_ > 0; }

    // `value` when it is an object, null otherwise; keys other than
    // `allowed` are errors. `what` names it for the author, e.g.
    // "a paper {\"questions\": [...]}".
    const nlohmann::json* Object(const nlohmann::json& value, const std::string& field, std::string_view what,
                                 const std::vector<std::string_view>& allowed);
    // Member `key` of `object`, or null with "is missing; it should hold ...".
    const nlohmann::json* Member(const nlohmann::json& object, const std::string& path, std::string_view key,
                                 std::string_view shouldHold);
    const nlohmann::json* List(const nlohmann::json& object, const std::string& path, std::string_view key,
                               std::string_view shouldHold);
    bool Bool(const nlohmann::json& object, const std::string& path, std::string_view key, std::string_view shouldHold,
              bool& out);
    // A string with more than spaces in it.
    bool Text(const nlohmann::json& value, const std::string& field, std::string_view shouldHold, std::string& out);
    bool Text(const nlohmann::json& object, const std::string& path, std::string_view key, std::string_view shouldHold,
              std::string& out);
    // [x, y, z] of finite numbers between -limit and limit.
    bool Vector(const nlohmann::json& object, const std::string& path, std::string_view key,
                std::string_view shouldHold, float limit, glm::vec3& out);
    bool Picture(const nlohmann::json& value, const std::string& field, CustomModals::Picture& out);
    bool Picture(const nlohmann::json& object, const std::string& path, std::string_view key,
                 CustomModals::Picture& out);

private:
    std::string file_;
    int day_;
    std::vector<ContentError>& errors_;
    int failures_ = 0;
};

}  // namespace schoolday::scene
