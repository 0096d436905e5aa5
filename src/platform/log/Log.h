// The runtime log: a ring of the newest lines in memory, optionally echoed
// to stderr. The automation interface reads it with Since(LastSeq()) to pick
// up only what is new.
//
//   Log log;
//   log.Error("save store unreadable");
//   for (const LogLine& line : log.Since(lastSeen)) { ... }
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    uint64_t seq;
    LogLevel level;
    std::string text;
};

class Log {
public:
    explicit Log(size_t capacity = 4096);

    void Write(LogLevel level, std::string_view text);
    void Info(std::string_view text);
    void Warning(std::string_view text);
    void Error(std::string_view text);

    // On by default; each line also goes to stderr as "[level] text".
    void SetEchoToStderr(bool on);

    // Lines with seq > the given one that are still in the ring, oldest first.
    std::vector<LogLine> Since(uint64_t seq) const;
    // Seq of the newest line, 0 when nothing was written. The first line is 1.
    uint64_t LastSeq() const;
    // Some line still in the ring equals text exactly.
    bool Contains(std::string_view text) const;

    static std::string_view LevelName(LogLevel level);

private:
    size_t capacity_;
    bool echo_ = true;
    uint64_t lastSeq_ = 0;
    std::deque<LogLine> lines_;
};

} // namespace platform
