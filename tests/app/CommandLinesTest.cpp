// Lines as the driven game reads them from standard input: every line that
// holds anything gets exactly one answer, in order.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/Driver.h"
#include "app/GameSession.h"

namespace schoolday::app {
namespace {

TEST(CommandLines, AnswerALineOfOnlySpacesOrTabsWithAnErrorAndSkipEmptyOnes) {
    Options options;
    options.headless = true;
    options.memoryStore = true;
    options.seed = 1;
    GameSession session(options, false);
    Driver driver(session);
    std::istringstream in("frames 1\n   \n\t\n\nframes 1\n \t \r\n");
    std::ostringstream out;
    driver.Run(in, out);

    std::vector<nlohmann::json> answers;
    std::istringstream lines(out.str());
    for (std::string line; std::getline(lines, line);) answers.push_back(nlohmann::json::parse(line));
    ASSERT_EQ(answers.size(), 5u) << out.str();
    const bool expected[] = {true, false, false, true, false};
    for (std::size_t i = 0; i < answers.size(); ++i) {
        EXPECT_EQ(answers[i]["ok"], expected[i]) << i;
        if (!expected[i]) {
            EXPECT_EQ(answers[i]["error"], "empty command");
        }
    }
}

// Blanks, tabs and carriage returns before, between and after the words
// all part them alike, so a command is the same command however spaced.
TEST(CommandLines, SplitIntoTheSameWordsWhateverWhiteSpaceLiesBetween) {
    const std::vector<std::string> wait = {"wait", "99"};
    const char* lines[] = {"wait 99", "   wait 99", "\twait\t99", "\r\r\rwait\r99\r", " \t\r wait  \t 99 \n"};
    for (const char* line : lines) EXPECT_EQ(Driver::Words(line), wait) << '"' << line << '"';
    EXPECT_TRUE(Driver::Words(" \t\r").empty());
    EXPECT_TRUE(Driver::Words("").empty());
}

}  // namespace
}  // namespace schoolday::app
