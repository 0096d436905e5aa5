/*
 * Checks MatchesPathPattern against a table of patterns, paths and expected answers, then against
 * patterns long enough to make a matcher that tries every split hang. The table fixes that a star
 * stays inside one name, that a "**" level stands for zero or more whole levels, and that the
 * pattern has to cover the path to its end. The tests share no state.
 */
#include "platform/automation/PathPattern.h"

#include <gtest/gtest.h>

#include <string>

namespace platform {
namespace {

TEST(PathPattern, MatchesNamesStarsAndLevelsAsTheAutomationPromises) {
    struct Case {
        const char* pattern;
        const char* path;
        bool matches;
    };
    const Case cases[] = {
        {"MainMenu/PlayBtn", "MainMenu/PlayBtn", true},
        {"MainMenu/PlayBtn", "MainMenu/PlayBtnX", false},
        {"MainMenu", "MainMenu/PlayBtn", false},
        {"Level_*", "Level_12", true},
        {"Level_*", "Level_1/GamePlayCam", false},
        // A star at the end matches the empty run too.
        {"Level_*", "Level_", true},
        {"A/Level_**", "A/Level_", true},
        {"Level_*", "Level", false},
        {"*Btn", "PlayBtn", true},
        {"P*y*n", "PlayBtn", true},
        {"P*y*x", "PlayBtn", false},
        {"**", "A", true},
        {"**", "A/B/C", true},
        {"**/HomeBtn", "HomeBtn", true},
        {"**/HomeBtn", "GamePlayScreen/PauseMenu/HomeBtn", true},
        {"GamePlayScreen/**/HomeBtn", "GamePlayScreen/HomeBtn", true},
        {"GamePlayScreen/**/HomeBtn", "GamePlayScreen/PauseMenu/Panel/HomeBtn", true},
        {"GamePlayScreen/**/HomeBtn", "Other/PauseMenu/HomeBtn", false},
        {"GamePlayScreen/**", "GamePlayScreen", true},
        {"**/**/B", "B", true},
        {"A/**/B/**/C", "A/x/B/y/z/C", true},
        {"A/**/B/**/C", "A/x/C/y/B", false},
        {"GamePlayScreen/GamePlayStartBtn_Text[1]", "GamePlayScreen/GamePlayStartBtn_Text[1]", true},
        {"*[1]", "Student[1]", true},
        {"", "", true},
        {"", "A", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MatchesPathPattern(c.pattern, c.path), c.matches) << c.pattern << " against " << c.path;
}

// Trying every way to split the path among the "**" takes exponential
// time; a line of a few hundred of them must still be answered.
TEST(PathPattern, AnswersPatternsOfManyRepeatedLevelWildcards) {
    // The path has 26 names, so at least 276 of the 302 wildcard levels must match nothing. The
    // name in missing is nowhere in the path, so a plain backtracking matcher could answer false
    // only after trying every split; the other two patterns can end on the last name, Z.
    std::string pattern;
    for (int i = 0; i < 302; ++i) pattern += "**/";
    std::string missing = pattern + "NoSuchName";
    std::string path = "A/B/C/D/E/F/G/H/I/J/K/L/M/N/O/P/Q/R/S/T/U/V/W/X/Y/Z";
    EXPECT_FALSE(MatchesPathPattern(missing, path));
    EXPECT_TRUE(MatchesPathPattern(pattern + "Z", path));
    EXPECT_TRUE(MatchesPathPattern(pattern + "*", path));
}

}  // namespace
}  // namespace platform
