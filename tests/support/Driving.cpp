/*
 * Drives a running game through text commands and reads its JSON answers, so that tests can wait
 * on game time instead of the wall clock. The waits alternate a "state" query with a short burst
 * of frames, both sent through the same checked call. The save is written and flushed before its
 * path is returned, ready for a game to be started on it.
 */
#include "tests/support/Driving.h"

#include <gtest/gtest.h>

#include "platform/log/Log.h"
#include "platform/store/SqliteStore.h"

namespace schoolday::testing {

using nlohmann::json;

// An answer without "ok" counts as a refusal. The failure is non-fatal, so the caller still gets
// the answer and carries on.
json Do(GameProcess& game, const std::string& command) {
    json answer = game.Send(command);
    EXPECT_TRUE(answer.value("ok", false)) << command << " -> " << answer.dump();
    return answer;
}

// Four seconds makes 40 rounds of 6 frames. The check precedes the frames, so a condition that
// already holds costs no game time, and `ready` is never handed a null task.
json WaitForTask(GameProcess& game, const std::function<bool(const json&)>& ready, double seconds, const char* what) {
    for (int step = 0; step < static_cast<int>(seconds * 10); ++step) {
        json task = Do(game, "state")["task"];
        if (!task.is_null() && ready(task)) return task;
        Do(game, "frames 6");
    }
    ADD_FAILURE() << "timed out waiting for " << what;
    return Do(game, "state")["task"];
}

void WaitForState(GameProcess& game, const std::string& state, double seconds) {
    for (int step = 0; step < static_cast<int>(seconds * 10); ++step) {
        if (Do(game, "state")["gameState"] == state) return;
        Do(game, "frames 6");
    }
    ADD_FAILURE() << "timed out waiting for " << state;
}

std::filesystem::path SaveAtDay(const std::filesystem::path& dir, int storedDay) {
    std::filesystem::create_directories(dir);
    const auto file = dir / ("day" + std::to_string(storedDay) + ".sqlite");
    // An earlier file of the same name would otherwise carry its other values into this save.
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
