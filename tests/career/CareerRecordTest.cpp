// The career's record in the save store: the salary of every finished task,
// the best stars of each authored day, the calls per task kind, and what a
// damaged value counts as. Days are finished through the real completion
// screens where the screens matter.
#include <climits>
#include <string>
#include <vector>

#include "career/CareerRecord.h"
#include "career/ClassSelectionUIHandler.h"
#include "day/DayCompleteScreen.h"
#include "platform/log/Log.h"
#include "platform/ui/Button.h"
#include "presentation/StarRow.h"
#include "tests/game/GameTestSupport.h"

namespace schoolday::testing {

using nlohmann::json;

namespace {
// Each right call adds one to a task's pay and each wrong one takes one away, so {3, 3} is worth 0
// and {0, 3} is worth -3.
struct Calls {
    int right;
    int wrong;
};

// One day played from a known career total. The name becomes part of the test's name, so it must
// be unique and hold only letters, digits and underscores. The stars depend on the share of right
// calls over the whole day, not on the salary.
struct DayCase {
    const char* name;
    int totalBefore;
    std::vector<Calls> tasks;  // the day's three tasks
    int totalAfter;
    int stars;
};

// Three stars need 90 percent right and two need 60, so 8 of 9 (88.9 percent) gives two and 5 of 9
// gives one. The salary is added task by task: from 5, the pays of -3, 1 and -3 lead through 2 and
// 3 to 0. At the upper end, INT_MAX loses 2, and the next 3 would pass the limit, so the total
// stops at INT_MAX again.
const DayCase kDays[] = {
    {"EveryCallRight", 0, {{3, 0}, {3, 0}, {3, 0}}, 9, 3},
    {"NineOfTenIsNinetyPercent", 0, {{3, 0}, {3, 0}, {3, 1}}, 8, 3},
    {"OneWrongOfNineIsBelowNinety", 4, {{3, 0}, {2, 1}, {3, 0}}, 11, 2},
    {"SixOfTenIsSixtyPercent", 0, {{3, 0}, {3, 3}, {0, 1}}, 2, 2},
    {"FiveOfNineIsOneStar", 0, {{3, 0}, {2, 1}, {0, 3}}, 1, 1},
    {"NegativeTasksSubtractButNeverBelowZero", 5, {{0, 3}, {1, 0}, {0, 3}}, 0, 1},
    {"EveryCallWrongFromNothing", 0, {{0, 3}, {0, 3}, {0, 3}}, 0, 1},
    {"ADayWithNoCallsIsOneStar", 7, {{0, 0}, {0, 0}, {0, 0}}, 7, 1},
    {"SaturatesAtTheLargestInt", INT_MAX - 2, {{3, 0}, {3, 0}, {3, 0}}, INT_MAX, 3},
    {"AtTheLimitANegativeTaskStillSubtracts", INT_MAX, {{0, 2}, {3, 0}, {0, 0}}, INT_MAX, 2},
};

class CareerDay : public GameTest, public ::testing::WithParamInterface<DayCase> {};
}  // namespace

// The day's tasks are judged call by call, as the task screens do, and
// collected on the real task complete and day complete screens.
TEST_P(CareerDay, CollectingTheDaysTasksAddsTheirSalaryAndKeepsItsStars) {
    const DayCase& c = GetParam();
    ReachMainMenu();
    // The stored day counts from zero, so 2 is the third day, and its stars are later read from
    // Stars2. Both values must be in the store before StartDay.
    Store().SetInt("CurrentLevel", 2);
    Store().SetInt("CareerSalary", c.totalBefore);
    StartDay();
    Do("click GamePlayScreen/TapToStartBtn");
    LevelManager& level = *Level();
    // The first two tasks are collected on their own screens so that the next task can begin. The
    // third is only ended, because the day complete screen must follow it.
    for (int task = 0; task < 3; ++task) {
        for (int r = 0; r < c.tasks[task].right; ++r) level.Decide(true);
        for (int w = 0; w < c.tasks[task].wrong; ++w) level.Decide(false);
        if (task < 2)
            EndTaskAndCollect();
        else
            level.EndTask();
    }
    Do("frames 1");
    ASSERT_EQ(Do("state")["gameState"], "DayComplete");
    Do("wait 2");
    // The number of stars on the screen is compared with the same expectation as the stored one
    // below, so the two cannot drift apart unnoticed.
    EXPECT_EQ(Find("DayComplete_Screen/Stars").GetComponent<StarRow>()->Shown(), c.stars);
    // The third task's screen of this made-up day still lies over the
    // button, so the button is pressed as its click would press it.
    Find("DayComplete_Screen/CollectBtn").GetComponent<platform::Button>()->onClick.Invoke();
    // The default of -1 is neither a valid salary nor a valid star count, so a missing key cannot
    // pass for a real result.
    EXPECT_EQ(Store().GetInt("CareerSalary", -1), c.totalAfter);
    EXPECT_EQ(Store().GetInt("Stars2", -1), c.stars);
    // Class selection counts its total up to the new one.
    Do("wait 1.5");
    EXPECT_EQ(Do("get ClassSelectionScreen/CareerSalaryText")["components"]["Text"]["text"],
              "Career earnings: " + std::to_string(c.totalAfter));
}

// The case name stands in for the default numeric suffix, so a failing row of the table can be
// told from the test's name alone.
INSTANTIATE_TEST_SUITE_P(Salaries, CareerDay, ::testing::ValuesIn(kDays),
                         [](const ::testing::TestParamInfo<DayCase>& info) { return std::string(info.param.name); });

// Two right calls would be worth 2, but the task has not ended when the player leaves. The check
// is for the key itself, so even a stored 0 would fail it.
TEST_F(GameTest, AHomeInTheMiddleOfADayAddsNothingForTheTaskInHand) {
    ReachMainMenu();
    StartDay();
    Do("click GamePlayScreen/TapToStartBtn");
    Level()->Decide(true);
    Level()->Decide(true);
    Do("click GamePlayScreen/PauseBtn");
    Do("click GamePlayScreen/PauseMenu/HomeBtn");
    Do("click GamePlayScreen/PauseMenu/HomeConfirm/Panel/ConfirmHomeBtn");
    Do("waitfor MainMenu 4");
    EXPECT_FALSE(Store().HasKey("CareerSalary"));
}

// The day wraps every 20, so counters 2, 22 and 42 all share the key Stars2. The result of 1 must
// not lower the kept 2, while the later 3 replaces it. No key of its own may appear for day 22.
TEST_F(GameTest, TheBestStarsOfAnAuthoredDayAreKeptAndABetterRepeatRaisesThem) {
    CareerRecord::KeepDayStars(2, 2);
    CareerRecord::KeepDayStars(22, 1);
    EXPECT_EQ(Store().GetInt("Stars2", 0), 2) << "day 23 repeats the third authored day";
    CareerRecord::KeepDayStars(42, 3);
    EXPECT_EQ(Store().GetInt("Stars2", 0), 3);
    EXPECT_FALSE(Store().HasKey("Stars22"));
}

TEST_F(GameTest, CallsAreCountedPerTaskKindAndNeverMoreRightThanMade) {
    // The last two numbers are the right and the wrong calls, so each finish counts 2 + 1 = 3
    // calls, 2 of them right. Added twice, that makes 6 and 4.
    const CareerRecord::FinishedTask hallway{"HallMonitor", true, 2, 1};
    CareerRecord::AddFinishedTask(hallway);
    CareerRecord::AddFinishedTask(hallway);
    EXPECT_EQ(CareerRecord::Calls("HallMonitor"), 6);
    EXPECT_EQ(CareerRecord::RightCalls("HallMonitor"), 4);
    EXPECT_EQ(CareerRecord::Calls("CheckPapers"), 0);
    // With the count one below the limit, three more calls would overflow. The count stops at
    // INT_MAX, while the right calls have their own key and still reach 3.
    Store().SetInt("CallsCheckDrawing", INT_MAX - 1);
    CareerRecord::AddFinishedTask({"CheckDrawing", true, 3, 0});
    EXPECT_EQ(CareerRecord::Calls("CheckDrawing"), INT_MAX);
    EXPECT_EQ(CareerRecord::RightCalls("CheckDrawing"), 3);
}

// One damaged entry to plant in the store. When asFloat is set, value is ignored and 2.5 is stored
// instead, which gives the key a value of the wrong type.
struct BadValue {
    const char* key;
    int value;
    bool asFloat;
};

class DamagedRecord : public GameTest, public ::testing::WithParamInterface<BadValue> {};

TEST_P(DamagedRecord, ABadStoredValueCountsAsZeroWithAnErrorNamingItsKey) {
    const BadValue& bad = GetParam();
    // The row with 5 right hallway calls is damaged only in relation to this count of 4, since
    // there cannot be more right calls than calls. On its own, 5 would be a valid number.
    Store().SetInt("CallsHallMonitor", 4);
    if (bad.asFloat)
        Store().SetFloat(bad.key, 2.5f);
    else
        Store().SetInt(bad.key, bad.value);
    // Picks the reader that belongs to the key under test. Any key not named here falls through to
    // the right calls of HallMonitor, so a new key in the table needs its own branch.
    const int read = std::string(bad.key) == "CareerSalary"  ? CareerRecord::CareerSalary()
                     : std::string(bad.key) == "Stars4"      ? CareerRecord::Stars(4)
                     : std::string(bad.key) == "CallsCheckPapers" ? CareerRecord::Calls("CheckPapers")
                                                             : CareerRecord::RightCalls("HallMonitor");
    EXPECT_EQ(read, 0);
    bool named = false;
    // Searching backwards from position 0 can match only at the start of the text, so this tests
    // for a prefix. The line must be an error and must name this very key.
    for (const platform::LogLine& line : Rt().Logger().Since(0))
        named = named || (line.level == platform::LogLevel::Error &&
                          line.text.rfind(std::string("The stored ") + bad.key + " holds", 0) == 0);
    EXPECT_TRUE(named) << "an error names " << bad.key;
    // Play goes on, and the next change writes a sound value.
    if (std::string(bad.key) == "CareerSalary") {
        // The damaged total counts as 0, so two right calls bring it to 2. Had the stored -5 been
        // used as it stood, the sum would not come to 2.
        CareerRecord::AddFinishedTask({"CheckPapers", true, 2, 0});
        EXPECT_EQ(Store().GetInt("CareerSalary", -1), 2);
    }
}

// Stars run from 0 to 3, so 7 and -1 lie outside on either side. The salary and the counts may not
// be negative.
INSTANTIATE_TEST_SUITE_P(Values, DamagedRecord,
                         ::testing::Values(BadValue{"CareerSalary", -5, false}, BadValue{"CareerSalary", 0, true},
                                           BadValue{"Stars4", 7, false}, BadValue{"Stars4", -1, false},
                                           BadValue{"Stars4", 0, true}, BadValue{"CallsCheckPapers", -3, false},
                                           BadValue{"RightCallsHallMonitor", 5, false}),
                         [](const ::testing::TestParamInfo<BadValue>& info) {
                             // The same key occurs in several rows, so the index is added to keep
                             // the names unique, as in CareerSalary0 and CareerSalaryNotAnInt1.
                             return std::string(info.param.key) + (info.param.asFloat ? "NotAnInt" : "") +
                                    std::to_string(info.index);
                         });

TEST(CareerRecordText, NamesTheDayAndHowLongAClassStaysShut) {
    // The counter starts at zero and the shown day at one, so 4 reads as Day 5. Negative counters
    // count as the first day, and from 20 on the "of 20" is dropped. INT_MAX has no successor, so
    // it is shown as itself.
    const std::pair<int, const char*> days[] = {{-3, "Day 1 of 20"}, {0, "Day 1 of 20"},   {4, "Day 5 of 20"},
                                                 {19, "Day 20 of 20"}, {22, "Day 23"},      {INT_MAX, "Day 2147483647"}};
    for (const auto& [counter, name] : days) EXPECT_EQ(CareerRecord::DayName(counter), name) << counter;
    EXPECT_EQ(CareerRecord::OpensIn(2), "Opens in 2 days");
    EXPECT_EQ(CareerRecord::OpensIn(1), "Opens in 1 day");
}

TEST(DayCounter, MovesOnByOneAndStopsAtTheLargestInt) {
    // The counter does not wrap after the twentieth day: 19 moves on to 20. Only INT_MAX stays
    // where it is, since adding one would overflow.
    const std::pair<int, int> steps[] = {{0, 1}, {3, 4}, {19, 20}, {INT_MAX - 1, INT_MAX}, {INT_MAX, INT_MAX}};
    for (const auto& [day, next] : steps) EXPECT_EQ(DayCompleteScreen::NextDay(day), next) << day;
}

TEST(DayCounter, ThePromotionComesWithTheDayThatOpensItsClass) {
    for (int day = 0; day < 20; ++day) {
        // Takes the day just finished and gives the class that opens next, or a negative number
        // when none does.
        const int opened = DayCompleteScreen::ClassOpenedAfter(day);
        EXPECT_EQ(opened >= 0, day == 3 || day == 8 || day == 13) << day;
        if (opened >= 0) {
            // Ties two separate answers together: a class announced after day 3 must unlock when
            // the counter reads 4. If one schedule changes without the other, this fails.
            EXPECT_EQ(ClassSelectionUIHandler::UnlockDay(opened), day + 1);
        }
    }
    EXPECT_EQ(DayCompleteScreen::PromotionMessageForDay(3), "Congratulations!! You are Promoted High School Teacher.");
    EXPECT_EQ(DayCompleteScreen::PromotionMessageForDay(8), "Congratulations!! You are Promoted College Teacher.");
    EXPECT_EQ(DayCompleteScreen::PromotionMessageForDay(13), "Congratulations!! You are Promoted University Teacher.");
    EXPECT_EQ(DayCompleteScreen::PromotionMessageForDay(4), "");
}

TEST_F(GameTest, AfterStoredDayThreeTheHighSchoolIsAnnouncedAndComesOnShowFirst) {
    ReachMainMenu();
    Store().SetInt("CurrentLevel", 3);
    StartDay();
    // Setting the flag ends the day without playing its tasks. The frame after it lets the game
    // notice the flag and show the day complete screen.
    Gameplay().isLevelComplete = true;
    Do("frames 1");
    EXPECT_TRUE(IsActive("DayComplete_Screen/PromotionCard"));
    EXPECT_EQ(Do("get DayComplete_Screen/PromotionCard/ClassOpenText")["components"]["Text"]["text"],
              "High School is open!");
    EXPECT_EQ(Do("get DayComplete_Screen/PromotionCard/ClassUnlockText")["components"]["Text"]["text"],
              "Congratulations!! You are Promoted High School Teacher.");
    // Before the collect button is pressed, the screen still names the day just finished, so
    // counter 3 reads as Day 4. Class selection then shows Day 5.
    EXPECT_EQ(Do("get DayComplete_Screen/DayText")["components"]["Text"]["text"], "Day 4 of 20");
    Do("click DayComplete_Screen/CollectBtn");
    Do("frames 2");
    const json shown = Do("get ClassSelectionScreen")["components"]["ClassSelectionUIHandler"];
    // Class selection opens on the newly opened class 1 instead of the first class, and its job
    // can be taken at once.
    EXPECT_EQ(shown["CurrentSelectedClass"], 1);
    EXPECT_EQ(Do("get ClassSelectionScreen/className")["components"]["Text"]["text"], "High School");
    EXPECT_TRUE(Do("get ClassSelectionScreen/TakeJobBtn")["components"]["Button"]["interactable"]);
    EXPECT_EQ(Do("get ClassSelectionScreen/DayText")["components"]["Text"]["text"], "Day 5 of 20");
}

TEST_F(GameTest, AnOrdinaryDayHasNoPromotionCard) {
    ReachMainMenu();
    // Day 4 is the day right after one that opens a class, so a promotion announced one day late
    // would show up here.
    Store().SetInt("CurrentLevel", 4);
    StartDay();
    Gameplay().isLevelComplete = true;
    Do("frames 1");
    EXPECT_FALSE(IsActive("DayComplete_Screen/PromotionCard"));
    EXPECT_FALSE(IsActive("DayComplete_Screen/PromotionCard/ClassUnlockText"));
}

// The day's end raises the count of unlocked days once, from 1 to 2, and a
// count past the number of days stops the day counter.
TEST_F(GameTest, TheUnlockedDaysRiseOnceAndACountPastTheLastDayHoldsTheCounter) {
    ReachMainMenu();
    StartDay();
    Gameplay().isLevelComplete = true;
    Do("frames 1");
    // The unlocked count is already raised when the day complete screen appears. The day counter
    // is checked after the collect button.
    EXPECT_EQ(Store().GetInt("UnlockedLevel", 0), 2);
    Do("click DayComplete_Screen/CollectBtn");
    EXPECT_EQ(Store().GetInt("CurrentLevel", 0), 1);
    Do("click ClassSelectionScreen/TakeJobBtn");
    Gameplay().isLevelComplete = true;
    Do("frames 1");
    // The second day leaves the unlocked count at 2, yet the day counter still moves from 1 to 2.
    // The counter does not depend on the count rising.
    EXPECT_EQ(Store().GetInt("UnlockedLevel", 0), 2);
    Do("click DayComplete_Screen/CollectBtn");
    EXPECT_EQ(Store().GetInt("CurrentLevel", 0), 2);

    // 21 is the first count past the 20 days. The day can still be played and collected, but
    // neither the count nor the counter changes.
    Store().SetInt("UnlockedLevel", 21);
    Do("click ClassSelectionScreen/TakeJobBtn");
    Gameplay().isLevelComplete = true;
    Do("frames 1");
    EXPECT_EQ(Store().GetInt("UnlockedLevel", 0), 21);
    Do("click DayComplete_Screen/CollectBtn");
    EXPECT_EQ(Store().GetInt("CurrentLevel", 0), 2) << "a count of unlocked days past 20 holds the day counter";
}

}  // namespace schoolday::testing
