// Runs the real schoolday binary with the given arguments (headless or in a
// window on the test's display) and talks to it line by line over pipes,
// as a test harness or a tool would. Its standard error goes to a file the
// test can read.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace schoolday::testing {

class GameProcess {
public:
    // `unsetDisplay` starts it as if there were no display at all.
    explicit GameProcess(const std::vector<std::string>& args, bool unsetDisplay = false);
    // Another program (an installed copy, or one that starts the game).
    GameProcess(const std::string& program, const std::vector<std::string>& args, bool unsetDisplay = false);
    ~GameProcess();
    GameProcess(const GameProcess&) = delete;

    // Sends one command and reads its one-line answer.
    nlohmann::json Send(const std::string& command);
    // Sends "quit" and waits; returns the exit status.
    int Quit();
    // Closes its input and waits; returns the exit status.
    int Wait();
    std::string Stderr() const;

private:
    int pid_ = -1;
    int toChild_ = -1;
    int fromChild_ = -1;
    std::string buffered_;
    std::filesystem::path stderrFile_;
};

// The game headless, answering automation commands.
class DriveProcess : public GameProcess {
public:
    explicit DriveProcess(std::vector<std::string> extraArgs);
};

// The game in a window, answering automation commands (and drawing).
using WindowProcess = GameProcess;

}  // namespace schoolday::testing
