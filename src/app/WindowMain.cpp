#include "app/WindowMain.h"

#include <atomic>
#include <csignal>
#include <iostream>

#include <nlohmann/json.hpp>

#include "app/Driver.h"
#include "app/WindowApp.h"
#include "app/WindowCommands.h"
#include "audio/SpeakerChoice.h"

namespace schoolday::app {

namespace {
std::atomic<bool> gInterrupted{false};
void Interrupt(int) { gInterrupted = true; }

// As the headless drive does, with the picture brought up to date after
// every command so the window always shows where the game is.
void Drive(WindowApp& app, std::istream& in, std::ostream& out) {
    Driver driver(app.Session());
    RegisterWindowCommands(driver, app);
    app.Present();
    for (std::string line; !driver.QuitRequested() && std::getline(in, line);) {
        if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
        out << driver.Answer(line) << '\n' << std::flush;
        app.GetWindow().PollEvents();
        // The drive plays focus changes itself ("focus lost"): the window
        // system's own would pause the game at moments no script chose.
        (void)app.GetWindow().TakeFocusLoss();
        app.Present();
    }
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
    std::string audioNote;
    GameSession session(options, true, audio::ChooseSpeakers(audioNote));
    platform::Log& log = session.Runtime().Logger();
    log.Info("window: " + renderer->DriverName() + " through " + window->ContextApiName() + "; " +
             renderer->SamplesNote());
    if (!audioNote.empty()) log.Warning(audioNote);

    WindowApp app(*window, *renderer, session);
    if (options.drive) {
        Drive(app, commands, answers);
        return 0;
    }
    // Ctrl-C or a polite kill ends the game as closing the window does, saving first.
    std::signal(SIGINT, Interrupt);
    std::signal(SIGTERM, Interrupt);
    while (!gInterrupted && app.Frame(Window::Now())) {
    }
    return 0;
}

}  // namespace schoolday::app
