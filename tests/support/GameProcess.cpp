/*
 * Starts a program with its standard input and output joined to two pipes, then exchanges
 * newline-ended commands and JSON answers with it. Bytes read past one answer stay buffered for
 * the next call. Closing the input pipe tells the child that no more commands come, after which it
 * is waited for. Descriptors and the process id go back to -1 once released, so the destructor
 * does not release them again.
 */
#include "tests/support/GameProcess.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace schoolday::testing {

GameProcess::GameProcess(const std::vector<std::string>& extraArgs, bool unsetDisplay)
    : GameProcess(SCHOOLDAY_BINARY, extraArgs, unsetDisplay) {}

GameProcess::GameProcess(const std::string& program, const std::vector<std::string>& extraArgs, bool unsetDisplay) {
    static int started = 0;
    // The process id separates test programs running at once, and the counter separates games
    // started by the same one.
    stderrFile_ = std::filesystem::temp_directory_path() /
                  ("schoolday-game-" + std::to_string(getpid()) + "-" + std::to_string(++started) + ".log");
    int in[2], out[2];
    if (pipe(in) != 0 || pipe(out) != 0) throw std::runtime_error("pipe failed");
    std::vector<std::string> args = {program};
    args.insert(args.end(), extraArgs.begin(), extraArgs.end());
    pid_ = fork();
    if (pid_ == 0) {
        dup2(in[0], STDIN_FILENO);
        dup2(out[1], STDOUT_FILENO);
        const int log = open(stderrFile_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (log >= 0) dup2(log, STDERR_FILENO);
        // If the child kept this write end, its own standard input could never reach end of file,
        // even after the parent closed its side.
        close(in[1]);
        close(out[0]);
        if (unsetDisplay) {
            unsetenv("DISPLAY");
            unsetenv("WAYLAND_DISPLAY");
        }
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        // execv returns only on failure. `_exit` then ends the forked copy without running the
        // test program's exit handlers or flushing its copied buffers.
        execv(argv[0], argv.data());
        _exit(127);
    }
    close(in[0]);
    // With this copy left open, reading would block after the child's death instead of reporting
    // end of file.
    close(out[1]);
    toChild_ = in[1];
    fromChild_ = out[0];
}

// The input is closed before the wait, so a child that reads until end of file can finish; the
// wait itself has no time limit.
GameProcess::~GameProcess() {
    if (toChild_ >= 0) close(toChild_);
    if (fromChild_ >= 0) close(fromChild_);
    if (pid_ > 0) waitpid(pid_, nullptr, 0);
    std::error_code ignored;
    std::filesystem::remove(stderrFile_, ignored);
}

nlohmann::json GameProcess::Send(const std::string& command) {
    const std::string line = command + "\n";
    if (write(toChild_, line.data(), line.size()) != static_cast<ssize_t>(line.size()))
        throw std::runtime_error("could not write to the game; its log: " + Stderr());
    // A read may return half a line or more than one. If "{}\n{" arrives, "{}" is the answer and
    // "{" stays buffered until the rest follows.
    while (true) {
        const std::size_t newline = buffered_.find('\n');
        if (newline != std::string::npos) {
            std::string answer = buffered_.substr(0, newline);
            buffered_.erase(0, newline + 1);
            return nlohmann::json::parse(answer);
        }
        char chunk[4096];
        const ssize_t n = read(fromChild_, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        // Zero means end of file, typically because the game exited; its log goes into the
        // exception since the answer will never come.
        if (n <= 0) throw std::runtime_error("the game closed its output; its log: " + Stderr());
        buffered_.append(chunk, static_cast<std::size_t>(n));
    }
}

int GameProcess::Quit() {
    Send("quit");
    return Wait();
}

// No command can be sent after this. A child ended by a signal has no exit status and yields -1.
int GameProcess::Wait() {
    close(toChild_);
    toChild_ = -1;
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string GameProcess::Stderr() const {
    std::ifstream in(stderrFile_);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

namespace {
std::vector<std::string> Headless(std::vector<std::string> extraArgs) {
    // The fixed options go ahead of the caller's own.
    extraArgs.insert(extraArgs.begin(), {"--headless", "--drive"});
    return extraArgs;
}
}  // namespace

DriveProcess::DriveProcess(std::vector<std::string> extraArgs) : GameProcess(Headless(std::move(extraArgs))) {}

}  // namespace schoolday::testing
