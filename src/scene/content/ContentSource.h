// ContentSource: where the game's authored content comes from. By default
// it is the copy of data/ built into the program (EmbeddedContent), so a
// copy of the binary alone plays every day; `--content DIR` makes it a
// folder, so an author can try a change without rebuilding.
//
//     ContentSource source = folder ? ContentSource::Folder(*folder) : ContentSource::BuiltIn();
//     ContentText days = source.Read("days.json", "days");
//     if (days.error) log.Error(days.error->Text());
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "scene/content/ContentError.h"

namespace schoolday::scene {

struct ContentText {
    // How messages name the file: "data/days.json" for the built-in copy,
    // the path in the folder otherwise.
    std::string file;
    std::string text;
    // Set when the file could not be read; `text` is then empty.
    std::optional<ContentError> error;
    // The copy built into the game: data/ as shipped, which a test keeps far
    // inside the content limits, so a start need not walk it for them.
    bool builtIn = false;
};

class ContentSource {
public:
    static ContentSource BuiltIn();
    static ContentSource Folder(std::filesystem::path folder);
    // The folder when there is one, else the built-in files.
    static ContentSource FolderOrBuiltIn(const std::optional<std::filesystem::path>& folder);

    // `what` says what the file holds ("days"), for the message when it is missing.
    ContentText Read(std::string_view name, std::string_view what) const;
    // "the built-in content" or "the content in FOLDER".
    std::string Describe() const;

private:
    std::optional<std::filesystem::path> folder_;
};

// Reads one file as it is; the error names the file and what to do.
ContentText ReadContentFile(const std::filesystem::path& file, std::string_view what);

}  // namespace schoolday::scene
