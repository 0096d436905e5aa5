/*
 * Every line enters through Write, which numbers it and evicts the oldest when full; Since relies
 * on that numbering having no gaps.
 */
#include "platform/log/Log.h"

#include <algorithm>
#include <cstdio>

namespace platform {

// A zero capacity would silently drop every line; keep at least the newest.
Log::Log(size_t capacity) : capacity_(std::max<size_t>(capacity, 1)) {}

void Log::Write(LogLevel level, std::string_view text) {
    if (echo_) {
        std::string_view name = LevelName(level);
        // The explicit lengths matter because a string_view need not end in a null character.
        std::fprintf(stderr, "[%.*s] %.*s\n", static_cast<int>(name.size()), name.data(),
                     static_cast<int>(text.size()), text.data());
    }
    if (lines_.size() == capacity_) {
        lines_.pop_front();
    }
    lines_.push_back(LogLine{++lastSeq_, level, std::string(text)});
}

void Log::Info(std::string_view text) { Write(LogLevel::Info, text); }
void Log::Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }

void Log::SetEchoToStderr(bool on) { echo_ = on; }

std::vector<LogLine> Log::Since(uint64_t seq) const {
    // Seqs in the ring are consecutive, so the first wanted line is found by offset.
    std::vector<LogLine> result;
    if (lines_.empty() || seq >= lastSeq_) {
        return result;
    }
    uint64_t firstSeq = lines_.front().seq;
    size_t start = seq < firstSeq ? 0 : static_cast<size_t>(seq - firstSeq + 1);
    result.assign(lines_.begin() + static_cast<std::ptrdiff_t>(start), lines_.end());
    return result;
}

uint64_t Log::LastSeq() const { return lastSeq_; }

bool Log::Contains(std::string_view text) const {
    return std::any_of(lines_.begin(), lines_.end(),
                       [text](const LogLine& line) { return line.text == text; });
}

std::string_view Log::LevelName(LogLevel level) {
    switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
    }
    // Reached only by a value outside the enumerators.
    return "info";
}

} // namespace platform
