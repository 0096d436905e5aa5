// Plays one whole school day through the automation commands with scripted
// right answers and reports how much faster than real time it runs. The time
// the automation spends writing its `state` and `get` reports is counted
// apart from the game's own, so a costly report does not pass for a slow
// game.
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
    explicit ScriptedTeacher(Driver& driver) : driver_(driver) {}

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
            Run("frames 6");
        }
        return false;
    }

    double ReportSeconds() const { return reportSeconds_; }

private:
    void Run(const std::string& command) { driver_.Execute(command); }
    json Report(const std::string& command) {
        const auto start = std::chrono::steady_clock::now();
        json answer = driver_.Execute(command);
        reportSeconds_ += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        return answer;
    }

    void Act(const json& task) {
        if (!task.is_object()) return;
        if (task["cheater"].is_object() && task["fill"] == 0.0 && task["kind"] == "FindCheater") {
            const std::string cheater = task["cheater"]["path"];
            if (std::find(caught_.begin(), caught_.end(), cheater) == caught_.end() &&
                driver_.Execute("aim " + cheater + " 240")["ok"])
                caught_.push_back(cheater);
        }
        const int serial = task.value("screenSerial", 0);
        if (serial == 0 || serial == handled_) return;
        if (task.contains("rows")) {
            for (const auto& row : task["rows"]) Run("click " + row[row["rightAnswer"] ? "yes" : "no"]["path"].get<std::string>());
            handled_ = serial;
        } else if (task.contains("rightDecision")) {
            Run("click " + task["buttons"][task["rightDecision"] ? "letGo" : "punish"].get<std::string>());
            handled_ = serial;
        } else if (task.value("chooseStudent", false) && !task["handsUp"].empty()) {
            for (const auto& student : task["handsUp"])
                if (Report("get " + student.get<std::string>())["components"]["Student"]["RightAnswer"]) {
                    Run("tap " + student.get<std::string>());
                    Run("wait 1.6");
                    Run("click " + Report("state")["task"]["buttons"]["yes"]["path"].get<std::string>());
                    handled_ = serial;
                    break;
                }
        }
    }

    Driver& driver_;
    double reportSeconds_ = 0.0;
    std::vector<std::string> caught_;
    int handled_ = 0;
};

void PlayOneDay(benchmark::State& state, int day) {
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
        ScriptedTeacher teacher(driver);
        const auto start = std::chrono::steady_clock::now();
        if (!teacher.PlayDay()) state.SkipWithError("the scripted day did not finish");
        wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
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
}

void BM_WholeDay(benchmark::State& state) { PlayOneDay(state, static_cast<int>(state.range(0))); }
BENCHMARK(BM_WholeDay)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
