// ContentChecker: what `schoolday --check-content` reports about a content
// source. Errors are the faults the game would log and work around (a
// broken day is left out), and a reward list that does not give each day
// its reward; warnings are content that loads but breaks the authoring
// rules of data/README.md: a repeated question or hallway story, a task
// kind too rare in a position, two days with the same task order, a
// marking task that needs no No (or no Yes), a paper with more than 3
// wrong answers, a drawing back within five days, handwriting too small to
// read or in capitals that change its meaning, a hallway walk with one
// verdict for all, an item without its `why`, a day with too few or too
// many calls, fewer days than the game has.
//
//     const ContentReport report = CheckContent(ContentSource::BuiltIn());
//     for (const ContentError& e : report.errors) out << "error: " << e.Text() << "\n";
//     return report.errors.empty() ? 0 : 1;
#pragma once

#include <vector>

#include "scene/content/ContentError.h"
#include "scene/content/ContentLoader.h"
#include "scene/content/ContentSource.h"

namespace schoolday::scene {

struct ContentReport {
    std::vector<ContentError> errors;
    std::vector<ContentError> warnings;
    // Days that loaded without an error.
    int goodDays = 0;
};

ContentReport CheckContent(const ContentSource& source);

// The calls a day asks the player for, as each task's row counts them in
// the day's content: one for each paper row, drawing, question round and
// hallway student, and 3 for catching the cheater.
int CallsOf(const DayContent& day);

// The warnings about days that loaded; `file` names the days file.
std::vector<ContentError> WarnAboutDays(const LoadedContent& days, const std::string& file);

// Capitals shorter than this many pixels of a 128-pixel picture are too
// small to read where the picture is shown.
constexpr float kSmallestReadableLetter = 16.0f;

}  // namespace schoolday::scene
