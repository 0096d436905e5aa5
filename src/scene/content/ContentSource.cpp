/*
 * Fetches a content file's text, from a folder when one is set and otherwise from the copy in the
 * program, and reports trouble inside the returned ContentText. ReadContentFile asks the file
 * system about the path first, then checks the size, and opens the file last, so each kind of
 * failure gets its own message.
 */
#include "scene/content/ContentSource.h"

#include "platform/core/FileText.h"
#include "scene/content/ContentSizeLimits.h"
#include "scene/content/EmbeddedContent.h"

namespace schoolday::scene {

namespace {
ContentText Failed(std::string file, std::string message) {
    ContentText read{file, {}, ContentError{file, 0, "", std::move(message)}, false};
    return read;
}
}  // namespace

ContentSource ContentSource::BuiltIn() { return ContentSource{}; }

ContentSource ContentSource::Folder(std::filesystem::path folder) {
    ContentSource source;
    source.folder_ = std::move(folder);
    return source;
}

ContentSource ContentSource::FolderOrBuiltIn(const std::optional<std::filesystem::path>& folder) {
    return folder ? Folder(*folder) : BuiltIn();
}

ContentText ContentSource::Read(std::string_view name, std::string_view what) const {
    // A folder replaces the built-in content completely: a file missing there is an error, with no
    // fallback to the embedded copy.
    if (folder_) return ReadContentFile(*folder_ / name, what);
    // Only a label for messages; nothing is opened under this path.
    const std::string file = "data/" + std::string(name);
    if (const std::optional<std::string_view> text = EmbeddedContentFile(name))
        return ContentText{file, std::string(*text), std::nullopt, true};
    return Failed(file, "was not built into the game; put it in data/ and rebuild");
}

std::string ContentSource::Describe() const {
    return folder_ ? "the content in " + folder_->string() : "the built-in content";
}

ContentText ReadContentFile(const std::filesystem::path& file, std::string_view what) {
    const std::string name = file.string();
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(file, error);
    // Tested before the general case below, which would also catch a loop but with a vaguer
    // message.
    if (error == std::errc::too_many_symbolic_link_levels)
        return Failed(name, "is a symbolic link that leads round in a loop; point it at the real file");
    // A missing file also sets `error`; it is let through here so that the next check can name
    // what the file is for.
    if (error && error != std::errc::no_such_file_or_directory)
        return Failed(name, "cannot be reached (" + error.message() + "); check the file and its folder");
    if (!std::filesystem::exists(status))
        return Failed(name, "is missing; the game reads its " + std::string(what) +
                                " from this file, so put it back (a copy ships in data/)");
    // Turns away folders and devices, which exist but have no ordinary size or text to read.
    if (!std::filesystem::is_regular_file(status)) return Failed(name, "is not a file; it should be a JSON file");
    // Refused before it is read: a huge file must not fill the memory first.
    if (std::optional<ContentError> tooBig = CheckContentFileSize(name, std::filesystem::file_size(file, error)))
        return ContentText{name, {}, tooBig, false};
    std::string text;
    switch (platform::ReadFileText(file, text)) {
        case platform::FileRead::NotOpened: return Failed(name, "cannot be opened; check that the game may read it");
        case platform::FileRead::NotRead: return Failed(name, "cannot be read; check the file and the disk");
        case platform::FileRead::Read: break;
    }
    return ContentText{name, std::move(text), std::nullopt, false};
}

}  // namespace schoolday::scene
