// ContentLoader: reads the authored days (data/days.json; the format is in
// data/README.md) into DayContent records with their pictures described
// (checked and named; DayPictures paints them when the day is played). Broken
// content never stops the game: each problem becomes a ContentError naming
// the file, the day and the field, a day with any error is left out, and
// the other days still load. Nothing here throws.
//
//     LoadedContent content = LoadDays(source.Read("days.json", "days"), ContentLimits{});
//     for (const ContentError& error : content.errors) log.Error(error.Text());
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "scene/content/ContentError.h"
#include "scene/content/ContentSource.h"
#include "scene/content/DayContent.h"

namespace schoolday::scene {

// What the scene can show, which the content has to fill.
struct ContentLimits {
    // One answer picture per pupil of the seated class.
    int answerPictures = 6;
};

struct LoadedContent {
    // In file order; DayContent::index is the day's place in the file.
    std::vector<DayContent> days;
    std::vector<ContentError> errors;
};

LoadedContent LoadDays(const ContentText& read, const ContentLimits& limits);
LoadedContent LoadDays(const std::filesystem::path& file, const ContentLimits& limits);
// As LoadDays, from text already read; `fileNameForMessages` names it in errors.
LoadedContent ParseDays(const std::string& jsonText, const std::string& fileNameForMessages,
                        const ContentLimits& limits);

}  // namespace schoolday::scene
