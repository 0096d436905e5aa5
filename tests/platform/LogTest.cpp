/*
 * Checks the log as a bounded store of numbered lines and as an echo to stderr. Each written line
 * takes the next sequence number, and readers poll with Since, passing the last number they saw.
 * Old lines fall out once the capacity is reached, but numbering goes on.
 */
#include "platform/log/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platform {
namespace {

std::vector<std::string> Texts(const std::vector<LogLine>& lines) {
    std::vector<std::string> texts;
    for (const LogLine& line : lines) {
        texts.push_back(line.text);
    }
    return texts;
}

Log QuietLog(size_t capacity = 4096) {
    Log log(capacity);
    log.SetEchoToStderr(false);
    return log;
}

TEST(Log, NumbersLinesFromOneAndReportsZeroWhenEmpty) {
    Log log = QuietLog();
    EXPECT_EQ(log.LastSeq(), 0u);
    // Numbers start at one, so zero asks for everything kept.
    EXPECT_TRUE(log.Since(0).empty());
    log.Info("first");
    log.Error("second");
    EXPECT_EQ(log.LastSeq(), 2u);
    std::vector<LogLine> lines = log.Since(0);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].seq, 1u);
    EXPECT_EQ(lines[0].level, LogLevel::Info);
    EXPECT_EQ(lines[1].seq, 2u);
    EXPECT_EQ(lines[1].level, LogLevel::Error);
}

TEST(Log, SinceReturnsOnlyNewerLinesOldestFirst) {
    Log log = QuietLog();
    log.Info("a");
    log.Warning("b");
    log.Error("c");
    EXPECT_EQ(Texts(log.Since(1)), (std::vector<std::string>{"b", "c"}));
    EXPECT_TRUE(log.Since(log.LastSeq()).empty());
    // A number beyond the last one gives an empty result, not an error.
    EXPECT_TRUE(log.Since(log.LastSeq() + 10).empty());
}

TEST(Log, DropsTheOldestLinesWhenTheRingIsFull) {
    Log log = QuietLog(3);
    for (int i = 1; i <= 5; ++i) {
        log.Info("line " + std::to_string(i));
    }
    // Eviction does not renumber: five lines written into room for three leave numbers 3 to 5, and
    // the last is still 5.
    EXPECT_EQ(log.LastSeq(), 5u);
    EXPECT_EQ(Texts(log.Since(0)), (std::vector<std::string>{"line 3", "line 4", "line 5"}));
    // Asking from an evicted seq gives what is left, not a gap or a repeat.
    EXPECT_EQ(Texts(log.Since(1)), (std::vector<std::string>{"line 3", "line 4", "line 5"}));
    EXPECT_EQ(Texts(log.Since(3)), (std::vector<std::string>{"line 4", "line 5"}));
    EXPECT_FALSE(log.Contains("line 2"));
    EXPECT_TRUE(log.Contains("line 3"));
}

TEST(Log, ContainsMatchesWholeLinesOnly) {
    Log log = QuietLog();
    log.Info("store opened");
    EXPECT_TRUE(log.Contains("store opened"));
    EXPECT_FALSE(log.Contains("store"));
    EXPECT_FALSE(log.Contains("store opened again"));
}

TEST(Log, EchoesEachLineToStderrWithItsLevelUnlessTurnedOff) {
    struct Case {
        LogLevel level;
        const char* expected;
    };
    for (const Case& c : {Case{LogLevel::Info, "[info] hello\n"}, Case{LogLevel::Warning, "[warning] hello\n"},
                          Case{LogLevel::Error, "[error] hello\n"}}) {
        // A fresh log echoes by default, so nothing is switched on here.
        Log log;
        // Capture must begin before the write, and reading it back ends it, so each case starts
        // its own.
        testing::internal::CaptureStderr();
        log.Write(c.level, "hello");
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.expected);
    }
    Log quiet = QuietLog();
    testing::internal::CaptureStderr();
    quiet.Error("hidden");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    // Turning the echo off silences stderr only; the line is still stored.
    EXPECT_TRUE(quiet.Contains("hidden"));
}

} // namespace
} // namespace platform
