// JsonKind: how a content error names the kind of JSON value it found
// ("found a string"), so authors see what they wrote, not parser jargon.
#pragma once

#include <string_view>

#include <nlohmann/json.hpp>

namespace schoolday::scene {

inline std::string_view KindOf(const nlohmann::json& value) {
    switch (value.type()) {
        case nlohmann::json::value_t::null: return "null";
        case nlohmann::json::value_t::boolean: return "true/false";
        case nlohmann::json::value_t::number_integer:
        case nlohmann::json::value_t::number_unsigned:
        case nlohmann::json::value_t::number_float: return "a number";
        case nlohmann::json::value_t::string: return "a string";
        case nlohmann::json::value_t::array: return "a list";
        case nlohmann::json::value_t::object: return "an object";
        default: return "something that is not JSON data";
    }
}

}  // namespace schoolday::scene
