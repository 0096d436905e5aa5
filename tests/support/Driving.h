// What tests that drive the real game (GameProcess.h) do again and again:
// send a command that must succeed, play until the task report or the game
// state says something, and start from a returning player's save.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/support/GameProcess.h"

namespace schoolday::testing {

// Sends one command; a refusal fails the test, naming the command.
nlohmann::json Do(GameProcess& game, const std::string& command);

// Plays a tenth of a second at a time until `ready` holds for the task
// report, at most `seconds` of game time. On running out it fails the test
// with "timed out waiting for WHAT" and returns the last report.
nlohmann::json WaitForTask(GameProcess& game, const std::function<bool(const nlohmann::json&)>& ready,
                           double seconds, const char* what);

// The same, until the game state is `state`.
void WaitForState(GameProcess& game, const std::string& state, double seconds);

// A rectangle of the window in pixels, origin bottom-left.
struct PixelRect {
    float x0, y0, x1, y1;
    static PixelRect Of(const nlohmann::json& r);
    // Holds `r` whole (to half a pixel).
    bool Holds(const PixelRect& r) const;
};

// Where a panel lies in the window: its place in the 1280x720 frame
// measured against `widget`, a button or a text that keeps with it (both at
// the same anchor), read through `get` and `buttons` (or `texts`).
PixelRect PanelInWindow(GameProcess& game, const std::string& panel, const std::string& widget);

// Whether two rectangles of the window have at least `gap` pixels between
// them, across or up.
bool Apart(const PixelRect& a, const PixelRect& b, float gap);

// A save in `dir` of a returning player whose next day is `storedDay`.
std::filesystem::path SaveAtDay(const std::filesystem::path& dir, int storedDay);

}  // namespace schoolday::testing
