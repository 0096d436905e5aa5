// DayReader: reads one day of the day data into a DayContent, describing its
// pictures, and reports every problem it finds through the FieldReader
// (which knows the file and the day). The format is in data/README.md.
//
//     FieldReader reader(file, index + 1, errors);
//     if (auto day = ReadDay(days[index], index, reader, limits)) ...;
#pragma once

#include <optional>

#include <nlohmann/json_fwd.hpp>

#include "scene/content/ContentLoader.h"
#include "scene/content/FieldReader.h"

namespace schoolday::scene {

// Nothing when the day has any error; the errors are in the reader's list.
std::optional<DayContent> ReadDay(const nlohmann::json& value, int index, FieldReader& reader,
                                  const ContentLimits& limits);

}  // namespace schoolday::scene
