// Driver: the automation interface. It reads one command a line and answers
// each with one JSON object on one line: {"ok": true, ...} or
// {"ok": false, "error": "..."}, after which the game goes on. The game runs
// at the session's fixed step and only advances when a command says so.
// docs/automation.md lists the commands.
#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "app/GameSession.h"
#include "app/StateReport.h"

namespace schoolday::app {

class Driver {
public:
    using Args = std::vector<std::string>;
    using Command = std::function<nlohmann::json(Driver&, const Args&)>;
    // Writes its fields of the "state" answer.
    using StateReporter = std::function<void(Driver&, StateReport&)>;

    explicit Driver(GameSession& session);

    // Areas of the game add their own commands and state (see GameCommands.h).
    void AddCommand(std::string name, Command command) { commands_[std::move(name)] = std::move(command); }
    void AddStateReporter(StateReporter reporter) { reporters_.push_back(std::move(reporter)); }

    GameSession& Session() { return session_; }
    // Plays frames at the session's fixed step.
    void Step(int frames = 1);
    static nlohmann::json Fail(std::string message);
    static nlohmann::json Ok();

    // Longer command lines are refused with an error answer.
    static constexpr std::size_t kMaxLineBytes = 1024;
    nlohmann::json Execute(std::string_view line);
    // A line's words as Execute reads them: the command, then its arguments,
    // between runs of white space (tabs and carriage returns included).
    static Args Words(std::string_view line);
    // The answer to the line as one line of text, in a buffer kept for the
    // next; what a harness reads. A "state" answer is written straight into
    // it, where Execute would build it as JSON first.
    const std::string& Answer(std::string_view line);
    bool QuitRequested() const { return quit_; }
    // Reads commands until "quit" or the end of input; afterEach, when
    // given, runs once each answer is out (the window redraws there).
    void Run(std::istream& in, std::ostream& out, const std::function<void()>& afterEach = {});

private:
    nlohmann::json Frames(const Args& args);
    nlohmann::json Wait(const Args& args);
    nlohmann::json WaitFor(const Args& args);
    nlohmann::json Click(const Args& args);
    nlohmann::json State(const Args& args);
    void WriteState(std::string& out);
    nlohmann::json Find(const Args& args);
    nlohmann::json Get(const Args& args);
    nlohmann::json Buttons(const Args& args);
    nlohmann::json Quit(const Args& args);

    platform::World& World() { return session_.Runtime().Scene(); }

    GameSession& session_;
    std::map<std::string, Command, std::less<>> commands_;
    std::vector<StateReporter> reporters_;
    std::uint64_t lastLogSeq_ = 0;
    StateReport state_;
    std::string answer_;
    bool quit_ = false;
};

}  // namespace schoolday::app
