// Hurrying a wait: a tap on no button plays the rest of what the player only
// watches fast, so the next thing asked comes within two seconds (two and a
// half to the task complete screen); without a tap every wait keeps its own
// length. Times are of play at the fixed step (frames / 60).
#include <functional>

#include "day/PlayerTurn.h"
#include "tasks/FindCheaterController.h"
#include "tasks/HallMonitorScreen.h"
#include "tasks/PaperMarking.h"
#include "tasks/QuestionsAskScreen.h"
#include "tests/game/DayPlaying.h"

namespace schoolday::testing {

namespace {
template <class Screen>
Screen* NewestScreen(LevelManager& level) {
    Screen* newest = nullptr;
    for (platform::GameObject* child : level.GetGameObject().Children())
        if (auto* screen = child->GetComponent<Screen>(); screen && child->ActiveInHierarchy()) newest = screen;
    return newest;
}
}  // namespace

class Hurry : public DayPlayTest, public ::testing::WithParamInterface<bool> {
protected:
    bool Tapping() const { return GetParam(); }

    // Seconds of play until `asked` holds, tapping the view once at the start
    // when the test taps.
    double SecondsUntil(const std::function<bool()>& asked) {
        int frames = 0;
        if (Tapping()) {
            // A moment after the call, as a player's tap comes: over the
            // view, clear of every button the task shows.
            Do("frames 6");
            Do("pointer 300 250 down");
            Do("pointer 300 250 up");
            frames += 8;
        }
        while (!asked() && frames < 20 * 60) {
            Do("frames 1");
            ++frames;
        }
        return frames / 60.0;
    }
    bool TaskComplete() { return Game().CurrentState == GameState::TaskComplete; }

    void Open(int storedDay) {
        Store().SetInt("CurrentLevel", storedDay);
        ReachMainMenu();
        StartDay();
        Do("click GamePlayScreen/TapToStartBtn");
    }
    // What the wait would take untouched, and the most it may take hurried.
    void ExpectWait(double seconds, double authored, double hurriedAtMost, const char* what) {
        SCOPED_TRACE(what);
        if (Tapping())
            EXPECT_LE(seconds, hurriedAtMost);
        else
            EXPECT_GE(seconds, authored - 0.05);
    }
};

TEST_P(Hurry, TheHandInBetweenPapersAndAfterTheLast) {
    Open(5);  // opens with picture papers
    for (int paper = 0; paper < 3; ++paper) {
        const nlohmann::json task =
            WaitForTask([](const nlohmann::json& t) { return t.contains("rows"); }, 12, "a paper");
        PaperMarking* marked = NewestScreen<PaperMarking>(*GameTest::Level());
        for (const auto& row : task["rows"])
            Do("click " + row[row["rightAnswer"].get<bool>() ? "yes" : "no"]["path"].get<std::string>());
        if (paper < 2) {
            const double s = SecondsUntil([&] {
                PaperMarking* now = NewestScreen<PaperMarking>(*GameTest::Level());
                return now && now != marked;
            });
            // Verdict 2, paper back 1, reaction 1.1, run 1, next steps up 1, throw 1.
            ExpectWait(s, 7.1, 2.0, "to the next paper");
        } else {
            ExpectWait(SecondsUntil([&] { return TaskComplete(); }), 5.1, 2.5, "to the task complete screen");
        }
    }
}

TEST_P(Hurry, TheHallwayReactionAndGlide) {
    Open(2);  // opens in the hallway
    for (int student = 0; student < 3; ++student) {
        const nlohmann::json task =
            WaitForTask([](const nlohmann::json& t) { return t.contains("rightDecision"); }, 12, "a hallway student");
        HallMonitorScreen* judged = NewestScreen<HallMonitorScreen>(*GameTest::Level());
        // Punished: the longest reaction, five seconds.
        Do("click " + task["buttons"]["punish"].get<std::string>());
        if (student < 2) {
            const double s = SecondsUntil([&] {
                HallMonitorScreen* now = NewestScreen<HallMonitorScreen>(*GameTest::Level());
                return now && now != judged;
            });
            ExpectWait(s, 7.0 + 4.15, 2.0, "to the next hallway student");
        } else {
            ExpectWait(SecondsUntil([&] { return TaskComplete(); }), 7.0, 2.5, "to the task complete screen");
        }
    }
}

TEST_P(Hurry, TheQuestionClosingAndTheNextHands) {
    Open(3);  // opens with the question round
    const nlohmann::json task = WaitForTask(
        [](const nlohmann::json& t) { return t.value("chooseStudent", false) && !t["handsUp"].empty(); }, 8, "hands");
    for (const auto& hand : task["handsUp"]) {
        Do("tap " + hand.get<std::string>());
        if (!Task().value("chooseStudent", true)) break;
    }
    const nlohmann::json answer =
        WaitForTask([](const nlohmann::json& t) { return t["buttons"]["yes"]["active"] == true; }, 3, "an answer");
    QuestionsAskScreen* asked = NewestScreen<QuestionsAskScreen>(*GameTest::Level());
    // Accepting closes the question, whatever the answer.
    Do("click " + answer["buttons"]["yes"]["path"].get<std::string>());
    const double s = SecondsUntil([&] {
        QuestionsAskScreen* now = NewestScreen<QuestionsAskScreen>(*GameTest::Level());
        return now && now != asked && now->ChooseStudent;
    });
    // Closing 1 + 1.1 + 1, then 2 of calm and 1 before the hands go up.
    ExpectWait(s, 6.1, 2.0, "to the next question's hands");
}

TEST_P(Hurry, TheCaughtCheaterLeavingAndTheEndOfTheTest) {
    Open(0);  // opens with the test
    auto& test = *GameTest::Level()->Characters_Sit_FindCheater->GetComponent<FindCheaterController>();
    int bouts = 0;
    for (int catches = 1; catches <= 3 && bouts < 12; ++catches, ++bouts) {
        const nlohmann::json task = WaitForTask(
            [](const nlohmann::json& t) { return t["cheater"].is_object(); }, 30, "a cheater");
        if (!task["cheater"].is_object()) return;
        const std::string cheater = task["cheater"]["path"];
        platform::GameObject& caught = Find(cheater);
        // The fill takes a hundred frames on the cheater once the view rests there.
        if (Try("aim " + cheater + " 240")["ok"])
            for (int frame = 0; frame < 240 && test.StudentCatch < catches && caught.CompareTag("Cheater"); ++frame)
                Do("frames 1");
        if (test.StudentCatch != catches || !caught.ActiveSelf()) {
            --catches;
            continue;
        }
        if (catches < 3)
            ExpectWait(SecondsUntil([&] { return !caught.ActiveSelf(); }), 6.3, 2.0, "the caught cheater leaving");
        else
            ExpectWait(SecondsUntil([&] { return TaskComplete(); }), 6.3, 2.5, "to the task complete screen");
    }
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutATap, Hurry, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Tapped" : "Untouched"; });

}  // namespace schoolday::testing
