/*
 * Builds the one-line error text, leaving out the day when it is 0 and the field when empty.
 */
#include "scene/content/ContentError.h"

namespace schoolday::scene {

std::string ContentError::Text() const {
    std::string text = file;
    if (day > 0) text += ", day " + std::to_string(day);
    if (!field.empty()) text += ", field \"" + field + "\"";
    return text + ": " + message;
}

}  // namespace schoolday::scene
