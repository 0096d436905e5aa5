// FromChars reads decimal numbers as std::from_chars does on the desktop,
// so commands and content read alike in the browser build.
#include "platform/core/NumberText.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string_view>

namespace platform {
namespace {

struct Case {
    std::string_view text;
    std::errc error;
    std::size_t read;  // characters taken
    double value;      // when read without error
};

TEST(NumberText, ReadsWhatFromCharsReadsAndStopsWhereItStops) {
    // Reading stops at the first character that does not fit: "7,5" gives 7 and "0x1p3" gives 0,
    // each after one character. A leading plus or space is refused, not skipped.
    const Case cases[] = {
        {"1.5", std::errc(), 3, 1.5},
        {"-2e3", std::errc(), 4, -2000.0},
        {".25 rest", std::errc(), 3, 0.25},
        {"7,5", std::errc(), 1, 7.0},
        {"0x1p3", std::errc(), 1, 0.0},
        {"+1", std::errc::invalid_argument, 0, 0.0},
        {" 1", std::errc::invalid_argument, 0, 0.0},
        {"", std::errc::invalid_argument, 0, 0.0},
        {"soon", std::errc::invalid_argument, 0, 0.0},
    };
    for (const Case& c : cases) {
        // A value that no case expects, so that a failed read can be seen to have left it
        // untouched.
        double value = -99.0;
        const auto [end, error] = FromChars(c.text.data(), c.text.data() + c.text.size(), value);
        EXPECT_EQ(error, c.error) << c.text;
        EXPECT_EQ(static_cast<std::size_t>(end - c.text.data()), c.read) << c.text;
        EXPECT_EQ(value, c.error == std::errc() ? c.value : -99.0) << c.text;
    }
}

TEST(NumberText, ReadsOnlyTheTextItIsGivenNotWhatFollowsInMemory) {
    const std::string_view text = "12345";
    float value = 0.0f;
    // The end given is after two characters, so the result is 12 although more digits follow.
    const auto [end, error] = FromChars(text.data(), text.data() + 2, value);
    EXPECT_EQ(error, std::errc());
    EXPECT_EQ(end, text.data() + 2);
    EXPECT_EQ(value, 12.0f);
}

TEST(NumberText, ANumberOutOfRangeIsReportedAndLeavesTheValueAlone) {
    const std::string_view text = "1e999";
    float value = 3.0f;
    const auto [end, error] = FromChars(text.data(), text.data() + text.size(), value);
    EXPECT_EQ(error, std::errc::result_out_of_range);
    // Unlike text that is no number, one out of range is taken whole: the end lies after all five
    // characters, though no value is stored.
    EXPECT_EQ(end, text.data() + text.size());
    EXPECT_EQ(value, 3.0f);
}

// Messages written with NumberText read as they did when a stream wrote them.
TEST(NumberText, WritesANumberAsAStreamWouldWithoutOne) {
    // The picks cover the stream's habits at six significant digits: 3.14159265 becomes 3.14159,
    // 0.1 + 0.2 becomes 0.3, 1234567 becomes 1.23457e+06, and -0.0 keeps its sign.
    for (double value : {0.0, -0.0, 1.0, 0.5, -2.25, 100.0, 1234567.0, 0.0001, 1e-5, 3.14159265, 1e21, 0.1 + 0.2}) {
        std::ostringstream stream;
        stream << value;
        EXPECT_EQ(NumberText(value), stream.str()) << value;
    }
}

}  // namespace
}  // namespace platform
