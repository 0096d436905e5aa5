// The pictures of the day data: drawn in code, shared by description, and
// a bad description is an error that says what to write instead.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "scene/content/Drawings.h"
#include "scene/content/PictureFactory.h"

namespace schoolday::scene {
namespace {

using nlohmann::json;

// A failed description is reported with its error, but the null picture is still returned, as
// EXPECT does not stop a test. A test that reads the result stops itself with ASSERT.
std::shared_ptr<const platform::Sprite> Make(const json& description) {
    std::string error;
    auto picture = MakePicture(description, error);
    EXPECT_TRUE(picture) << description.dump() << ": " << error;
    return picture;
}

// Pixels dark enough to be pencil or outline, not paper or ruling.
int InkPixels(const platform::Texture& texture) {
    // A pixel counts as ink when its red, green and blue average below 110, so their sum is under
    // 330: (100, 100, 100) counts, (200, 100, 60) does not. The comparison adds 1 or 0 to the
    // total, and alpha is ignored.
    int ink = 0;
    for (std::size_t i = 0; i + 3 < texture.rgba.size(); i += 4)
        ink += texture.rgba[i] + texture.rgba[i + 1] + texture.rgba[i + 2] < 3 * 110;
    return ink;
}

TEST(PictureFactory, GivesOneSharedSpriteForARepeatedDescription) {
    const auto first = Make({{"drawing", "house"}});
    const auto again = Make({{"drawing", "house"}});
    ASSERT_TRUE(first);
    // These compare addresses, not pixels: a repeated description must return the very same object
    // while the first is still held.
    EXPECT_EQ(first, again);
    EXPECT_EQ(first->texture, again->texture);
    EXPECT_NE(first, Make({{"drawing", "tree"}}));
}

TEST(PictureFactory, NamesASquarePictureByItsDescription) {
    // The name is the key and the value joined by a colon. The day pictures test turns such names
    // back into descriptions, so a change of format breaks it as well.
    const std::pair<json, std::string> cases[] = {
        {{{"text", "7"}}, "text:7"}, {{{"drawing", "cat"}}, "drawing:cat"}, {{{"color", "red"}}, "color:red"}};
    for (const auto& [description, name] : cases) {
        SCOPED_TRACE(name);
        const auto picture = Make(description);
        ASSERT_TRUE(picture && picture->texture);
        EXPECT_EQ(picture->name, name);
        EXPECT_EQ(picture->texture->name, name);
        EXPECT_EQ(picture->texture->width, kPictureSize);
        EXPECT_EQ(picture->texture->height, kPictureSize);
        EXPECT_EQ(picture->texture->rgba.size(), static_cast<std::size_t>(kPictureSize * kPictureSize * 4));
    }
}

TEST(PictureFactory, DrawsEveryDrawingInInkAndUnlikeAnyOther) {
    std::vector<std::shared_ptr<const platform::Sprite>> drawings;
    for (std::string_view name : DrawingNames()) drawings.push_back(Make({{"drawing", std::string(name)}}));
    for (std::size_t a = 0; a < drawings.size(); ++a) {
        ASSERT_TRUE(drawings[a]);
        EXPECT_GT(InkPixels(*drawings[a]->texture), 200) << drawings[a]->name << " has no outline";
        // Starting at a + 1 compares each pair once and no drawing with itself; twelve drawings
        // would make 66 comparisons. Whole pixel buffers are compared, so one differing byte is
        // enough to pass.
        for (std::size_t b = a + 1; b < drawings.size(); ++b)
            EXPECT_NE(drawings[a]->texture->rgba, drawings[b]->texture->rgba)
                << drawings[a]->name << " looks the same as " << drawings[b]->name;
    }
}

TEST(PictureFactory, HasTheDrawingsTheDayDataRelyOn) {
    // The names are spelled out rather than taken from DrawingNames(), since a loop over that list
    // would not notice a drawing that was dropped or renamed.
    for (const char* name :
         {"house", "tree", "sun", "cat", "fish", "flower", "star", "car", "apple", "heart", "moon", "boat"}) {
        std::string error;
        EXPECT_TRUE(MakePicture({{"drawing", name}}, error)) << error;
    }
}

TEST(PictureFactory, WritesEveryCharacterOfTheHandwritingInInk) {
    const std::string characters = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz+-=?!.,:/'()";
    for (char c : characters) {
        const auto picture = Make({{"text", std::string(1, c)}});
        ASSERT_TRUE(picture);
        // The bar is far below the 200 asked of a drawing, because a lone mark such as a full stop
        // covers little of the picture.
        EXPECT_GT(InkPixels(*picture->texture), 10) << "'" << c << "' left no ink";
    }
}

TEST(PictureFactory, WritesDifferentTextsDifferentlyAndTheSameTextAlike) {
    std::vector<std::uint8_t> seven;
    {
        const auto picture = Make({{"text", "7"}});
        ASSERT_TRUE(picture);
        // The pixels are copied out because the picture is let go at the end of this block, and
        // the comparison below needs them after that.
        seven = picture->texture->rgba;
    }
    // Drawn afresh once nobody holds it: the handwriting must not depend on when.
    const auto redrawn = Make({{"text", "7"}});
    ASSERT_TRUE(redrawn);
    EXPECT_EQ(redrawn->texture->rgba, seven);
    EXPECT_NE(Make({{"text", "1"}})->texture->rgba, seven);
    EXPECT_NE(Make({{"text", "77"}})->texture->rgba, seven);
    EXPECT_GT(InkPixels(*Make({{"text", "The blue whale swims"}})->texture), 100);
}

TEST(PictureFactory, KeepsTheCaseOfTheHandwriting) {
    // "Hg" is mercury and "HG" is not; "3a" shows the variable a.
    for (const auto& [lower, upper] : {std::pair{"Hg", "HG"}, {"3a", "3A"}, {"Zn", "ZN"}, {"abc", "ABC"}}) {
        SCOPED_TRACE(lower);
        EXPECT_NE(Make({{"text", lower}})->texture->rgba, Make({{"text", upper}})->texture->rgba);
    }
}

TEST(PictureFactory, WritesAFractionWithItsSlashClearOfBothNumbers) {
    // Read across the picture, "1/2" is three marks with paper between them,
    // never a 1 run into its slash.
    for (const char* fraction : {"1/2", "1/5", "1/4", "3/8", "2/6", "7/9"}) {
        SCOPED_TRACE(fraction);
        const auto picture = Make({{"text", fraction}});
        ASSERT_TRUE(picture);
        const auto& rgba = picture->texture->rgba;
        // Counts runs of neighbouring columns that hold ink in any row. A run adds one mark at its
        // first column only, so columns 0 1 1 0 1 0 1 give 3. A digit touching its slash would
        // merge two runs and give 2, and a digit split by an empty column would give 4.
        int marks = 0;
        bool inMark = false;
        for (int x = 0; x < kPictureSize; ++x) {
            bool ink = false;
            for (int y = 0; y < kPictureSize; ++y) {
                // Pixels are stored row by row with four bytes each, so the row is multiplied by
                // the width before the column is added.
                const std::size_t i = static_cast<std::size_t>(y * kPictureSize + x) * 4;
                ink = ink || rgba[i] + rgba[i + 1] + rgba[i + 2] < 3 * 110;
            }
            marks += ink && !inMark;
            inMark = ink;
        }
        EXPECT_EQ(marks, 3);
    }
}

TEST(PictureFactory, KeepsTheTailsOfLowerCaseLettersOnThePicture) {
    for (const char* text : {"g", "Hg", "jumpy", "quay"}) {
        SCOPED_TRACE(text);
        const auto picture = Make({{"text", text}});
        ASSERT_TRUE(picture);
        const auto& rgba = picture->texture->rgba;
        // Rows go from the bottom: the lowest few rows hold paper and ruling only.
        int ink = 0;
        // Covers the first six rows of the buffer: six times the width in pixels, four bytes to a
        // pixel. A tail that reached into them would be at or near the edge of the picture.
        for (std::size_t i = 0; i < static_cast<std::size_t>(kPictureSize * 6 * 4); i += 4)
            ink += rgba[i] + rgba[i + 1] + rgba[i + 2] < 3 * 110;
        EXPECT_EQ(ink, 0);
    }
}

TEST(PictureFactory, FillsAColourSwatchWithItsColour) {
    const auto red = Make({{"color", "red"}});
    ASSERT_TRUE(red);
    // Byte offset of the pixel in the middle row and middle column, well away from any border. In
    // a picture 4 pixels wide it would be (2 * 4 + 2) * 4 = 40.
    const std::size_t middle = static_cast<std::size_t>((kPictureSize / 2) * kPictureSize + kPictureSize / 2) * 4;
    const auto& rgba = red->texture->rgba;
    // Loose bounds per channel ask for a clearly red pixel, so the exact shade can change without
    // breaking the test.
    EXPECT_GT(rgba[middle], 150);
    EXPECT_LT(rgba[middle + 1], 100);
    EXPECT_LT(rgba[middle + 2], 100);
}

TEST(PictureFactory, RefusesABadDescriptionAndSaysWhatToWrite) {
    // Each description is paired with a fragment its error must contain. The accented letter is
    // two bytes in UTF-8, and the error gives the first, 0xC3 or 195, not the letter's own code.
    // The overlong text has 29 characters against the 24 allowed. The empty object is written as
    // json::object() because bare braces would make a null.
    const std::pair<json, std::string> cases[] = {
        {{{"drawing", "horse"}}, "\"horse\", which is not a drawing we can draw; use one of house, tree"},
        {{{"color", "teal"}}, "not a colour we know; use one of red"},
        {{{"text", ""}}, "\"text\" is empty"},
        {{{"text", "   "}}, "\"text\" is empty"},
        {{{"text", "7 # 3"}}, "uses '#', which the handwriting has no shape for"},
        {{{"text", "caf\xc3\xa9"}}, "uses the character code 195"},
        {{{"text", "a much too long answer to fit"}}, "at most 24"},
        {{{"text", 7}}, "\"text\" should be a string, found a number"},
        {{{"drawing", nullptr}}, "\"drawing\" should be a string, found null"},
        {{{"text", "7"}, {"drawing", "cat"}}, "holds both"},
        {{{"size", 3}}, "unknown key \"size\""},
        {json::object(), "is empty; a picture is one of {\"text\": \"7\"}"},
        {"7",
         "should be a picture such as {\"text\": \"7\"}, {\"drawing\": \"house\"} or {\"color\": \"red\"}, found a "
         "string"},
        {json::array({"house"}), "found a list"},
    };
    for (const auto& [description, fragment] : cases) {
        SCOPED_TRACE(description.dump());
        std::string error;
        // Both halves of a refusal are checked: no picture comes back, and the error text explains
        // why.
        EXPECT_FALSE(MakePicture(description, error));
        EXPECT_NE(error.find(fragment), std::string::npos) << error;
    }
}

}  // namespace
}  // namespace schoolday::scene
