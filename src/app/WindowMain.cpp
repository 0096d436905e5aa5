#include "app/WindowMain.h"

#include <atomic>
#include <csignal>
#include <iostream>

#include <nlohmann/json.hpp>

#include "app/Driver.h"
#include "app/WindowApp.h"
#include "app/WindowCommands.h"
#include "audio/OpenAlAudioDevice.h"
#include "platform/audio/SpeakersOnRequest.h"

namespace schoolday::app {

namespace {
std::atomic<bool> gInterrupted{false};
void Interrupt(int) { gInterrupted = true; }

// Start-up timing (StartBench) waits for this line.
constexpr const char* kFirstFrameShown = "window: first frame shown";

// Opening the sound output takes milliseconds the first frame need not
// wait for: the game plays silently on SpeakersOnRequest until then.
void OpenSpeakers(platform::SpeakersOnRequest& speakers, platform::Log& log) {
    std::string note;
    if (!speakers.Open(note)) log.Warning(note);
}

// As the headless drive does, with the picture brought up to date after
// every command so the window always shows where the game is.
void Drive(WindowApp& app, platform::SpeakersOnRequest& speakers, std::istream& in, std::ostream& out) {
    Driver driver(app.Session());
    RegisterWindowCommands(driver, app);
    // The splash is shown as soon as it exists; the sound output and the
    // rest of the scene are made before the first command is read.
    app.Present();
    app.Session().Runtime().Logger().Info(kFirstFrameShown);
    OpenSpeakers(speakers, app.Session().Runtime().Logger());
    app.Session().FinishBuilding();
    driver.Run(in, out, [&app] {
        app.GetWindow().PollEvents();
        // The drive plays focus changes itself ("focus lost"): the window
        // system's own would pause the game at moments no script chose.
        (void)app.GetWindow().TakeFocusLoss();
        app.Present();
    });
}
}  // namespace

int RunWindowed(const Options& options, std::istream& commands, std::ostream& answers) {
    std::string error;
    const std::unique_ptr<Window> window = Window::Open(Window::kDefaultSize, error);
    if (!window) {
        std::cerr << "schoolday: " << error << "\n";
        return 1;
    }
    const std::unique_ptr<render::Renderer> renderer = render::Renderer::Create(error, Window::kMultisamples);
    if (!renderer) {
        std::cerr << "schoolday: the renderer could not start: " << error << "; run with --headless instead\n";
        return 1;
    }
    auto speakers = std::make_unique<platform::SpeakersOnRequest>(
        [](std::string& why) -> std::unique_ptr<platform::AudioDevice> { return audio::OpenAlAudioDevice::Open(why); });
    platform::SpeakersOnRequest& laterSpeakers = *speakers;
    GameSession session(options, true, std::move(speakers), GameSession::SceneStart::SplashFirst);
    platform::Log& log = session.Runtime().Logger();
    log.Info("window: " + renderer->DriverName() + " through " + window->ContextApiName() + "; " +
             renderer->SamplesNote());

    WindowApp app(*window, *renderer, session);
    if (options.drive) {
        Drive(app, laterSpeakers, commands, answers);
        return 0;
    }
    // Ctrl-C or a polite kill ends the game as closing the window does, saving first.
    std::signal(SIGINT, Interrupt);
    std::signal(SIGTERM, Interrupt);
    if (!app.Frame(Window::Now())) return 0;
    log.Info(kFirstFrameShown);
    OpenSpeakers(laterSpeakers, log);
    while (!gInterrupted && app.Frame(Window::Now())) {
    }
    return 0;
}

}  // namespace schoolday::app
