// How long the automation's `find` takes on patterns of many "**" levels,
// which once took time in the square of their count: one match against a
// deep path, and the whole command over the game's scene. Both should grow
// in step with the pattern (the fitted complexity is printed).
//
//     taskset -c 0,1 build/werror/FindBench
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "app/Driver.h"
#include "app/GameSession.h"
#include "platform/automation/PathPattern.h"

namespace {

// "**/" repeated, then a name no object has, so every level is tried.
std::string RepeatedLevels(int count) {
    std::string pattern;
    for (int i = 0; i < count; ++i) pattern += "**/";
    return pattern + "NoSuchName";
}

void BM_MatchRepeatedLevels(benchmark::State& state) {
    const std::string pattern = RepeatedLevels(static_cast<int>(state.range(0)));
    const std::string path = "GamePlayScreen/PauseMenu/HomeConfirm/Panel/ConfirmHomeBtn/Label";
    for (auto _ : state) benchmark::DoNotOptimize(platform::MatchesPathPattern(pattern, path));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_MatchRepeatedLevels)->ArgName("levels")->Arg(100)->Arg(200)->Arg(300)->Arg(336)->Complexity();

// The longest line the interface takes is 1024 bytes: 336 levels and the command.
void BM_FindInTheScene(benchmark::State& state) {
    schoolday::app::Options options;
    options.headless = true;
    options.memoryStore = true;
    options.seed = 1;
    schoolday::app::GameSession session(options, false);
    schoolday::app::Driver driver(session);
    driver.Execute("frames 1");
    const std::string command = "find " + RepeatedLevels(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(driver.Execute(command));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_FindInTheScene)
    ->ArgName("levels")
    ->Arg(100)
    ->Arg(200)
    ->Arg(300)
    ->Arg(336)
    ->Complexity()
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
