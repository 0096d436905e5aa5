// Runs the real schoolday binary in a window (on the test's display) with
// --drive and talks to it line by line over pipes. Its standard error goes
// to a file the test can read.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace schoolday::testing {

class WindowProcess {
public:
    // `unsetDisplay` starts it as if there were no display at all.
    explicit WindowProcess(const std::vector<std::string>& args, bool unsetDisplay = false);
    ~WindowProcess();
    WindowProcess(const WindowProcess&) = delete;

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

}  // namespace schoolday::testing
