// The `state` answer keeps the text of each field from one answer to the
// next and writes it again only when what it is made from changes; at any
// moment it must read exactly as one made from scratch.
#include <functional>
#include <utility>

#include "platform/ui/Button.h"
#include "tasks/QuestionsAskScreen.h"
#include "tests/game/DayPlaying.h"

namespace schoolday::testing {

using nlohmann::json;

class KeptStateAnswer : public DayPlayTest {
protected:
    // This driver's answer, its fields kept, against that of a driver that
    // has never answered before. The log holds only what is new since each
    // driver's previous answer, so it is left out.
    void ExpectAsMadeAfresh(const std::string& when) {
        const std::string text = TheDriver().Answer("state");
        json kept = json::parse(text);
        // Printed as every other answer is: keys in order, nothing between.
        ASSERT_EQ(text, kept.dump()) << when;
        app::Driver fresh(Session());
        json afresh = json::parse(fresh.Answer("state"));
        kept.erase("log");
        afresh.erase("log");
        ASSERT_EQ(kept, afresh) << when;
    }
    // Frame by frame, a look after each.
    void Watch(int frames, const std::string& what) {
        for (int frame = 0; frame < frames && !HasFatalFailure(); ++frame) {
            Do("frames 1");
            ExpectAsMadeAfresh(what + ", frame " + std::to_string(frame));
        }
    }
};

TEST_F(KeptStateAnswer, ReadsAsOneMadeAfreshThroughPapersAndTheQuestionRound) {
    Store().SetInt("CurrentLevel", 1);
    ReachMainMenu();
    ExpectAsMadeAfresh("in the menu");
    StartDay();
    Do("click GamePlayScreen/TapToStartBtn");
    Watch(90, "the first drawing");
    MarkPaper();
    Watch(60, "after one drawing");
    MarkPaper(0);
    MarkPaper(0);
    WaitForState("TaskComplete", 8);
    ExpectAsMadeAfresh("the task done");
    Collect("TaskCompleteScreen");
    json task = WaitForTask([](const json& t) { return t.value("chooseStudent", false) && !t["handsUp"].empty(); }, 5,
                            "hands up");
    Watch(30, "hands up");
    Do("tap " + task["handsUp"][0].get<std::string>());
    // The answer's bubble rises and is measured at every frame.
    Watch(120, "an answer up");

    // Changes the game makes without touching the scene's tree.
    platform::Button& yes = ComponentAt<platform::Button>("Level_2/Question_Ask/YesBtn");
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"a field of the day", [&] { SpawnedLevel().HallMonitor = !SpawnedLevel().HallMonitor; }},
        {"a button no longer taking clicks", [&] { yes.interactable = false; }},
        {"the asked student", [&] { ComponentAt<QuestionsAskScreen>("Level_2/Question_Ask").CurrentStudent = nullptr; }},
        {"the student choice", [&] { ComponentAt<QuestionsAskScreen>("Level_2/Question_Ask").ChooseStudent = true; }},
    };
    for (const auto& [what, change] : changes) {
        change();
        ExpectAsMadeAfresh(what);
    }
}

TEST_F(KeptStateAnswer, FollowsTheStoreAndTheTimeScale) {
    ReachMainMenu();
    ExpectAsMadeAfresh("in the menu");
    Store().SetInt("CurrentLevel", 4);
    ExpectAsMadeAfresh("a key set");
    Store().SetFloat("CurrentLevel", 0.5f);
    ExpectAsMadeAfresh("the key's kind changed");
    Rt().Time().SetTimeScale(0.25f);
    ExpectAsMadeAfresh("the game slowed");
}

TEST(StateAnswerText, KeepsItsFieldsInNameOrderAndWritesOnlyThoseOfThisAnswer) {
    app::StateReport report;
    for (int answer = 0; answer < 2; ++answer) {
        report.Begin();
        report.Put("time", 1.5);
        if (std::string* text = report.WriteUnless("ads", 7)) *text = "{}";
        report.Put("frame", 3);
        if (answer == 0) report.Put("zone", "gone later");
        std::string line;
        report.AppendAnswer(line);
        EXPECT_EQ(line, answer == 0 ? R"({"ads":{},"frame":3,"time":1.5,"zone":"gone later"})"
                                    : R"({"ads":{},"frame":3,"time":1.5})");
    }
}

}  // namespace schoolday::testing
