// How soon the game answers after it is started, as a player or a harness
// sees it: the whole process, from exec to its first answer.
//
//     build/release/StartBench                        # headless: exec to the first `state` answer
//     xvfb-run -a -s "-screen 0 1280x720x24" taskset -c 0,1 build/release/StartBench
//                                                     # and, with a display, exec to the first frame shown
//
// SCHOOLDAY_BENCH_BINARY names another schoolday to time (an older build,
// an installed copy), so two builds compare in one run; for a build older
// than the "first frame shown" log line, SCHOOLDAY_BENCH_FIRST_ANSWER=1 times
// its window to the first answer (it drew its first frame just before). Each start-up
// reports its steps' shares, measured in this process, beside the whole:
// for the headless game the session (the scene built) and the first
// `state` answer; the rest is the process itself (exec, libraries, exit
// not counted). A window shows the splash before the rest of the scene is
// made: BM_SplashFirstSession times that start's parts.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "DrivenChild.h"
#include "app/Driver.h"
#include "app/GameSession.h"

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

std::string Binary() {
    const char* other = std::getenv("SCHOOLDAY_BENCH_BINARY");
    return other && *other ? other : SCHOOLDAY_BINARY;
}

// Starts the game with `args`, sends "state" and waits for the answer's
// line; the seconds from spawn to answer, or a negative number on failure.
double TimeToFirstAnswer(const std::vector<std::string>& args) {
    std::vector<std::string> all = {Binary()};
    all.insert(all.end(), args.begin(), args.end());
    const auto start = Clock::now();
    DrivenChild game(all);
    if (game.Send("state\n") && game.AwaitLines(1)) return Seconds(Clock::now() - start);
    return -1;
}

// Starts the game with `args` and waits for the log line that says its
// first frame is on screen; the seconds from spawn to that line.
double TimeToFirstFrame(const std::vector<std::string>& args) {
    std::vector<std::string> all = {Binary()};
    all.insert(all.end(), args.begin(), args.end());
    const auto start = Clock::now();
    DrivenChild game(all, true);
    if (game.AwaitErrorLine("first frame shown")) return Seconds(Clock::now() - start);
    return -1;
}

void TimeStarts(benchmark::State& state, const std::vector<std::string>& args,
                double (*timeOne)(const std::vector<std::string>&) = TimeToFirstAnswer) {
    for (auto _ : state) {
        const double seconds = timeOne(args);
        if (seconds < 0) {
            state.SkipWithError(("could not start " + Binary()).c_str());
            return;
        }
        state.SetIterationTime(seconds);
    }
}

void BM_HeadlessStartToFirstState(benchmark::State& state) {
    TimeStarts(state, {"--headless", "--drive", "--memory-store", "--seed", "1"});
}

// The window logs "window: first frame shown" once the splash is on screen.
void BM_WindowStartToFirstFrame(benchmark::State& state) {
    if (!std::getenv("DISPLAY")) {
        state.SkipWithError("no display: run under xvfb-run");
        return;
    }
    TimeStarts(state, {"--drive", "--memory-store", "--seed", "1"},
               std::getenv("SCHOOLDAY_BENCH_FIRST_ANSWER") ? TimeToFirstAnswer : TimeToFirstFrame);
}

// The game as the headless start makes it: no window, a store in memory.
schoolday::app::Options HeadlessOptions() {
    schoolday::app::Options options;
    options.headless = true;
    options.memoryStore = true;
    options.seed = 1;
    return options;
}

// The headless start's steps inside the process: the session (the scene
// built, the store opened) and the first `state` answer.
void BM_HeadlessStartSteps(benchmark::State& state) {
    double session = 0, answer = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        schoolday::app::GameSession game(HeadlessOptions());
        const auto built = Clock::now();
        schoolday::app::Driver driver(game);
        benchmark::DoNotOptimize(driver.Execute("state"));
        const auto answered = Clock::now();
        session += Seconds(built - start);
        answer += Seconds(answered - built);
        state.SetIterationTime(Seconds(answered - start));
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["session_ms"] = 1e3 * session / n;
    state.counters["first_state_ms"] = 1e3 * answer / n;
}

// A window's start inside the process: the session with the splash alone
// (what comes before the first frame), then the rest of the scene in
// slices of 8 ms as the window makes it, and the longest single step.
void BM_SplashFirstSession(benchmark::State& state) {
    double splash = 0, rest = 0, longest = 0, slices = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        schoolday::app::GameSession game(HeadlessOptions(), true, nullptr,
                                         schoolday::app::GameSession::SceneStart::SplashFirst);
        const auto shown = Clock::now();
        double longestHere = 0;
        while (game.Building()) {
            auto sliceStart = Clock::now();
            game.BuildFor(0.008);
            longestHere = std::max(longestHere, Seconds(Clock::now() - sliceStart));
            ++slices;
        }
        const auto built = Clock::now();
        splash += Seconds(shown - start);
        rest += Seconds(built - shown);
        longest = std::max(longest, longestHere);
        state.SetIterationTime(Seconds(shown - start));
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["splash_ms"] = 1e3 * splash / n;
    state.counters["rest_ms"] = 1e3 * rest / n;
    state.counters["slices"] = slices / n;
    state.counters["longest_slice_ms"] = 1e3 * longest;
}

double Min(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }
double Max(const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); }

}  // namespace

// Every start is its own repetition, so min, median and max are of single starts.
BENCHMARK(BM_HeadlessStartToFirstState)->UseManualTime()->Iterations(1)->Repetitions(15)
    ->ComputeStatistics("min", Min)->ComputeStatistics("max", Max)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WindowStartToFirstFrame)->UseManualTime()->Iterations(1)->Repetitions(9)
    ->ComputeStatistics("min", Min)->ComputeStatistics("max", Max)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SplashFirstSession)->UseManualTime()->Iterations(1)->Repetitions(15)
    ->ComputeStatistics("min", Min)->ComputeStatistics("max", Max)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HeadlessStartSteps)->UseManualTime()->Iterations(1)->Repetitions(15)
    ->ComputeStatistics("min", Min)->ComputeStatistics("max", Max)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
