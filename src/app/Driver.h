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

#include <nlohmann/json.hpp>

#include "app/GameSession.h"

namespace schoolday::app {

class Driver {
public:
    explicit Driver(GameSession& session);

    nlohmann::json Execute(std::string_view line);
    bool QuitRequested() const { return quit_; }
    // Reads commands until "quit" or the end of input.
    void Run(std::istream& in, std::ostream& out);

private:
    using Args = std::vector<std::string>;
    using Command = std::function<nlohmann::json(Driver&, const Args&)>;

    nlohmann::json Frames(const Args& args);
    nlohmann::json Wait(const Args& args);
    nlohmann::json WaitFor(const Args& args);
    nlohmann::json Click(const Args& args);
    nlohmann::json State(const Args& args);
    nlohmann::json Find(const Args& args);
    nlohmann::json Get(const Args& args);
    nlohmann::json Quit(const Args& args);

    void Step(int frames = 1);
    platform::World& World() { return session_.Runtime().Scene(); }

    GameSession& session_;
    std::map<std::string, Command, std::less<>> commands_;
    std::uint64_t lastLogSeq_ = 0;
    bool quit_ = false;
};

}  // namespace schoolday::app
