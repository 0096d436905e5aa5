/*
 * Reads and appends whole files through C stdio in binary mode, so bytes pass unchanged, with a
 * handle that closes itself on early returns.
 */
#include "platform/core/FileText.h"

#include <cstdio>
#include <memory>

namespace platform {

namespace {
struct CloseFile {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, CloseFile>;
}  // namespace

FileRead ReadFileText(const std::filesystem::path& file, std::string& text) {
    const File in(std::fopen(file.c_str(), "rb"));
    if (!in) return FileRead::NotOpened;
    text.clear();
    char chunk[65536];
    std::size_t n = 0;
    while ((n = std::fread(chunk, 1, sizeof chunk, in.get())) > 0) text.append(chunk, n);
    return std::ferror(in.get()) ? FileRead::NotRead : FileRead::Read;
}

bool AppendFileText(const std::filesystem::path& file, const std::string& text) {
    File out(std::fopen(file.c_str(), "ab"));
    if (!out) return false;
    const bool written = std::fwrite(text.data(), 1, text.size(), out.get()) == text.size();
    // Closing flushes buffered bytes, so a failed write may show only here; release() keeps the
    // handle from being closed twice.
    return std::fclose(out.release()) == 0 && written;
}

}  // namespace platform
