// How soon the game answers after it is started, as a player or a harness
// sees it: the whole process, from exec to its first answer.
//
//     build/release/StartBench                        # headless: exec to the first `state` answer
//     xvfb-run -a -s "-screen 0 1280x720x24" taskset -c 0,1 build/release/StartBench
//                                                     # and, with a display, exec to the first frame drawn
//
// SCHOOLDAY_BENCH_BINARY names another schoolday to time (an older build,
// an installed copy), so two builds compare in one run. Each start-up
// reports its steps' shares, measured in this process, beside the whole:
// for the headless game the session (the scene built) and the first
// `state` answer; the rest is the process itself (exec, libraries, exit
// not counted).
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

void TimeStarts(benchmark::State& state, const std::vector<std::string>& args) {
    for (auto _ : state) {
        const double seconds = TimeToFirstAnswer(args);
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

// The window's drive shows its first frame before it reads a command.
void BM_WindowStartToFirstFrame(benchmark::State& state) {
    if (!std::getenv("DISPLAY")) {
        state.SkipWithError("no display: run under xvfb-run");
        return;
    }
    TimeStarts(state, {"--drive", "--memory-store", "--seed", "1"});
}

// The headless start's steps inside the process: the session (the scene
// built, the store opened) and the first `state` answer.
void BM_HeadlessStartSteps(benchmark::State& state) {
    double session = 0, answer = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        schoolday::app::Options options;
        options.headless = true;
        options.memoryStore = true;
        options.seed = 1;
        schoolday::app::GameSession game(options);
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

double Min(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }
double Max(const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); }

}  // namespace

// Every start is its own repetition, so min, median and max are of single starts.
BENCHMARK(BM_HeadlessStartToFirstState)->UseManualTime()->Iterations(1)->Repetitions(15)
    ->ComputeStatistics("min", Min)->ComputeStatistics("max", Max)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WindowStartToFirstFrame)->UseManualTime()->Iterations(1)->Repetitions(9)
    ->ComputeStatistics("min", Min)->ComputeStatistics("max", Max)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HeadlessStartSteps)->UseManualTime()->Iterations(1)->Repetitions(15)
    ->ComputeStatistics("min", Min)->ComputeStatistics("max", Max)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
