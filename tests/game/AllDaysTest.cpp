// The whole school year: every authored day played from class selection to
// its day complete screen in one run, once with every call right and once
// with every call wrong, as a player who never learns would play it.
#include <set>
#include <string>

#include "career/ClassSelectionUIHandler.h"
#include "day/ScoreTally.h"
#include "tests/game/DayPlaying.h"

namespace schoolday::testing {

using nlohmann::json;

namespace {

constexpr int kDays = 20;

// The day that opens a class announces it, with the promotion.
std::string PromotionAfter(int finishedDay) {
    switch (finishedDay) {
        case 3: return "Congratulations!! You are Promoted High School Teacher.";
        case 8: return "Congratulations!! You are Promoted College Teacher.";
        case 13: return "Congratulations!! You are Promoted University Teacher.";
        default: return "";
    }
}

}  // namespace

class EveryDay : public DayPlayTest, public ::testing::WithParamInterface<bool> {
protected:
    // Plays the day that is spawned now, from the tap to start to its day
    // complete screen, and checks each task's salary on the way.
    void PlayDay(int day, bool right) {
        Do("click GamePlayScreen/TapToStartBtn");
        std::set<std::string> kinds;
        for (int task = 1; task <= 3; ++task) {
            const std::string kind = Level()["CurrentState"];
            kinds.insert(kind);
            SCOPED_TRACE("day " + std::to_string(day) + ", " + kind);
            const int salary = PlayCurrentTask(right);
            if (!WaitForState(task < 3 ? "TaskComplete" : "DayComplete", 14)) return;
            const json level = Level();
            EXPECT_EQ(level["LevelsTask"], task) << "day " << day;
            EXPECT_EQ(level["Salary"], salary) << "day " << day << ", " << kind;
            if (task < 3) Collect("TaskCompleteScreen");
        }
        EXPECT_EQ(kinds.size(), 3u) << "day " << day << " plays three different tasks";
    }
};

TEST_P(EveryDay, EndsInItsDayCompleteScreenAndTheCounterReachesTwenty) {
    const bool right = GetParam();
    ReachMainMenu();
    Do("click MainMenu/PlayBtn");
    ASSERT_EQ(Gameplay().Levels.size(), static_cast<std::size_t>(kDays)) << "every authored day loaded";

    for (int day = 0; day < kDays; ++day) {
        Do("click ClassSelectionScreen/TakeJobBtn");
        Do("frames 1");
        ASSERT_EQ(Store().GetInt("CurrentLevel", 0), day);
        EXPECT_TRUE(Rt().Logger().Contains("Spawn Level" + std::to_string(day)));
        PlayDay(day, right);
        ASSERT_EQ(Do("state")["gameState"], "DayComplete") << "day " << day;

        const std::string promotion = PromotionAfter(day);
        const json unlock = Do("get DayComplete_Screen/PromotionCard/ClassUnlockText");
        EXPECT_EQ(unlock["active"], !promotion.empty()) << "day " << day;
        if (!promotion.empty()) {
            EXPECT_EQ(unlock["components"]["Text"]["text"], promotion);
        }

        // The last task's salary joins the career; the first two joined on their own Collect.
        const int careerBefore = Store().GetInt("CareerSalary", 0);
        const int lastTask = ScoreTally::Of(*Gameplay().CurrentSpawnedLevel()).ScoreOf(2).Salary();
        Collect("DayComplete_Screen");
        EXPECT_EQ(Do("state")["gameState"], "ClassSelection");
        EXPECT_EQ(Store().GetInt("CareerSalary", -1), std::max(0, careerBefore + lastTask)) << "day " << day;
        EXPECT_EQ(Store().GetInt("Stars" + std::to_string(day), 0), right ? 3 : 1) << "day " << day;
        EXPECT_EQ(Store().GetInt("CurrentLevel", 0), day + 1);
        // A promotion opens its class on the class selection it leads to.
        for (int job = 1; job <= 3; ++job)
            EXPECT_EQ(ClassSelectionUIHandler::IsUnlocked(job), day + 1 >= ClassSelectionUIHandler::UnlockDay(job))
                << "class " << job << " after day " << day + 1;
    }
    EXPECT_EQ(Store().GetInt("CurrentLevel", 0), kDays);
    EXPECT_TRUE(Rt().Logger().Contains("Day Complete Screen20"));
}

INSTANTIATE_TEST_SUITE_P(Played, EveryDay, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? std::string("WithEveryCallRight") : std::string("WithEveryCallWrong");
                         });

}  // namespace schoolday::testing
