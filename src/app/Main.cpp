// schoolday: the game. Without --headless it opens a window; with --headless
// it runs without one, and with --drive it is played through automation
// commands on standard input (docs/automation.md).
#include <atomic>
#include <chrono>
#include <csignal>
#include <iostream>
#include <thread>

#include "app/ContentCheck.h"
#include "app/Driver.h"
#include "app/GameIdentity.h"
#include "app/GameSession.h"
#include "app/Options.h"
#ifdef SCHOOLDAY_WITH_WINDOW
#include "app/WindowMain.h"
#endif

namespace {
std::atomic<bool> gStop{false};
void RequestStop(int) { gStop = true; }

// Plays in real time until interrupted.
int RunHeadless(schoolday::app::GameSession& session) {
    std::signal(SIGINT, RequestStop);
    std::signal(SIGTERM, RequestStop);
    auto next = std::chrono::steady_clock::now();
    const auto step = std::chrono::duration<double>(schoolday::app::GameSession::kFixedStep);
    while (!gStop) {
        session.Step();
        next += std::chrono::duration_cast<std::chrono::steady_clock::duration>(step);
        std::this_thread::sleep_until(next);
    }
    return 0;
}
}  // namespace

int main(int argc, char** argv) {
    using namespace schoolday::app;
    Options options;
    std::string error;
    if (!ParseOptions(argc, argv, options, error)) {
        std::cerr << "schoolday: " << error << "\n" << UsageText();
        return 2;
    }
    if (options.help) {
        std::cout << UsageText();
        return 0;
    }
    if (options.version) {
        std::cout << "schoolday " << GameIdentity().version << "\n";
        return 0;
    }
    if (options.checkContent) return RunContentCheck(options, std::cout);
    if (!options.headless) {
#ifdef SCHOOLDAY_WITH_WINDOW
        return RunWindowed(options, std::cin, std::cout);
#else
        std::cerr << "schoolday: this build has no window (GLFW, GL ES or OpenAL were missing when it was built); "
                     "run it with --headless (add --drive to play it through automation commands)\n";
        return 1;
#endif
    }
    GameSession session(options);
    if (options.drive) {
        // Standard output carries only the JSON answers.
        Driver driver(session);
        driver.Run(std::cin, std::cout);
        return 0;
    }
    return RunHeadless(session);
}
