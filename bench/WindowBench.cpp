// Frame time of the windowed game, and its start-up. Needs a display:
//
//     xvfb-run -a -s "-screen 0 1280x720x24" build/release/WindowBench
//
// Each frame benchmark plays 600 frames at 1280x720 in one place of the game
// and reports the median and 99th percentile frame (update, draw and swap),
// the share of the frame spent outside drawing (the game's update), the
// draw calls of the last frame and its overdraw (fragments per pixel).
//
// BM_PeakMemoryOverBareContext sets the windowed game's peak resident
// memory over a classroom day beside that of a bare process: the same
// window the game asks for (multisampled, with depth and stencil) and one
// triangle drawn with one small shader, the least any GL ES 2 program does.
// So the figure the game adds has the driver's own cost taken away: a
// software GL's shader compiler and code generator weigh about 7 MB as soon
// as the first shader is compiled, whatever the program. The figure over a
// process that only clears its window is reported beside it.
// SCHOOLDAY_BENCH_BINARY names another schoolday to measure (an older build).
//
// BM_EmptyFrame* is the floor under every frame benchmark: the game's
// window cleared and shown with nothing drawn, with and without its
// multisampling (the cost of clearing and resolving the samples alone).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "DrivenChild.h"
#include "app/Driver.h"
#include "app/GameSession.h"
#include "app/Window.h"
#include "app/WindowApp.h"
#include "audio/SpeakerChoice.h"
#include "render/Gl.h"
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

    bool Open(benchmark::State& state, int samples = Window::kMultisamples) {
        std::string error;
        window = Window::Open(Window::kDefaultSize, error, samples);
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

// Into a day's first task in class `classIndex`'s rooms: the classroom
// (day 0) or the hallway (day 2).
bool EnterDay(Game& game, int day, benchmark::State& state, int classIndex = 0) {
    auto& store = game.session->Runtime().Store();
    store.SetInt("FirstTimeEntry", 1);
    store.SetInt("CurrentLevel", day);
    store.SetInt("UnlockedCharacter" + std::to_string(classIndex), 1);
    std::vector<std::string> commands = {"waitfor MainMenu 3.5", "click MainMenu/PlayBtn"};
    for (int k = 0; k < classIndex; ++k) commands.push_back("click ClassSelectionScreen/RightBtn");
    for (const char* command : {"click ClassSelectionScreen/TakeJobBtn", "frames 2", "click GamePlayScreen/TapToStartBtn",
                                "wait 1"})
        commands.push_back(command);
    Driver driver(*game.session);
    for (const std::string& command : commands) {
        const auto answer = driver.Execute(command);
        if (!answer.value("ok", false)) {
            state.SkipWithError((command + ": " + answer.dump()).c_str());
            return false;
        }
    }
    return true;
}

// Sorts the caller's frames in place, so their playing order is lost. With 600 frames the median
// is index 300, the upper of the two middle ones, and the 99th percentile is index 594, which
// leaves five frames above it.
void ReportFrames(benchmark::State& state, std::vector<double>& frames, double updateSeconds) {
    // Without frames there is nothing to index and the share would divide by zero.
    if (frames.empty()) return;
    double total = 0;
    for (double f : frames) total += f;
    std::sort(frames.begin(), frames.end());
    state.counters["median_ms"] = frames[frames.size() / 2] * 1e3;
    state.counters["p99_ms"] = frames[std::min(frames.size() - 1, frames.size() * 99 / 100)] * 1e3;
    // A share of the summed time, not a mean of each frame's share: 2 s of updates in 10 s of
    // frames gives 20.
    state.counters["outside_drawing_%"] = 100.0 * updateSeconds / total;
}

void FramesAt(benchmark::State& state, int day, int classIndex = 0, int samples = Window::kMultisamples) {
    Game game;
    if (!game.Open(state, samples) || !EnterDay(game, day, state, classIndex)) return;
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
    state.counters["samples"] = static_cast<double>(game.renderer->Samples());
    state.counters["overdraw"] = game.renderer->MeasureOverdraw(game.session->Runtime(), game.window->FramebufferSize());
    ReportFrames(state, frames, updating);
}

void BM_ClassroomFrame(benchmark::State& state) { FramesAt(state, 0); }
void BM_HallwayFrame(benchmark::State& state) { FramesAt(state, 2); }
// The other classes' rooms: the high school, the college's seminar room
// and the university's lecture hall, and their hallways.
void BM_HighSchoolClassroomFrame(benchmark::State& state) { FramesAt(state, 0, 1); }
void BM_CollegeClassroomFrame(benchmark::State& state) { FramesAt(state, 0, 2); }
void BM_UniversityClassroomFrame(benchmark::State& state) { FramesAt(state, 0, 3); }
void BM_HighSchoolHallwayFrame(benchmark::State& state) { FramesAt(state, 2, 1); }
void BM_CollegeHallwayFrame(benchmark::State& state) { FramesAt(state, 2, 2); }
void BM_UniversityHallwayFrame(benchmark::State& state) { FramesAt(state, 2, 3); }
// What the smooth edges cost: the classroom on a window without multisampling.
void BM_ClassroomFrameWithoutMultisampling(benchmark::State& state) { FramesAt(state, 0, 0, 0); }

// Window, GL context, renderer (shaders, meshes, the font baked), scene,
// and the first frame of the splash on screen.
void BM_StartUpToFirstSplashFrame(benchmark::State& state) {
    // Builds the game step by step instead of through Game::Open, so that a clock reading fits
    // between the steps. Each step ends where the next begins, and no time falls between them.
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
        // The speakers are chosen within this step, so opening the sound counts towards the
        // scene's time.
        game.session = std::make_unique<GameSession>(BenchOptions(), false, schoolday::audio::ChooseSpeakers(note));
        const auto built = Clock::now();
        game.app = std::make_unique<WindowApp>(*game.window, *game.renderer, *game.session);
        game.app->Frame(Window::Now());
        const auto shown = Clock::now();
        window += Seconds(opened - start);
        renderer += Seconds(drawing - opened);
        scene += Seconds(built - drawing);
        // The total also holds making the app and showing the first frame, which have no counter
        // of their own: a 400 ms start with steps of 150, 100 and 120 ms leaves 30 ms for them.
        state.SetIterationTime(Seconds(shown - start));
        // Closing is no part of starting up. The manual time is already set, and the pause keeps
        // the teardown out of the library's own timers too; the destructor then finds nothing left
        // to close.
        state.PauseTiming();
        game.Close();
        state.ResumeTiming();
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["window_ms"] = 1e3 * window / n;
    state.counters["renderer_ms"] = 1e3 * renderer / n;
    state.counters["scene_and_audio_ms"] = 1e3 * scene / n;
}

// The peak resident memory of a process, in MB (VmHWM), or -1.
double PeakMegabytes(const std::string& statusFile) {
    std::ifstream in(statusFile);
    for (std::string line; std::getline(in, line);)
        if (line.rfind("VmHWM:", 0) == 0) return std::strtod(line.c_str() + 6, nullptr) / 1024.0;
    return -1;
}

// Runs `program args`, sends `commands` a line each, waits for as many
// answer lines, then reads the process's peak memory before it quits.
double PeakOfRun(const std::vector<std::string>& argv, const std::vector<std::string>& commands) {
    DrivenChild game(argv);
    std::string script;
    for (const std::string& c : commands) script += c + "\n";
    if (!game.Send(script) || !game.AwaitLines(commands.size())) return -1;
    return PeakMegabytes("/proc/" + std::to_string(game.Pid()) + "/status");
}

// The bare context's own process (this binary run again, see main): a
// window, its context and a few frames, then one line. Set to "draw", each
// frame draws a triangle with one small shader program; to anything else,
// the frames are only cleared.
constexpr const char* kBareContextVariable = "SCHOOLDAY_BENCH_BARE_CONTEXT";

GLuint BareProgram() {
    const char* vertexSource = "attribute vec2 aPosition; void main() { gl_Position = vec4(aPosition, 0.0, 1.0); }";
    const char* fragmentSource = "precision mediump float; void main() { gl_FragColor = vec4(1.0); }";
    const GLuint program = glCreateProgram();
    for (const auto& [kind, source] : {std::pair{GL_VERTEX_SHADER, vertexSource}, std::pair{GL_FRAGMENT_SHADER, fragmentSource}}) {
        const GLuint shader = glCreateShader(kind);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
        glDeleteShader(shader);
    }
    glBindAttribLocation(program, 0, "aPosition");
    glLinkProgram(program);
    return program;
}

int RunBareContext(bool draw) {
    std::string error;
    std::unique_ptr<Window> window = Window::Open(Window::kDefaultSize, error);
    if (!window) return 1;
    const GLuint program = draw ? BareProgram() : 0;
    static constexpr float kTriangle[] = {-0.5f, -0.5f, 0.5f, -0.5f, 0.0f, 0.5f};
    for (int frame = 0; frame < 30; ++frame) {
        glClearColor(0.2f, 0.3f, 0.4f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        if (program) {
            glUseProgram(program);
            glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, kTriangle);
            glEnableVertexAttribArray(0);
            glDrawArrays(GL_TRIANGLES, 0, 3);
        }
        window->SwapBuffers();
        window->PollEvents();
    }
    std::cout << "ready" << std::endl;
    // Waits for the parent to read its memory, then for "quit".
    std::string line;
    std::getline(std::cin, line);
    return 0;
}

std::string SelfPath() {
    char path[4096];
    const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    return n > 0 ? std::string(path, static_cast<std::size_t>(n)) : std::string();
}

void BM_PeakMemoryOverBareContext(benchmark::State& state) {
    if (!std::getenv("DISPLAY")) {
        state.SkipWithError("no display: run under xvfb-run");
        return;
    }
    double bare = 0, clearOnly = 0, game = 0;
    for (auto _ : state) {
        setenv(kBareContextVariable, "draw", 1);
        const double b = PeakOfRun({SelfPath()}, {"ready"});
        setenv(kBareContextVariable, "clear", 1);
        const double c = PeakOfRun({SelfPath()}, {"ready"});
        unsetenv(kBareContextVariable);
        // A classroom day: the menus, the class, and half a minute of its tasks.
        const char* other = std::getenv("SCHOOLDAY_BENCH_BINARY");
        const double g = PeakOfRun({other && *other ? other : SCHOOLDAY_BINARY, "--drive", "--memory-store", "--seed", "1"},
                                   {"waitfor AgeSelectionScreen 4", "click AgeSelectionScreen/ConfirmBtn",
                                    "click MainMenu/PlayBtn", "click ClassSelectionScreen/TakeJobBtn",
                                    "click GamePlayScreen/TapToStartBtn", "frames 1800"});
        if (b < 0 || c < 0 || g < 0) {
            state.SkipWithError("could not read a process's peak memory");
            return;
        }
        bare += b;
        clearOnly += c;
        game += g;
        state.SetIterationTime(1.0);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["bare_context_mb"] = bare / n;
    state.counters["game_mb"] = game / n;
    state.counters["over_bare_mb"] = (game - bare) / n;
    state.counters["clear_only_context_mb"] = clearOnly / n;
    state.counters["over_clear_only_mb"] = (game - clearOnly) / n;
}

void EmptyFrames(benchmark::State& state, int samples) {
    std::string error;
    const std::unique_ptr<Window> window = Window::Open(Window::kDefaultSize, error, samples);
    if (!window) {
        state.SkipWithError(error.c_str());
        return;
    }
    const glm::ivec2 size = window->FramebufferSize();
    std::vector<double> frames;
    for (auto _ : state) {
        const auto start = Clock::now();
        glViewport(0, 0, size.x, size.y);
        glClearColor(0.62f, 0.80f, 0.93f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        window->SwapBuffers();
        window->PollEvents();
        frames.push_back(Seconds(Clock::now() - start));
        state.SetIterationTime(frames.back());
    }
    GLint granted = 0;
    glGetIntegerv(GL_SAMPLES, &granted);
    state.counters["samples"] = granted;
    ReportFrames(state, frames, 0.0);
}

void BM_EmptyFrame(benchmark::State& state) { EmptyFrames(state, Window::kMultisamples); }
void BM_EmptyFrameWithoutMultisampling(benchmark::State& state) { EmptyFrames(state, 0); }

}  // namespace

BENCHMARK(BM_StartUpToFirstSplashFrame)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ClassroomFrame)->UseManualTime()->Iterations(600)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HallwayFrame)->UseManualTime()->Iterations(600)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ClassroomFrameWithoutMultisampling)->UseManualTime()->Iterations(600)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HighSchoolClassroomFrame)->UseManualTime()->Iterations(600)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CollegeClassroomFrame)->UseManualTime()->Iterations(600)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UniversityClassroomFrame)->UseManualTime()->Iterations(600)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HighSchoolHallwayFrame)->UseManualTime()->Iterations(600)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CollegeHallwayFrame)->UseManualTime()->Iterations(600)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UniversityHallwayFrame)->UseManualTime()->Iterations(600)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EmptyFrame)->UseManualTime()->Iterations(600)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EmptyFrameWithoutMultisampling)->UseManualTime()->Iterations(600)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PeakMemoryOverBareContext)->UseManualTime()->Iterations(1)->Repetitions(3)->ReportAggregatesOnly(false);

int main(int argc, char** argv) {
    if (const char* bare = std::getenv(kBareContextVariable)) return RunBareContext(std::string(bare) == "draw");
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
