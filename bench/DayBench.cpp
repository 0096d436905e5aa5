// Plays one whole school day through the automation commands with scripted
// right answers and reports how much faster than real time it runs. The time
// the automation spends writing its `state` and `get` answers (the lines a
// harness reads) is counted apart from the game's own, so a costly report
// does not pass for a slow game; the teacher's own reading of the answers
// is the harness's work and is left out of both. BM_WholeDayStateEveryFrame
// drives the day as a harness that watches every frame does, a `state`
// after each, and counts everything the game does;
// BM_StateBesideFrame sets one `state` answer beside the frame it reports
// on, in the classroom, where a report has the most to say.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/Driver.h"
#include "app/GameSession.h"
#include "platform/log/Log.h"

namespace {

using nlohmann::json;
using schoolday::app::Driver;

class ScriptedTeacher {
public:
    // With `stateEveryFrame`, a `state` after every frame between the
    // teacher's looks as well.
    ScriptedTeacher(Driver& driver, bool stateEveryFrame) : driver_(driver), stateEveryFrame_(stateEveryFrame) {}

    // Plays the day from the main menu to the day complete screen.
    bool PlayDay() {
        Run("waitfor MainMenu 4");
        Run("click MainMenu/PlayBtn");
        Run("click ClassSelectionScreen/TakeJobBtn");
        Run("click GamePlayScreen/TapToStartBtn");
        // The teacher looks at the class ten times a second, as a quick player reacts.
        for (int look = 0; look < 10 * 600; ++look) {
            const json state = Report("state");
            const std::string gameState = state["gameState"];
            if (gameState == "DayComplete") return true;
            if (gameState == "TaskComplete") {
                Run("click TaskCompleteScreen/CollectBtn");
                Run("wait 0.2");
                continue;
            }
            Act(state["task"]);
            if (!stateEveryFrame_) {
                Run("frames 6");
                continue;
            }
            // A harness that watches every frame asks after each one (the
            // look above is the sixth frame's).
            for (int frame = 0; frame < 6; ++frame) {
                Run("frames 1");
                if (frame < 5) Ask("state");
            }
        }
        return false;
    }

    double ReportSeconds() const { return reportSeconds_; }
    double ReadingSeconds() const { return readingSeconds_; }

private:
    void Run(const std::string& command) { (void)driver_.Answer(command); }
    const std::string& Ask(const std::string& command) {
        const auto start = std::chrono::steady_clock::now();
        const std::string& answer = driver_.Answer(command);
        reportSeconds_ += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        return answer;
    }
    json Report(const std::string& command) {
        const std::string& text = Ask(command);
        const auto start = std::chrono::steady_clock::now();
        json answer = json::parse(text);
        readingSeconds_ += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        return answer;
    }

    // Takes at most one question screen per look, after any cheater. It works from the report it
    // was handed, which does not change as the clicks are made.
    void Act(const json& task) {
        if (!task.is_object()) return;
        if (task["cheater"].is_object() && task["fill"] == 0.0 && task["kind"] == "FindCheater") {
            const std::string cheater = task["cheater"]["path"];
            // A cheater is noted as caught only if the aim was answered ok, so a refused aim is
            // tried again at the next look.
            if (std::find(caught_.begin(), caught_.end(), cheater) == caught_.end() &&
                driver_.Execute("aim " + cheater + " 240")["ok"])
                caught_.push_back(cheater);
        }
        const int serial = task.value("screenSerial", 0);
        // A screen is answered once: after serial 3 is handled, looks that still show 3 do nothing
        // until another number appears. Zero, also the default when the field is absent, means
        // nothing to answer.
        if (serial == 0 || serial == handled_) return;
        if (task.contains("rows")) {
            for (const auto& row : task["rows"]) Run("click " + row[row["rightAnswer"] ? "yes" : "no"]["path"].get<std::string>());
            handled_ = serial;
        } else if (task.contains("rightDecision")) {
            Run("click " + task["buttons"][task["rightDecision"] ? "letGo" : "punish"].get<std::string>());
            handled_ = serial;
        } else if (task.value("chooseStudent", false) && !task["handsUp"].empty()) {
            // Asks about each raised hand in turn and stops at the first pupil with the right
            // answer. If none has it, the serial stays unhandled and the next look asks again.
            for (const auto& student : task["handsUp"])
                if (Report("get " + student.get<std::string>())["components"]["Student"]["RightAnswer"]) {
                    Run("tap " + student.get<std::string>());
                    Run("wait 1.6");
                    // The yes button is looked up in a new report, since the one in hand dates
                    // from before the tap.
                    Run("click " + Report("state")["task"]["buttons"]["yes"]["path"].get<std::string>());
                    handled_ = serial;
                    break;
                }
        }
    }

    Driver& driver_;
    bool stateEveryFrame_;
    double reportSeconds_ = 0.0;
    double readingSeconds_ = 0.0;
    std::vector<std::string> caught_;
    int handled_ = 0;
};

void PlayOneDay(benchmark::State& state, int day, bool stateEveryFrame) {
    double gameSeconds = 0.0, wallSeconds = 0.0, reportSeconds = 0.0;
    for (auto _ : state) {
        schoolday::app::Options options;
        options.headless = true;
        options.memoryStore = true;
        options.seed = 11;
        schoolday::app::GameSession session(options, false);
        session.Runtime().Store().SetInt("FirstTimeEntry", 1);
        session.Runtime().Store().SetInt("CurrentLevel", day);
        Driver driver(session);
        ScriptedTeacher teacher(driver, stateEveryFrame);
        const auto start = std::chrono::steady_clock::now();
        if (!teacher.PlayDay()) state.SkipWithError("the scripted day did not finish");
        wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() -
                       teacher.ReadingSeconds();
        reportSeconds += teacher.ReportSeconds();
        gameSeconds += session.Runtime().Time().UnscaledTime();
    }
    const double days = static_cast<double>(state.iterations());
    const double playSeconds = wallSeconds - reportSeconds;
    state.counters["game_s_per_day"] = gameSeconds / days;
    // The game alone (frames, clicks, taps), then the reports alone.
    state.counters["play_ms_per_day"] = 1e3 * playSeconds / days;
    state.counters["report_ms_per_day"] = 1e3 * reportSeconds / days;
    state.counters["times_real_time"] = gameSeconds / playSeconds;
    // Reports and all, as the harness waits for it.
    state.counters["times_real_time_with_reports"] = gameSeconds / wallSeconds;
}

// The teacher looks at the class every sixth frame (ten times a second).
void BM_WholeDay(benchmark::State& state) { PlayOneDay(state, static_cast<int>(state.range(0)), false); }
BENCHMARK(BM_WholeDay)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

// A `state` after every frame.
void BM_WholeDayStateEveryFrame(benchmark::State& state) {
    PlayOneDay(state, static_cast<int>(state.range(0)), true);
}
BENCHMARK(BM_WholeDayStateEveryFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

// In the first task of the first day, a frame and then the `state` answer
// about it, the line a harness reads, timed apart: the report must cost less
// than the frame.
void BM_StateBesideFrame(benchmark::State& state) {
    schoolday::app::Options options;
    options.headless = true;
    options.memoryStore = true;
    options.seed = 11;
    schoolday::app::GameSession session(options, false);
    session.Runtime().Store().SetInt("FirstTimeEntry", 1);
    Driver driver(session);
    for (const char* line : {"waitfor MainMenu 4", "click MainMenu/PlayBtn", "click ClassSelectionScreen/TakeJobBtn",
                             "click GamePlayScreen/TapToStartBtn", "wait 2"})
        driver.Execute(line);
    double frameSeconds = 0.0, stateSeconds = 0.0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        session.Step();
        const auto stepped = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(driver.Answer("state").size());
        const auto answered = std::chrono::steady_clock::now();
        frameSeconds += std::chrono::duration<double>(stepped - start).count();
        stateSeconds += std::chrono::duration<double>(answered - stepped).count();
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["frame_us"] = 1e6 * frameSeconds / n;
    state.counters["state_us"] = 1e6 * stateSeconds / n;
    state.counters["state_per_frame"] = stateSeconds / frameSeconds;
}
BENCHMARK(BM_StateBesideFrame)->Iterations(20000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
