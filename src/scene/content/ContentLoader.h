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

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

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

// The days read a piece at a time, so that a start can spread the work
// over its frames: the first ReadNext() checks the file's size and nesting,
// the second parses it, and each one after that reads one day. LoadDays
// and ParseDays read them all at once through it.
//
//     DaysReading reading(source.Read("days.json", "days"), limits);
//     while (!reading.Done()) reading.ReadNext();
//     LoadedContent content = reading.Take();
class DaysReading {
public:
    DaysReading(ContentText read, const ContentLimits& limits);
    // From text already read; `fileNameForMessages` names it in errors.
    DaysReading(const std::string& jsonText, const std::string& fileNameForMessages, const ContentLimits& limits);
    ~DaysReading();
    DaysReading(const DaysReading&) = delete;
    DaysReading& operator=(const DaysReading&) = delete;

    bool Done() const;
    void ReadNext();
    // What was read; once Done.
    LoadedContent Take() { return std::move(content_); }

private:
    enum class Next { SizeCheck, Parse, Days };

    void Parse();
    void GiveUp(std::string message);

    Next next_ = Next::Parse;
    // The file, kept until it is parsed.
    ContentText read_;
    std::string file_;
    ContentLimits limits_;
    LoadedContent content_;
    std::unique_ptr<nlohmann::json> root_;
    // The list of days inside root_; null when there is nothing to read.
    const nlohmann::json* days_ = nullptr;
    std::size_t nextDay_ = 0;
};

LoadedContent LoadDays(const ContentText& read, const ContentLimits& limits);
LoadedContent LoadDays(const std::filesystem::path& file, const ContentLimits& limits);
// As LoadDays, from text already read; `fileNameForMessages` names it in errors.
LoadedContent ParseDays(const std::string& jsonText, const std::string& fileNameForMessages,
                        const ContentLimits& limits);

}  // namespace schoolday::scene
