// FileText: a whole file read into a string through the C library, not the
// streams (in the browser they bring the locale library into the download).
//
//     std::string text;
//     if (ReadFileText(path, text) != FileRead::Read) ...
#pragma once

#include <filesystem>
#include <string>

namespace platform {

enum class FileRead { Read, NotOpened, NotRead };

FileRead ReadFileText(const std::filesystem::path& file, std::string& text);
// Adds `text` at the end of the file (made when missing); false when it could not.
bool AppendFileText(const std::filesystem::path& file, const std::string& text);

}  // namespace platform
