// What the authored content costs: reading the built-in days (which the
// game does at start), painting the pictures of one day (which it does
// when that day's level is made), painting every drawing afresh, and
// starting a headless game up to its first frame.
//
//     taskset -c 0,1 build/release/ContentBench --benchmark_repetitions=9
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include "app/GameSession.h"
#include "scene/content/ContentLoader.h"
#include "scene/content/Drawings.h"
#include "scene/content/GameContent.h"
#include "scene/content/PictureFactory.h"

namespace {

using namespace schoolday::scene;
namespace CustomModals = schoolday::CustomModals;

const std::string& BuiltInDays() {
    static const std::string text = ContentSource::BuiltIn().Read("days.json", "days").text;
    return text;
}

std::vector<CustomModals::Picture> PicturesOf(const DayContent& day) {
    std::vector<CustomModals::Picture> pictures;
    for (const auto* sheets : {&day.papers, &day.drawings})
        for (const auto& sheet : *sheets)
            for (const auto& question : sheet.paperQuestions) pictures.push_back(question.QuestionImage);
    for (const auto& round : day.questionRounds)
        for (const auto& question : round.AskTheClassQuestions)
            pictures.insert(pictures.end(), question.AnswerSpritesToChange.begin(),
                            question.AnswerSpritesToChange.end());
    if (!day.questionRounds.empty()) pictures.insert(pictures.end(), {day.correctAnswerQ1, day.correctAnswerQ2});
    return pictures;
}

void BM_ReadTheBuiltInDays(benchmark::State& state) {
    std::size_t days = 0;
    for (auto _ : state) {
        const LoadedContent content = ParseDays(BuiltInDays(), "data/days.json", ContentLimits{kSeatedPupils});
        days = content.days.size();
        benchmark::DoNotOptimize(content.days.data());
    }
    state.counters["days"] = static_cast<double>(days);
    state.counters["per_day_us"] =
        benchmark::Counter(static_cast<double>(days) * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ReadTheBuiltInDays)->Unit(benchmark::kMicrosecond);

// Each day's pictures, painted afresh (nothing else holds them), as a
// day's level does when it is made.
void BM_PaintADaysPictures(benchmark::State& state) {
    const LoadedContent content = ParseDays(BuiltInDays(), "data/days.json", ContentLimits{kSeatedPupils});
    std::size_t pictures = 0;
    for (auto _ : state) {
        for (const DayContent& day : content.days) {
            std::vector<CustomModals::Picture> painted;
            for (const auto& picture : PicturesOf(day)) painted.push_back(PaintPicture(picture));
            pictures += painted.size();
            benchmark::DoNotOptimize(painted.data());
        }
    }
    state.counters["per_day_us"] =
        benchmark::Counter(static_cast<double>(content.days.size()) * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["pictures_per_day"] =
        static_cast<double>(pictures) / static_cast<double>(content.days.size() * state.iterations());
}
BENCHMARK(BM_PaintADaysPictures)->Unit(benchmark::kMillisecond);

void BM_PaintEveryDrawing(benchmark::State& state) {
    for (auto _ : state)
        for (std::string_view name : DrawingNames()) {
            std::string error;
            benchmark::DoNotOptimize(MakePicture({{"drawing", std::string(name)}}, error));
        }
    state.counters["per_drawing_us"] =
        benchmark::Counter(static_cast<double>(DrawingNames().size()) * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PaintEveryDrawing)->Unit(benchmark::kMillisecond);

// The game headless with a memory store: the content read, the scene
// built and the first frame played.
void BM_StartTheGame(benchmark::State& state) {
    schoolday::app::Options options;
    options.headless = true;
    options.memoryStore = true;
    options.seed = 1;
    for (auto _ : state) {
        schoolday::app::GameSession session(options, false);
        session.Step();
    }
}
BENCHMARK(BM_StartTheGame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
