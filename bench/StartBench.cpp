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

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/Driver.h"
#include "app/GameSession.h"

extern char** environ;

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
    int in[2], out[2];
    if (pipe(in) != 0 || pipe(out) != 0) return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addclose(&actions, in[1]);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    std::string program = Binary();
    std::vector<std::string> all = {program};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);

    const auto start = Clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(in[0]);
    close(out[1]);
    double seconds = -1;
    if (spawned == 0) {
        const char command[] = "state\n";
        if (write(in[1], command, sizeof command - 1) == static_cast<ssize_t>(sizeof command - 1)) {
            char chunk[65536];
            ssize_t n = 0;
            while ((n = read(out[0], chunk, sizeof chunk)) > 0)
                if (std::find(chunk, chunk + n, '\n') != chunk + n) {
                    seconds = Seconds(Clock::now() - start);
                    break;
                }
        }
        const char quit[] = "quit\n";
        (void)!write(in[1], quit, sizeof quit - 1);
    }
    close(in[1]);
    close(out[0]);
    if (spawned == 0) waitpid(pid, nullptr, 0);
    return seconds;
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
