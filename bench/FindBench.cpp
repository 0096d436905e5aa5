// How long the automation's `find` takes on patterns of many "**" levels,
// which once took time in the square of their count: one match against a
// deep path, and the whole command over the game's scene. Both should grow
// in step with the pattern (the fitted complexity is printed). Then everyday
// patterns over the scene, the walk `find` uses against the plain one.
//
//     taskset -c 0,1 build/werror/FindBench
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/Driver.h"
#include "app/GameSession.h"
#include "platform/automation/ObjectAddress.h"
#include "platform/automation/PathPattern.h"

namespace {

// "**/" repeated, then a name no object has, so every level is tried. A run
// of "**" is one "**", so this is kept short; "*/**/" alternating cannot be,
// and shows the cost of a pattern that really is long.
std::string RepeatedLevels(int count) {
    std::string pattern;
    for (int i = 0; i < count; ++i) pattern += "**/";
    return pattern + "NoSuchName";
}
std::string AlternatingLevels(int count) {
    std::string pattern;
    for (int i = 0; i < count; ++i) pattern += i % 2 == 0 ? "*/" : "**/";
    return pattern + "NoSuchName";
}

// The headless game a frame in, its scene built, with automation to drive it.
schoolday::app::Options HeadlessOptions() {
    schoolday::app::Options options;
    options.headless = true;
    options.memoryStore = true;
    options.seed = 1;
    return options;
}
struct GameOneFrameIn {
    schoolday::app::GameSession session{HeadlessOptions(), false};
    schoolday::app::Driver driver{session};
    GameOneFrameIn() { driver.Execute("frames 1"); }
};

template <std::string (*Pattern)(int)>
void BM_Match(benchmark::State& state) {
    const std::string pattern = Pattern(static_cast<int>(state.range(0)));
    const std::string path = "GamePlayScreen/PauseMenu/HomeConfirm/Panel/ConfirmHomeBtn/Label";
    for (auto _ : state) benchmark::DoNotOptimize(platform::MatchesPathPattern(pattern, path));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_Match<RepeatedLevels>)->ArgName("levels")->Arg(100)->Arg(200)->Arg(300)->Arg(336)->Complexity();
BENCHMARK(BM_Match<AlternatingLevels>)->ArgName("levels")->Arg(100)->Arg(200)->Arg(300)->Arg(400)->Complexity();

// The longest line the interface takes is 1024 bytes: 336 "**/" levels and
// the command, or 400 alternating ones.
template <std::string (*Pattern)(int)>
void BM_Find(benchmark::State& state) {
    GameOneFrameIn game;
    const std::string command = "find " + Pattern(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(game.driver.Execute(command));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_Find<RepeatedLevels>)
    ->ArgName("levels")->Arg(100)->Arg(200)->Arg(300)->Arg(336)->Complexity()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Find<AlternatingLevels>)
    ->ArgName("levels")->Arg(100)->Arg(200)->Arg(300)->Arg(400)->Complexity()->Unit(benchmark::kMillisecond);

// Everyday patterns over the whole scene, matched the way `find` does it
// (on the way down, skipping subtrees that cannot match) and the plain way
// (every object's address built, then matched), which `find` used to do.
const char* const kEverydayPatterns[] = {"MainMenu/PlayBtn", "**/HomeBtn", "GamePlayScreen/**", "**"};

template <bool kOnTheWayDown>
void BM_Collect(benchmark::State& state) {
    GameOneFrameIn game;
    const platform::World& world = game.session.Runtime().Scene();
    const platform::PathPattern pattern(kEverydayPatterns[state.range(0)]);
    state.SetLabel(kEverydayPatterns[state.range(0)]);
    std::vector<platform::AddressedObject> objects, matches;
    for (auto _ : state) {
        matches.clear();
        if constexpr (kOnTheWayDown) {
            platform::CollectMatchingSceneAddresses(world, pattern, false, matches);
        } else {
            objects.clear();
            platform::CollectSceneAddresses(world, objects);
            for (auto& each : objects)
                if (pattern.Matches(each.address)) matches.push_back(std::move(each));
        }
        benchmark::DoNotOptimize(matches.data());
    }
}
BENCHMARK(BM_Collect<true>)->ArgName("pattern")->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Collect<false>)->ArgName("pattern")->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
