// Runs the real schoolday binary with --headless --drive and talks to it
// line by line over pipes, as a test harness or a tool would.
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace schoolday::testing {

class DriveProcess {
public:
    explicit DriveProcess(const std::vector<std::string>& extraArgs);
    ~DriveProcess();
    DriveProcess(const DriveProcess&) = delete;

    // Sends one command and reads its one-line answer.
    nlohmann::json Send(const std::string& command);
    // Sends "quit" and waits for the process; returns its exit status.
    int Quit();

private:
    int pid_ = -1;
    int toChild_ = -1;
    int fromChild_ = -1;
    std::string buffered_;
};

}  // namespace schoolday::testing
