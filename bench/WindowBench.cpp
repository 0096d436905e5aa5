// Frame time of the windowed game, and its start-up. Needs a display:
//
//     xvfb-run -a -s "-screen 0 1280x720x24" build/release/WindowBench
//
// Each frame benchmark plays 600 frames at 1280x720 in one place of the game
// and reports the median and 99th percentile frame (update, draw and swap),
// the share of the frame spent outside drawing (the game's update), the
// draw calls of the last frame and its overdraw (fragments per pixel).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/Driver.h"
#include "app/GameSession.h"
#include "app/Window.h"
#include "app/WindowApp.h"
#include "audio/SpeakerChoice.h"
#include "render/Renderer.h"

namespace {

using Clock = std::chrono::steady_clock;
using schoolday::app::Driver;
using schoolday::app::GameSession;
using schoolday::app::Options;
using schoolday::app::Window;
using schoolday::app::WindowApp;

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

Options BenchOptions() {
    Options options;
    options.memoryStore = true;
    options.seed = 1;
    return options;
}

struct Game {
    std::unique_ptr<Window> window;
    std::unique_ptr<schoolday::render::Renderer> renderer;
    std::unique_ptr<GameSession> session;
    std::unique_ptr<WindowApp> app;

    ~Game() { Close(); }
    // The GL objects go before the window that holds their context.
    void Close() {
        app.reset();
        session.reset();
        renderer.reset();
        window.reset();
    }

    bool Open(benchmark::State& state) {
        std::string error;
        window = Window::Open(Window::kDefaultSize, error);
        if (window) renderer = schoolday::render::Renderer::Create(error);
        if (!window || !renderer) {
            state.SkipWithError(error.c_str());
            return false;
        }
        session = std::make_unique<GameSession>(BenchOptions(), false);
        app = std::make_unique<WindowApp>(*window, *renderer, *session);
        return true;
    }
};

// Into a day's first task: the classroom (day 0) or the hallway (day 2).
bool EnterDay(Game& game, int day, benchmark::State& state) {
    game.session->Runtime().Store().SetInt("FirstTimeEntry", 1);
    game.session->Runtime().Store().SetInt("CurrentLevel", day);
    Driver driver(*game.session);
    for (const char* command : {"waitfor MainMenu 3.5", "click MainMenu/PlayBtn", "click ClassSelectionScreen/TakeJobBtn",
                                "frames 2", "click GamePlayScreen/TapToStartBtn", "wait 1"}) {
        const auto answer = driver.Execute(command);
        if (!answer.value("ok", false)) {
            state.SkipWithError((std::string(command) + ": " + answer.dump()).c_str());
            return false;
        }
    }
    return true;
}

void ReportFrames(benchmark::State& state, std::vector<double>& frames, double updateSeconds) {
    if (frames.empty()) return;
    double total = 0;
    for (double f : frames) total += f;
    std::sort(frames.begin(), frames.end());
    state.counters["median_ms"] = frames[frames.size() / 2] * 1e3;
    state.counters["p99_ms"] = frames[std::min(frames.size() - 1, frames.size() * 99 / 100)] * 1e3;
    state.counters["outside_drawing_%"] = 100.0 * updateSeconds / total;
}

void FramesAt(benchmark::State& state, int day) {
    Game game;
    if (!game.Open(state) || !EnterDay(game, day, state)) return;
    std::vector<double> frames;
    double updating = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        game.app->FeedInput();
        game.session->Step();
        const auto updated = Clock::now();
        game.app->Present();
        const auto end = Clock::now();
        updating += Seconds(updated - start);
        frames.push_back(Seconds(end - start));
        state.SetIterationTime(Seconds(end - start));
    }
    state.counters["meshes"] = static_cast<double>(game.renderer->LastFrame().meshes);
    state.counters["vertices"] = static_cast<double>(game.renderer->LastFrame().vertices);
    state.counters["draw_calls"] = static_cast<double>(game.renderer->LastFrame().drawCalls);
    state.counters["overdraw"] = game.renderer->MeasureOverdraw(game.session->Runtime(), game.window->FramebufferSize());
    ReportFrames(state, frames, updating);
}

void BM_ClassroomFrame(benchmark::State& state) { FramesAt(state, 0); }
void BM_HallwayFrame(benchmark::State& state) { FramesAt(state, 2); }

// Window, GL context, renderer (shaders, meshes, the font baked), scene,
// and the first frame of the splash on screen.
void BM_StartUpToFirstSplashFrame(benchmark::State& state) {
    double window = 0, renderer = 0, scene = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        Game game;
        std::string error;
        game.window = Window::Open(Window::kDefaultSize, error);
        if (!game.window) {
            state.SkipWithError(error.c_str());
            return;
        }
        const auto opened = Clock::now();
        game.renderer = schoolday::render::Renderer::Create(error);
        const auto drawing = Clock::now();
        std::string note;
        game.session = std::make_unique<GameSession>(BenchOptions(), false, schoolday::audio::ChooseSpeakers(note));
        const auto built = Clock::now();
        game.app = std::make_unique<WindowApp>(*game.window, *game.renderer, *game.session);
        game.app->Frame(Window::Now());
        const auto shown = Clock::now();
        window += Seconds(opened - start);
        renderer += Seconds(drawing - opened);
        scene += Seconds(built - drawing);
        state.SetIterationTime(Seconds(shown - start));
        state.PauseTiming();
        game.Close();
        state.ResumeTiming();
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["window_ms"] = 1e3 * window / n;
    state.counters["renderer_ms"] = 1e3 * renderer / n;
    state.counters["scene_and_audio_ms"] = 1e3 * scene / n;
}

}  // namespace

BENCHMARK(BM_StartUpToFirstSplashFrame)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ClassroomFrame)->UseManualTime()->Iterations(600)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HallwayFrame)->UseManualTime()->Iterations(600)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
