// The seed and the save file on the command line: one of each, and a seed
// that fits the 64 bits the game's random draws start from.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Options.h"

namespace schoolday::app {
namespace {

TEST(SeedOptions, TakeOneSeedOfAtMost64BitsAndOneSaveFile) {
    const struct {
        std::vector<const char*> args;
        const char* error;  // empty when the line parses
    } cases[] = {
        {{"--seed", "7"}, ""},
        {{"--seed", "18446744073709551615"}, ""},
        {{"--seed", "18446744073709551616"}, "--seed must fit in 64 bits"},
        {{"--seed", "340282366920938463463374607431768211456"}, "--seed must fit in 64 bits"},
        {{"--seed", "1", "--seed", "2"}, "--seed is given twice"},
        {{"--seed", "1", "--seed", "1"}, "--seed is given twice"},
        {{"--seed", "-1"}, "--seed needs a whole number"},
        {{"--seed", "12x"}, "--seed needs a whole number"},
        {{"--store", "a.sqlite", "--store", "b.sqlite"}, "--store is given twice"},
    };
    for (const auto& c : cases) {
        std::vector<const char*> argv = {"schoolday"};
        argv.insert(argv.end(), c.args.begin(), c.args.end());
        Options options;
        std::string error;
        const bool parses = ParseOptions(static_cast<int>(argv.size()), argv.data(), options, error);
        std::string line;
        for (const char* arg : c.args) line += std::string(arg) + " ";
        EXPECT_EQ(parses, std::string(c.error).empty()) << line << error;
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << line << "-> " << error;
    }
}

}  // namespace
}  // namespace schoolday::app
