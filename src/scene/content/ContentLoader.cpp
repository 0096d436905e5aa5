#include "scene/content/ContentLoader.h"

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

LoadedContent FileError(const std::string& file, std::string message) {
    LoadedContent content;
    content.errors.push_back({file, 0, "", std::move(message)});
    return content;
}

LoadedContent ParseDocument(const std::string& jsonText, const std::string& file, const ContentLimits& limits) {
    if (jsonText.find_first_not_of(" \t\r\n") == std::string::npos)
        return FileError(file, R"(is empty; it should hold an object {"days": [...]}, as data/README.md shows)");
    json root;
    try {
        root = json::parse(jsonText);
    } catch (const json::exception& e) {
        return FileError(file, "is not valid JSON (" + ParserMessage(e) + "); correct it there");
    }
    LoadedContent content;
    FieldReader fileReader(file, 0, content.errors);
    const json* object = fileReader.Object(root, "", R"(an object {"days": [...]})", {"days"});
    const json* days =
        object ? fileReader.List(*object, "", "days", "the list of days, in the order they are played") : nullptr;
    if (!days) return content;
    if (days->empty()) fileReader.Fail("days", "holds no days; add at least one");
    for (std::size_t i = 0; i < days->size(); ++i) {
        FieldReader dayReader(file, static_cast<int>(i) + 1, content.errors);
        if (auto day = ReadDay((*days)[i], static_cast<int>(i), dayReader, limits))
            content.days.push_back(std::move(*day));
    }
    return content;
}

}  // namespace

LoadedContent ParseDays(const std::string& jsonText, const std::string& fileNameForMessages,
                        const ContentLimits& limits) {
    try {
        return ParseDocument(jsonText, fileNameForMessages, limits);
    } catch (const std::exception& e) {
        // Only running out of memory gets here; the game goes on without these days.
        return FileError(fileNameForMessages, std::string("could not be loaded (") + e.what() + ")");
    }
}

LoadedContent LoadDays(const ContentText& read, const ContentLimits& limits) {
    if (read.error) {
        LoadedContent content;
        content.errors.push_back(*read.error);
        return content;
    }
    if (std::optional<ContentError> tooMuch = CheckContentSize(read, ContentKind::Days)) return {{}, {*tooMuch}};
    return ParseDays(read.text, read.file, limits);
}

LoadedContent LoadDays(const std::filesystem::path& file, const ContentLimits& limits) {
    return LoadDays(ReadContentFile(file, "days"), limits);
}

}  // namespace schoolday::scene
