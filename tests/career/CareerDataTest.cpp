// The career data of the build: the shipped file, and errors that say which
// field is wrong and what it should hold.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "career/CareerData.h"

namespace schoolday::testing {

namespace {
// Loads career data from the shipped file and from broken files written for the occasion. Write
// puts a text into the temporary folder under a name holding the process id, so test processes
// running side by side do not overwrite each other's file. The stream is a temporary that closes
// at the end of its statement, so the text is complete before the path is returned. The caller
// removes the file.
std::filesystem::path Write(const std::string& text) {
    const auto path = std::filesystem::temp_directory_path() / ("schoolday-classes-" + std::to_string(getpid()) + ".json");
    std::ofstream(path) << text;
    return path;
}
}  // namespace

TEST(CareerData, TheShippedClassesLoad) {
    CareerData career;
    std::string error;
    ASSERT_TRUE(LoadCareerData(std::filesystem::path(SCHOOLDAY_SOURCE_DATA) / "classes.json", career, error)) << error;
    EXPECT_EQ(career.classes.front().CostOfProduct, 0);
    // The shipped file and the built-in defaults must agree on the first class and the video
    // reward, so changing one means changing the other.
    EXPECT_EQ(career.classes.front().ClassName, DefaultCareerData().classes.front().ClassName);
    EXPECT_EQ(career.VideoReward, DefaultCareerData().VideoReward);
}

TEST(CareerData, AWrongFieldIsNamedWithWhatItShouldHold) {
    struct Case {
        const char* text;
        const char* names;
    };
    // A case may lack several fields, but the error has to name the one given here: with only a
    // VideoReward of -5 it is still VideoReward that is reported. Entries of a list are named by
    // index, as in classes[0].CostOfProduct, where 1.5 is refused for not being whole.
    const Case cases[] = {
        {"not json", "is not valid JSON"},
        {R"({"RewardPerLevel": [], "GoodMarking_RewardPerTask": [], "classes": []})", "VideoReward should hold"},
        {R"({"VideoReward": -5})", "VideoReward should hold"},
        {R"({"VideoReward": 5, "RewardPerLevel": [1], "GoodMarking_RewardPerTask": [1], "classes": []})",
         "classes should hold"},
        {R"({"VideoReward": 5, "RewardPerLevel": [1], "GoodMarking_RewardPerTask": [1], "classes": [{"ClassName": "A", "CostOfProduct": 1.5, "Environment_DynamicPropsMove": [0, 0, 0]}]})",
         "classes[0].CostOfProduct should hold"},
        {R"({"VideoReward": 5, "RewardPerLevel": [1], "GoodMarking_RewardPerTask": [1], "classes": [{"ClassName": "A", "CostOfProduct": 1, "Environment_DynamicPropsMove": [0, 0]}]})",
         "classes[0].Environment_DynamicPropsMove should hold"},
    };
    for (const Case& c : cases) {
        const auto path = Write(c.text);
        // Starting from the defaults makes a partial load visible: a refused file must leave the
        // caller's data as it was, which the last class name below checks.
        CareerData career = DefaultCareerData();
        std::string error;
        EXPECT_FALSE(LoadCareerData(path, career, error)) << c.text;
        EXPECT_NE(error.find(path.filename().string()), std::string::npos) << error;
        EXPECT_NE(error.find(c.names), std::string::npos) << error;
        EXPECT_EQ(career.classes.back().ClassName, DefaultCareerData().classes.back().ClassName);
        // The checks above are EXPECTs, which do not leave the loop on failure, so the file is
        // removed in that case too.
        std::filesystem::remove(path);
    }
}

}  // namespace schoolday::testing
