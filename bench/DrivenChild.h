// A copy of the game started for a benchmark, driven through its standard
// input and read through its standard output: the start-up and memory
// benchmarks both send it command lines and wait for its answer lines.
// The child's standard error goes to /dev/null unless it is asked for (to
// wait for a line of the game's log). On destruction it is told to quit
// and waited for.
#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

extern char** environ;

class DrivenChild {
public:
    // Starts `argv[0]` with the rest as its arguments; Running() says whether it did.
    explicit DrivenChild(std::vector<std::string> argv, bool readErrors = false) {
        if (pipe(in_) != 0) return;
        if (pipe(out_) != 0) {
            close(in_[0]);
            close(in_[1]);
            return;
        }
        if (readErrors && pipe(err_) != 0) {
            close(in_[0]);
            close(in_[1]);
            close(out_[0]);
            close(out_[1]);
            return;
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, in_[0], STDIN_FILENO);
        posix_spawn_file_actions_adddup2(&actions, out_[1], STDOUT_FILENO);
        if (readErrors) {
            posix_spawn_file_actions_adddup2(&actions, err_[1], STDERR_FILENO);
            posix_spawn_file_actions_addclose(&actions, err_[0]);
        } else {
            posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        }
        posix_spawn_file_actions_addclose(&actions, in_[1]);
        posix_spawn_file_actions_addclose(&actions, out_[0]);
        std::vector<char*> args;
        for (std::string& a : argv) args.push_back(a.data());
        args.push_back(nullptr);
        running_ = posix_spawn(&pid_, argv[0].c_str(), &actions, nullptr, args.data(), environ) == 0;
        posix_spawn_file_actions_destroy(&actions);
        close(in_[0]);
        close(out_[1]);
        if (readErrors) close(err_[1]);
        piped_ = true;
    }

    DrivenChild(const DrivenChild&) = delete;
    DrivenChild& operator=(const DrivenChild&) = delete;

    ~DrivenChild() {
        if (running_) (void)!write(in_[1], "quit\n", 5);
        if (piped_) {
            close(in_[1]);
            close(out_[0]);
            // Unread log lines do not hold the child up: its next ones go nowhere.
            if (err_[0] >= 0) close(err_[0]);
        }
        if (running_) waitpid(pid_, nullptr, 0);
    }

    bool Running() const { return running_; }
    pid_t Pid() const { return pid_; }

    // Writes `text` (whole lines) to the child; false if it could not.
    bool Send(const std::string& text) {
        return running_ && write(in_[1], text.data(), text.size()) == static_cast<ssize_t>(text.size());
    }

    // Reads until `lines` more answer lines have come; false if the child
    // closed its output first.
    bool AwaitLines(std::size_t lines) {
        char chunk[65536];
        std::size_t seen = 0;
        while (running_ && seen < lines) {
            const ssize_t n = read(out_[0], chunk, sizeof chunk);
            if (n <= 0) return false;
            seen += static_cast<std::size_t>(std::count(chunk, chunk + n, '\n'));
        }
        return seen >= lines;
    }

    // Reads the child's standard error (when asked for) until a line holds
    // `text`; false if it closed first.
    bool AwaitErrorLine(const std::string& text) {
        std::string seen;
        char chunk[4096];
        while (running_ && err_[0] >= 0) {
            const ssize_t n = read(err_[0], chunk, sizeof chunk);
            if (n <= 0) return false;
            seen.append(chunk, static_cast<std::size_t>(n));
            if (seen.find(text) != std::string::npos) return true;
            // Keep only what a line split across reads may still need.
            if (seen.size() > text.size()) seen.erase(0, seen.size() - text.size());
        }
        return false;
    }

private:
    int in_[2] = {-1, -1};
    int out_[2] = {-1, -1};
    int err_[2] = {-1, -1};
    pid_t pid_ = 0;
    bool running_ = false;
    bool piped_ = false;
};
