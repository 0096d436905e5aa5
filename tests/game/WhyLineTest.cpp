// Every wrong call is explained in one line: the content's own, or one made
// from the record; and the band says what the step asks.
#include "day/TaskInstruction.h"
#include "tasks/QuestionsAskScreen.h"
#include "tasks/WhyLine.h"
#include "tests/game/DayPlaying.h"

namespace schoolday::testing {

// The first argument of WhyLine is the content's line and the second the made one, used when the
// first is empty. PictureWords drops the "text:" mark but turns "drawing:house" into words, and
// the flag of each Made line picks between its two wordings.
TEST(WhyLine, TheContentsLineWinsAndOtherwiseOneIsMadeFromTheRecord) {
    const struct {
        std::string line, expected;
    } cases[] = {
        {WhyLine("It is spelled Eight.", MadeAnswerLine("Eigth", false)), "It is spelled Eight."},
        {WhyLine("", MadeAnswerLine("Eigth", false)), "\"Eigth\" was wrong."},
        {WhyLine("", MadeAnswerLine(PictureWords("text:KYOTO"), true)), "\"KYOTO\" was right."},
        {WhyLine("", MadeAnswerLine(PictureWords("drawing:house"), true)), "\"a drawing of a house\" was right."},
        {WhyLine("", MadeQuestionLine("text:10")), "The right answer was 10."},
        {WhyLine("", MadeHallLine(true)), "Letting them go was right."},
        {WhyLine("", MadeHallLine(false)), "Punishing them was right."},
    };
    for (const auto& c : cases) EXPECT_EQ(c.line, c.expected);
}

// Reads the instruction band: its text, and whether it is shown at all, which is how the tests
// tell that the player is being asked something.
class WrongCalls : public DayPlayTest {
protected:
    std::string BandText() { return Find("GamePlayScreen/TaskInstruction/Instruction_Text").GetComponent<platform::Text>()->text; }
    bool BandShown() { return IsActive("GamePlayScreen/TaskInstruction"); }
};

TEST_F(WrongCalls, AWronglyMarkedPaperSaysWhyAndTheBandClearsWhileTheStudentReacts) {
    Store().SetInt("CurrentLevel", 5);  // opens with picture papers
    ReachMainMenu();
    StartDay();
    Do("click GamePlayScreen/TapToStartBtn");
    const nlohmann::json task = WaitForTask([](const nlohmann::json& t) { return t.contains("rows"); }, 4, "a paper");
    EXPECT_TRUE(BandShown());
    const std::string screen = task["screen"];
    for (std::size_t k = 0; k < task["rows"].size(); ++k) {
        const bool right = task["rows"][k]["rightAnswer"];
        // Marks only the second row wrongly. For k = 0 and a right answer, false != true picks
        // yes, which is correct; for k = 1 and a right answer, true != true picks no. One wrong
        // row is enough to call for an explanation.
        Do("click " + task["rows"][k][(k == 1) != right ? "yes" : "no"]["path"].get<std::string>());
    }
    Do("frames 2");
    EXPECT_TRUE(IsActive(screen + "/PaperCanvas/BadMarking_Text"));
    // An assertion, so that the test ends here when there is no plate to read the text from.
    ASSERT_TRUE(IsActive(screen + "/PaperCanvas/WhyPlate"));
    EXPECT_FALSE(Find(screen + "/PaperCanvas/WhyPlate/Why_Text").GetComponent<platform::Text>()->text.empty());
    // Nothing is asked while the student takes the paper back.
    EXPECT_FALSE(BandShown());
    const int serial = task["screenSerial"];
    // The serial tells the next paper from the one still on its way out, which has rows too and
    // would satisfy a wait for "rows" at once.
    WaitForTask([serial](const nlohmann::json& t) { return t.value("screenSerial", 0) != serial; }, 10, "the next paper");
    EXPECT_TRUE(BandShown());
}

TEST_F(WrongCalls, TheQuestionRoundAsksToJudgeOnceAnAnswerIsUpAndAWrongJudgementSaysWhy) {
    Store().SetInt("CurrentLevel", 3);  // opens with the question round
    ReachMainMenu();
    StartDay();
    Do("click GamePlayScreen/TapToStartBtn");
    nlohmann::json task = WaitForTask(
        [](const nlohmann::json& t) { return t.value("chooseStudent", false) && !t["handsUp"].empty(); }, 8, "hands");
    EXPECT_TRUE(BandShown());
    // Taps the raised hands in turn until one is taken, which shows as chooseStudent turning
    // false. A state without that key counts as still choosing, so the loop goes on.
    for (const auto& hand : task["handsUp"]) {
        Do("tap " + hand.get<std::string>());
        if (!Task().value("chooseStudent", true)) break;
    }
    // The answer counts as up when the yes button becomes active; a click before that would judge
    // nothing.
    task = WaitForTask([](const nlohmann::json& t) { return t["buttons"]["yes"]["active"] == true; }, 3, "an answer");
    EXPECT_EQ(BandText(), QuestionsAskScreen::kJudgeStep);
    // Judged the wrong way.
    const bool holdsRight = StudentHoldsTheRightAnswer(task["currentStudent"]);
    // No for a student who holds the right answer and yes for one who does not, so the judgement
    // is wrong whichever student was picked.
    Do("click " + task["buttons"][holdsRight ? "no" : "yes"]["path"].get<std::string>());
    const std::string screen = task["screen"];
    EXPECT_TRUE(IsActive(screen + "/WrongAnswer_Text"));
    ASSERT_TRUE(IsActive(screen + "/WhyPlate"));
    EXPECT_FALSE(Find(screen + "/WhyPlate/Why_Text").GetComponent<platform::Text>()->text.empty());
    EXPECT_FALSE(BandShown());
}

}  // namespace schoolday::testing
