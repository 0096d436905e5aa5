// The content flags on the command line: which folder is played or
// checked, and the mistakes that are refused.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/Options.h"

namespace schoolday::app {
namespace {

// Feeds command lines to ParseOptions and checks the content settings that come out, or the error
// for those it refuses. Each case holds the arguments without the program name and the expected
// outcome; error counts only when parses is false, check and folder only when it is true.
struct Case {
    std::vector<const char*> args;
    bool parses;
    bool check;
    std::optional<std::string> folder;
    std::string error;
};

TEST(ContentOptions, NameTheFolderToPlayOrCheckAndRefuseMistakes) {
    const Case cases[] = {
        {{}, true, false, std::nullopt, ""},
        {{"--content", "mine"}, true, false, "mine", ""},
        {{"--check-content"}, true, true, std::nullopt, ""},
        {{"--check-content", "mine"}, true, true, "mine", ""},
        // A flag after it is no folder.
        {{"--check-content", "--seed", "3"}, true, true, std::nullopt, ""},
        {{"--content", "mine", "--check-content"}, true, true, "mine", ""},
        {{"--content", "mine", "--check-content", "mine"}, true, true, "mine", ""},
        {{"--content", "mine", "--check-content", "theirs"}, false, false, std::nullopt,
         "--content and --check-content name two different folders"},
        {{"--content"}, false, false, std::nullopt, "--content needs a value"},
    };
    for (const Case& c : cases) {
        // The program name fills argv[0], as in a real start, so the case's arguments begin at
        // index 1.
        std::vector<const char*> argv = {"schoolday"};
        argv.insert(argv.end(), c.args.begin(), c.args.end());
        std::string trace;
        for (const char* arg : argv) trace += std::string(arg) + " ";
        // Puts the full command line into any failure message, since the cases have no names.
        SCOPED_TRACE(trace);
        Options options;
        std::string error;
        // The assertion ends the whole test at the first wrong outcome, so later cases are not run
        // then.
        ASSERT_EQ(ParseOptions(static_cast<int>(argv.size()), argv.data(), options, error), c.parses) << error;
        if (!c.parses) {
            EXPECT_EQ(error, c.error);
            continue;
        }
        EXPECT_EQ(options.checkContent, c.check);
        // The folder is turned into text for the comparison, while nullopt stays distinct from any
        // folder that was given.
        EXPECT_EQ(options.contentFolder ? std::optional<std::string>(options.contentFolder->string()) : std::nullopt,
                  c.folder);
    }
}

}  // namespace
}  // namespace schoolday::app
