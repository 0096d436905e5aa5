/*
 * Drives a running game by text commands and reads its JSON answers. Each helper that talks to the
 * game goes through Do, which fails the test on a refused command but lets it carry on. The two
 * waits alternate between reading the state and running a few frames, so the game moves on only as
 * they ask. The rectangle helpers turn reported positions into window pixels for layout checks,
 * and SaveAtDay prepares a store before a game is started on it.
 */
#include "tests/support/Driving.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "platform/log/Log.h"
#include "platform/store/SqliteStore.h"

namespace schoolday::testing {

using nlohmann::json;

json Do(GameProcess& game, const std::string& command) {
    json answer = game.Send(command);
    EXPECT_TRUE(answer.value("ok", false)) << command << " -> " << answer.dump();
    return answer;
}

json WaitForTask(GameProcess& game, const std::function<bool(const json&)>& ready, double seconds, const char* what) {
    // Ten polls a second with six frames between them count time in game frames at 60 a second,
    // not by the clock: 2 seconds is 20 polls and 120 frames.
    for (int step = 0; step < static_cast<int>(seconds * 10); ++step) {
        json task = Do(game, "state")["task"];
        if (!task.is_null() && ready(task)) return task;
        Do(game, "frames 6");
    }
    ADD_FAILURE() << "timed out waiting for " << what;
    // The failure above does not stop the test, so the caller still gets the latest task, which
    // may be null.
    return Do(game, "state")["task"];
}

void WaitForState(GameProcess& game, const std::string& state, double seconds) {
    for (int step = 0; step < static_cast<int>(seconds * 10); ++step) {
        if (Do(game, "state")["gameState"] == state) return;
        Do(game, "frames 6");
    }
    ADD_FAILURE() << "timed out waiting for " << state;
}

PixelRect PixelRect::Of(const nlohmann::json& r) {
    return {r[0].get<float>(), r[1].get<float>(), r[2].get<float>(), r[3].get<float>()};
}

bool PixelRect::Holds(const PixelRect& r) const {
    // Half a pixel of slack on each side absorbs rounding in the reported positions.
    return r.x0 >= x0 - 0.5f && r.y0 >= y0 - 0.5f && r.x1 <= x1 + 0.5f && r.y1 <= y1 + 0.5f;
}

PixelRect PanelInWindow(GameProcess& game, const std::string& panel, const std::string& widget) {
    const nlohmann::json panelObject = Do(game, "get " + panel);
    const nlohmann::json widgetObject = Do(game, "get " + widget);
    // A button's rectangle is its size; a text's box is its size.
    PixelRect onScreen{};
    bool found = false;
    const nlohmann::json buttons = Do(game, "buttons");
    for (const nlohmann::json& b : buttons["buttons"])
        if (b["path"] == widget) {
            onScreen = PixelRect::Of(b["rect"]);
            found = true;
        }
    const nlohmann::json texts = found ? nlohmann::json::object() : Do(game, "texts");
    if (!found)
        for (const nlohmann::json& t : texts["texts"])
            if (t["path"] == widget) {
                onScreen = PixelRect::Of(t["box"]);
                found = true;
            }
    EXPECT_TRUE(found) << widget << " is not on screen";
    const nlohmann::json& components = widgetObject["components"];
    const float width = (components.contains("Button") ? components["Button"] : components["Text"])["size"][0];
    // Window pixels per scene unit, taken from a widget whose size is known in both. A widget 200
    // units wide drawn 100 pixels wide gives 0.5, so a panel centred 40 units to its right lies 20
    // pixels to the right. This holds only if panel and widget are drawn at the same scale.
    const float scale = (onScreen.x1 - onScreen.x0) / width;
    const auto& at = panelObject["transform"]["position"];
    const auto& from = widgetObject["transform"]["position"];
    const float cx = (onScreen.x0 + onScreen.x1) / 2 + (at[0].get<float>() - from[0].get<float>()) * scale;
    const float cy = (onScreen.y0 + onScreen.y1) / 2 + (at[1].get<float>() - from[1].get<float>()) * scale;
    const float hx = panelObject["components"]["Image"]["size"][0].get<float>() * scale / 2;
    const float hy = panelObject["components"]["Image"]["size"][1].get<float>() * scale / 2;
    return {cx - hx, cy - hy, cx + hx, cy + hy};
}

bool Apart(const PixelRect& a, const PixelRect& b, float gap) {
    // Being clear along one axis is enough. With a ending at 10 and b starting at 14, a gap of 4
    // passes and 5 does not.
    return a.x1 + gap <= b.x0 || b.x1 + gap <= a.x0 || a.y1 + gap <= b.y0 || b.y1 + gap <= a.y0;
}

std::filesystem::path SaveAtDay(const std::filesystem::path& dir, int storedDay) {
    std::filesystem::create_directories(dir);
    // The process id keeps two test processes that run side by side off one
    // file: the game lets only one copy at a time save to a store.
    const auto file = dir / ("day" + std::to_string(storedDay) + "-" + std::to_string(getpid()) + ".sqlite");
    std::filesystem::remove(file);
    platform::Log log;
    log.SetEchoToStderr(false);
    auto store = platform::SqliteStore::Open(file, log);
    store->SetInt("FirstTimeEntry", 1);
    store->SetInt("CurrentLevel", storedDay);
    store->Flush();
    return file;
}

}  // namespace schoolday::testing
