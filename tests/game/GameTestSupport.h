// A whole game in the test process, played through the same automation
// commands the --drive interface answers, with an in-memory save store.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "app/Driver.h"
#include "app/GameSession.h"
#include "day/GamePlayHandler.h"
#include "day/LevelManager.h"
#include "flow/GameConstants.h"
#include "flow/GameManager.h"
#include "tests/support/Lookup.h"

namespace schoolday::testing {

class GameTest : public ::testing::Test {
protected:
    GameTest() {
        GameConstants::CurrentSelectedClass = 0;
        options_.headless = true;
        options_.memoryStore = true;
        options_.seed = 7;
        session_ = std::make_unique<app::GameSession>(options_, false);
        driver_ = std::make_unique<app::Driver>(*session_);
        // The first frame: every manager has started and registered itself.
        driver_->Execute("frames 1");
    }

    // Runs a command that must succeed and returns its answer.
    nlohmann::json Do(std::string_view command) {
        nlohmann::json answer = driver_->Execute(command);
        EXPECT_TRUE(answer.value("ok", false)) << command << " -> " << answer.dump();
        return answer;
    }
    nlohmann::json Try(std::string_view command) { return driver_->Execute(command); }
    app::Driver& TheDriver() { return *driver_; }
    app::GameSession& Session() { return *session_; }

    platform::Runtime& Rt() { return session_->Runtime(); }
    platform::KeyValueStore& Store() { return Rt().Store(); }
    GameManager& Game() { return Found(GameManager::gameManager.Get(), "no GameManager has started"); }
    GamePlayHandler& Gameplay() { return Found(Game().gameplayHandler.Get(), "no GamePlayHandler has registered"); }
    LevelManager* Level() { return Gameplay().CurrentSpawnedLevel(); }
    // The day being played; the test stops with a message when there is none.
    LevelManager& SpawnedLevel() { return Found(Level(), "no day has been spawned"); }
    platform::GameObject& Find(std::string_view path) {
        return Found(Rt().Scene().Find(path), "no object at " + std::string(path));
    }
    // The component of type C on the object at `path`, or the test stops.
    template <class C>
    C& ComponentAt(std::string_view path) {
        return Found(Find(path).GetComponent<C>(), "no " + std::string(C::kTypeName) + " on " + std::string(path));
    }
    bool IsActive(std::string_view path) { return Find(path).ActiveInHierarchy(); }

    // A returning player: the splash leads straight to the main menu.
    void ReachMainMenu() {
        Store().SetInt("FirstTimeEntry", 1);
        Do("waitfor MainMenu 3.5");
    }
    // Ends the task in play as its last step does, and collects it: the
    // day's next task starts.
    void EndTaskAndCollect() {
        SpawnedLevel().EndTask();
        Do("click TaskCompleteScreen/CollectBtn");
        Do("wait 0.2");
    }
    // From the main menu into a freshly spawned day, before the tap to start.
    void StartDay() {
        Do("click MainMenu/PlayBtn");
        Do("click ClassSelectionScreen/TakeJobBtn");
        Do("frames 1");
    }

private:
    app::Options options_;
    std::unique_ptr<app::GameSession> session_;
    std::unique_ptr<app::Driver> driver_;
};

}  // namespace schoolday::testing
