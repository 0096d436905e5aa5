/*
 * Forks the game binary and carries commands to its standard input and answers from its standard
 * output over two pipes. The constructor sets up the pipes and the process, then Send writes a
 * line and blocks until a full line comes back, leaving surplus bytes in buffered_ for the next
 * call. Quit ends the conversation and collects the exit status, and marks what it released with
 * -1 so that the destructor does not release it again.
 */
#include "tests/e2e/DriveProcess.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>

namespace schoolday::testing {

DriveProcess::DriveProcess(const std::vector<std::string>& extraArgs) {
    int in[2], out[2];
    if (pipe(in) != 0 || pipe(out) != 0) throw std::runtime_error("pipe failed");
    std::vector<std::string> args = {SCHOOLDAY_BINARY, "--headless", "--drive"};
    args.insert(args.end(), extraArgs.begin(), extraArgs.end());
    pid_ = fork();
    if (pid_ == 0) {
        dup2(in[0], STDIN_FILENO);
        dup2(out[1], STDOUT_FILENO);
        // The game's log goes to stderr; keep test output quiet.
        const int devNull = open("/dev/null", O_WRONLY);
        if (devNull >= 0) dup2(devNull, STDERR_FILENO);
        // Were the child to keep its copy of this writing end, closing toChild_ in the parent
        // would not bring end of file to its input.
        close(in[1]);
        close(out[0]);
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        // Reached when execv fails; _exit skips the exit handlers and buffers copied from the
        // parent.
        _exit(127);
    }
    close(in[0]);
    close(out[1]);
    toChild_ = in[1];
    fromChild_ = out[0];
}

DriveProcess::~DriveProcess() {
    // Closing the input first lets a child that waits for commands see end of file before waitpid
    // blocks on it.
    if (toChild_ >= 0) close(toChild_);
    if (fromChild_ >= 0) close(fromChild_);
    if (pid_ > 0) waitpid(pid_, nullptr, 0);
}

nlohmann::json DriveProcess::Send(const std::string& command) {
    const std::string line = command + "\n";
    if (write(toChild_, line.data(), line.size()) != static_cast<ssize_t>(line.size()))
        throw std::runtime_error("could not write to the game");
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
        if (n <= 0) throw std::runtime_error("the game closed its output");
        buffered_.append(chunk, static_cast<std::size_t>(n));
    }
}

int DriveProcess::Quit() {
    Send("quit");
    close(toChild_);
    toChild_ = -1;
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace schoolday::testing
