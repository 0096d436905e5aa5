// A player for whole days, driven through the automation commands as a
// person would play: aiming at cheaters, marking papers, asking the class,
// judging the hallway. Each task can be played with the right calls or with
// the wrong ones.
#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "tests/game/GameTestSupport.h"

namespace schoolday::testing {

class DayPlayTest : public GameTest {
protected:
    // Frames played between two looks at the game while waiting: half a
    // second, well inside every wait below, because a report of a scene full
    // of jointed figures costs more than the frames themselves.
    static constexpr int kFramesBetweenLooks = 30;

    nlohmann::json Task() { return Do("state")["task"]; }
    nlohmann::json Level() { return Do("state")["level"]; }

    // Plays frames until `ready` holds for the task report, at most `seconds`.
    nlohmann::json WaitForTask(const std::function<bool(const nlohmann::json&)>& ready, double seconds,
                               const char* what) {
        for (int frame = 0;; frame += kFramesBetweenLooks) {
            nlohmann::json task = Task();
            if (!task.is_null() && ready(task)) return task;
            if (frame >= static_cast<int>(seconds * 60)) break;
            Do("frames " + std::to_string(kFramesBetweenLooks));
        }
        ADD_FAILURE() << "timed out waiting for " << what;
        return Task();
    }

    bool WaitForState(const std::string& state, double seconds) {
        // Read from the state machine itself: a full report of a scene of
        // jointed figures costs far more than a few frames.
        for (int frame = 0;; frame += kFramesBetweenLooks) {
            if (EnumName(Game().CurrentState) == state) return true;
            if (frame >= static_cast<int>(seconds * 60)) break;
            Do("frames " + std::to_string(kFramesBetweenLooks));
        }
        ADD_FAILURE() << "timed out waiting for " << state;
        return false;
    }

    // Catches three cheaters: waits for each bout on a student still in
    // class, aims, holds until caught.
    void CatchThreeCheaters() {
        std::vector<std::string> gone;
        for (int catches = 1; catches <= 3; ++catches) {
            nlohmann::json task = WaitForTask(
                [&gone](const nlohmann::json& t) {
                    return t["cheater"].is_object() &&
                           std::find(gone.begin(), gone.end(), t["cheater"]["path"]) == gone.end();
                },
                120, "a cheater");
            if (!task["cheater"].is_object()) return;
            const std::string cheater = task["cheater"]["path"];
            if (!Try("aim " + cheater + " 240")["ok"]) {
                --catches;
                continue;
            }
            WaitForTask([catches](const nlohmann::json& t) { return t["caught"] >= catches; }, 4, "the catch");
            gone.push_back(cheater);
        }
    }

    // Marks every row of the open paper, text paper or drawing; `wrongRow`
    // (if any) gets the wrong mark, and `allWrong` marks every row wrongly.
    void MarkPaper(int wrongRow = -1, bool allWrong = false) {
        nlohmann::json task = WaitForTask(
            [](const nlohmann::json& t) { return t["screen"].is_string() && t.contains("rows"); }, 4, "a paper");
        for (std::size_t k = 0; k < task["rows"].size(); ++k) {
            const bool right = task["rows"][k]["rightAnswer"];
            const bool wrong = allWrong || static_cast<int>(k) == wrongRow;
            const bool markYes = wrong ? !right : right;
            Do("click " + task["rows"][k][markYes ? "yes" : "no"]["path"].get<std::string>());
        }
        const int screen = task["screenSerial"];
        // The verdict, the return of the work and the next student's hand-in
        // take a little over seven seconds.
        WaitForTask([screen](const nlohmann::json& t) { return t.value("screenSerial", 0) != screen; }, 10,
                    "the next paper");
    }

    // Asks both questions of the round and returns how many answers were
    // judged. Played right, the hand of the student with the right answer is
    // tapped; whoever stands up is judged rightly, so a wrong answer is
    // rejected and the class asked again. Played wrong, any raised hand is
    // tapped and the answer judged the wrong way, which closes the question.
    int AskTheClass(bool right) {
        int judged = 0;
        for (int question = 0; question < 2; ++question) {
            bool open = true;
            while (open && judged < 12) {
                nlohmann::json task = WaitForTask(
                    [](const nlohmann::json& t) { return t.value("chooseStudent", false) && !t["handsUp"].empty(); },
                    5, "hands up");
                if (task["handsUp"].empty()) return judged;
                // The student with the right answer first, when playing right;
                // a hand hidden behind a classmate cannot be reached, so the
                // next raised hand is tried until someone stands up.
                std::vector<std::string> hands;
                for (const auto& student : task["handsUp"]) {
                    if (right && StudentHoldsTheRightAnswer(student))
                        hands.insert(hands.begin(), student.get<std::string>());
                    else
                        hands.push_back(student.get<std::string>());
                }
                for (const std::string& hand : hands) {
                    Do("tap " + hand);
                    task = Task();
                    if (!task.value("chooseStudent", true)) break;
                }
                task = WaitForTask([](const nlohmann::json& t) { return t["buttons"]["yes"]["active"] == true; }, 3,
                                   "an answer");
                // Judge the student who stood up, whoever the tap reached.
                const bool holdsRight = StudentHoldsTheRightAnswer(task["currentStudent"]);
                const bool accept = right == holdsRight;
                Do("click " + task["buttons"][accept ? "yes" : "no"]["path"].get<std::string>());
                ++judged;
                open = right && !holdsRight;
                if (question == 1 && !open) break;
                const int screen = task["screenSerial"];
                if (open)
                    WaitForTask([](const nlohmann::json& t) { return t.value("chooseStudent", false); }, 6,
                                "the class asked again");
                else
                    WaitForTask([screen](const nlohmann::json& t) { return t.value("screenSerial", 0) != screen; }, 8,
                                "the next question");
            }
        }
        return judged;
    }

    bool StudentHoldsTheRightAnswer(const nlohmann::json& path) {
        if (!path.is_string()) return false;
        return Do("get " + path.get<std::string>())["components"]["Student"]["RightAnswer"] == true;
    }

    // Judges the three hallway students; `rightFor(student)` says whether
    // the call on that student is the right one.
    void JudgeTheHallway(const std::function<bool(int)>& rightFor) {
        for (int student = 0; student < 3; ++student) {
            nlohmann::json task = WaitForTask([](const nlohmann::json& t) { return t.contains("rightDecision"); }, 6,
                                              "a hallway decision");
            if (!task.contains("rightDecision")) return;
            const bool letGoIsRight = task["rightDecision"];
            Do("click " + task["buttons"][letGoIsRight == rightFor(student) ? "letGo" : "punish"].get<std::string>());
            const int screen = task["screenSerial"];
            WaitForTask([screen](const nlohmann::json& t) { return t.value("screenSerial", 0) != screen; }, 13,
                        "the decision to play out");
        }
    }

    // Plays the level's current task to its end, every call right or every
    // call wrong, and returns the salary that earns: a point for each call,
    // up or down, and a point for each caught cheater.
    int PlayCurrentTask(bool right) {
        const std::string kind = Level()["CurrentState"];
        const int point = right ? 1 : -1;
        if (kind == "FindCheater") {
            CatchThreeCheaters();
            return 3;
        }
        if (kind == "AskQuestions") return point * AskTheClass(right);
        if (kind == "HallMonitor")
            JudgeTheHallway([right](int) { return right; });
        else
            for (int paper = 0; paper < 3; ++paper) MarkPaper(-1, !right);
        return point * 3;
    }

    void Collect(const std::string& screen) {
        Do("click " + screen + "/CollectBtn");
        Do("wait 0.2");
    }
};

}  // namespace schoolday::testing
