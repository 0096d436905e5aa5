/*
 * Turns the text of the days file into DayContent records in small steps. ReadNext moves
 * DaysReading from the size check to parsing and then through the days one by one, while errors
 * collect in content_ beside the good days. Done is the single test for the end, and failures
 * reach it by leaving days_ null. LoadDays and ParseDays run the same steps in one go.
 */
#include "scene/content/ContentLoader.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "scene/content/ContentSizeLimits.h"
#include "scene/content/DayReader.h"
#include "scene/content/FieldReader.h"

namespace schoolday::scene {

using nlohmann::json;

namespace {

std::string ParserMessage(const json::exception& e) {
    // "[json.exception.parse_error.101] parse error at line 3, ..." -> "parse error at line 3, ..."
    const std::string text = e.what();
    const std::size_t bracket = text.find("] ");
    return bracket == std::string::npos ? text : text.substr(bracket + 2);
}

}  // namespace

// file_ is a copy because read_ is emptied after parsing, and read_ has to be declared before it
// to be filled first. A text that could not be read goes straight to Next::Days with days_ null,
// so Done is true at once.
DaysReading::DaysReading(ContentText read, const ContentLimits& limits)
    : next_(Next::SizeCheck), read_(std::move(read)), file_(read_.file), limits_(limits) {
    if (read_.error) {
        content_.errors.push_back(*read_.error);
        next_ = Next::Days;
    }
}

// Keeps the default next_, Next::Parse, so text given directly skips the size check.
DaysReading::DaysReading(const std::string& jsonText, const std::string& fileNameForMessages,
                         const ContentLimits& limits)
    : read_{fileNameForMessages, jsonText, std::nullopt, false}, file_(fileNameForMessages), limits_(limits) {}

// Defined here because the header only forward-declares json, and unique_ptr needs the full type
// to delete it.
DaysReading::~DaysReading() = default;

// Only running out of memory throws past the reader; the game then goes on
// without these days.
void DaysReading::GiveUp(std::string message) {
    // Drops the days already read as well, so the result is this one error and no days.
    content_ = LoadedContent{};
    content_.errors.push_back({file_, 0, "", std::move(message)});
    days_ = nullptr;
}

void DaysReading::Parse() {
    const std::string& jsonText = read_.text;
    if (jsonText.find_first_not_of(" \t\r\n") == std::string::npos)
        return GiveUp(R"(is empty; it should hold an object {"days": [...]}, as data/README.md shows)");
    try {
        try {
            // root_ owns the tree that days_ points into, so it has to stay as long as days are
            // being read.
            root_ = std::make_unique<json>(json::parse(jsonText));
        } catch (const json::exception& e) {
            return GiveUp("is not valid JSON (" + ParserMessage(e) + "); correct it there");
        }
        FieldReader fileReader(file_, 0, content_.errors);
        const json* object = fileReader.Object(*root_, "", R"(an object {"days": [...]})", {"days"});
        days_ = object ? fileReader.List(*object, "", "days", "the list of days, in the order they are played")
                       : nullptr;
        if (days_ && days_->empty()) fileReader.Fail("days", "holds no days; add at least one");
    } catch (const std::exception& e) {
        GiveUp(std::string("could not be loaded (") + e.what() + ")");
    }
}

bool DaysReading::Done() const { return next_ == Next::Days && (!days_ || nextDay_ >= days_->size()); }

void DaysReading::ReadNext() {
    switch (next_) {
        case Next::SizeCheck:
            // Set first, then overruled below when the content is too big.
            next_ = Next::Parse;
            if (std::optional<ContentError> tooMuch = CheckContentSize(read_, ContentKind::Days)) {
                content_.errors.push_back(*tooMuch);
                next_ = Next::Days;
            }
            return;
        case Next::Parse:
            Parse();
            // Frees the text, which the parsed tree no longer needs.
            read_ = ContentText{};
            next_ = Next::Days;
            return;
        case Next::Days: break;
    }
    if (Done()) return;
    // Moves on before reading, so a day that fails is not tried again.
    const std::size_t i = nextDay_++;
    try {
        FieldReader dayReader(file_, static_cast<int>(i) + 1, content_.errors);
        if (auto day = ReadDay((*days_)[i], static_cast<int>(i), dayReader, limits_))
            content_.days.push_back(std::move(*day));
    } catch (const std::exception& e) {
        GiveUp(std::string("could not be loaded (") + e.what() + ")");
    }
}

namespace {
LoadedContent ReadAll(DaysReading& reading) {
    while (!reading.Done()) reading.ReadNext();
    return reading.Take();
}
}  // namespace

LoadedContent ParseDays(const std::string& jsonText, const std::string& fileNameForMessages,
                        const ContentLimits& limits) {
    DaysReading reading(jsonText, fileNameForMessages, limits);
    return ReadAll(reading);
}

LoadedContent LoadDays(const ContentText& read, const ContentLimits& limits) {
    DaysReading reading(read, limits);
    return ReadAll(reading);
}

LoadedContent LoadDays(const std::filesystem::path& file, const ContentLimits& limits) {
    return LoadDays(ReadContentFile(file, "days"), limits);
}

}  // namespace schoolday::scene
