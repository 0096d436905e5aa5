// The typewriter.
#include "platform/ui/Text.h"
#include "presentation/UITextTypeWriter.h"
#include "tests/presentation/PresentationTestSupport.h"

namespace schoolday::testing {

class TypeWriter : public PresentationTest {
protected:
    TypeWriter() {
        auto& object = Object("Story");
        label = &object.AddComponent<platform::Text>();
        // Starting with some text lets a test see that the writer replaces it.
        label->text = "authored";
        writer = &object.AddComponent<UITextTypeWriter>();
        writer->storyLines = *label;
        // One frame lets the writer start up before a test gives it a line.
        Frames(1);
    }
    platform::Text* label;
    UITextTypeWriter* writer;
};

TEST_F(TypeWriter, StartsWithAnEmptyLabel) { EXPECT_EQ(label->text, ""); }

TEST_F(TypeWriter, TypesOneCharacterPerStepUntilTheLineIsWhole) {
    writer->TypingSpeed = 0.1f;
    writer->setLine("Hello");
    // The first character appears within setLine itself. At 0.1 s a step, 0.25 s adds two more for
    // "Hel", and by 0.55 s all five are out.
    EXPECT_EQ(label->text, "H");
    Seconds(0.25);
    EXPECT_EQ(label->text, "Hel");
    Seconds(0.3);
    EXPECT_EQ(label->text, "Hello");
}

TEST_F(TypeWriter, TypesWholeCharactersOfAnyScript) {
    // These characters take one, two, three and four bytes in UTF-8, so splitting by bytes would
    // break all but the first.
    EXPECT_EQ(UITextTypeWriter::Characters("Añ€😀"), (std::vector<std::string>{"A", "ñ", "€", "😀"}));
    writer->TypingSpeed = 0.1f;
    writer->setLine("ñ€");
    EXPECT_EQ(label->text, "ñ");
}

TEST_F(TypeWriter, AnEmptyLineClearsTheLabelAndTypesNothing) {
    label->text = "old words";
    writer->setLine("");
    EXPECT_EQ(label->text, "");
    Seconds(1.2);
    EXPECT_EQ(label->text, "");
}

TEST_F(TypeWriter, ANewLineDoesNotStopTheOneStillBeingTyped) {
    writer->TypingSpeed = 0.1f;
    writer->setLine("abcdef");
    Seconds(0.2);
    writer->setLine("XYZ");
    // Long enough for both lines to finish. The second call starts the label over with X, and
    // letters left from the first line then mix in.
    Seconds(1.0);
    // Both routines type over the newest characters into the same label.
    EXPECT_NE(label->text, "XYZ");
    EXPECT_EQ(label->text.substr(0, 1), "X");
}

}  // namespace schoolday::testing
