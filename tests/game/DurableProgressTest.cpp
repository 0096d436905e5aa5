// What a killed game keeps: every value the game flushes is on disk the
// moment it is set, before any clean quit. The save file is read as a
// second program would, so only what has reached the disk counts.
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "day/ScoreTally.h"
#include "platform/ui/Button.h"
#include "tests/game/GameTestSupport.h"

namespace schoolday::testing {

namespace fs = std::filesystem;

class DurableProgress : public ::testing::Test {
protected:
    DurableProgress() {
        file_ = fs::temp_directory_path() / ("schoolday-durable-" + std::to_string(getpid()) + "-" +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove(file_);
        GameConstants::CurrentSelectedClass = 0;
        options_.headless = true;
        options_.storePath = file_;
        options_.seed = 5;
        session_ = std::make_unique<app::GameSession>(options_, false);
        driver_ = std::make_unique<app::Driver>(*session_);
        Do("ads fill");
        Do("frames 1");
    }
    ~DurableProgress() override {
        driver_.reset();
        session_.reset();
        fs::remove(file_);
    }

    nlohmann::json Do(std::string_view command) {
        nlohmann::json answer = driver_->Execute(command);
        EXPECT_TRUE(answer.value("ok", false)) << command << " -> " << answer.dump();
        return answer;
    }
    // Ads fill in this test; one may come up at any break.
    void Click(const std::string& path) {
        if (!Do("state")["ads"]["onScreen"].is_null()) Do("ads close");
        Do("click " + path);
    }
    // The value on disk now, or nothing when the key has never been flushed.
    std::optional<double> OnDisk(const std::string& key) const {
        sqlite3* db = nullptr;
        std::optional<double> value;
        if (sqlite3_open_v2(file_.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
            sqlite3_stmt* read = nullptr;
            const char* sql = "SELECT coalesce(int_value, float_value) FROM prefs WHERE key = ?";
            if (sqlite3_prepare_v2(db, sql, -1, &read, nullptr) == SQLITE_OK) {
                sqlite3_bind_text(read, 1, key.c_str(), -1, SQLITE_TRANSIENT);
                if (sqlite3_step(read) == SQLITE_ROW) value = sqlite3_column_double(read, 0);
            }
            sqlite3_finalize(read);
        }
        sqlite3_close(db);
        return value;
    }
    void ExpectOnDisk(const std::string& key, double expected) {
        const std::optional<double> value = OnDisk(key);
        ASSERT_TRUE(value.has_value()) << key << " has not reached the disk";
        EXPECT_EQ(*value, expected) << key;
    }
    GamePlayHandler& Gameplay() { return *GameManager::gameManager->gameplayHandler; }
    // The game closed without saving anything more and started again on the same file.
    void Restart() {
        driver_.reset();
        session_.reset();
        session_ = std::make_unique<app::GameSession>(options_, false);
        driver_ = std::make_unique<app::Driver>(*session_);
        Do("frames 1");
    }
    void CloseAnyAd() {
        if (!Do("state")["ads"]["onScreen"].is_null()) Do("ads close");
    }
    void Press(const std::string& path) {
        session_->Runtime().Scene().Find(path)->GetComponent<platform::Button>()->onClick.Invoke();
    }
    std::string Text(const std::string& path) { return Do("get " + path)["components"]["Text"]["text"]; }

private:
    fs::path file_;
    app::Options options_;
    std::unique_ptr<app::GameSession> session_;
    std::unique_ptr<app::Driver> driver_;
};

// A first career, step by step: the grant, the age answer, the teacher, a
// video's coins, a day paid for, a day finished.
TEST_F(DurableProgress, EveryFlushedValueIsOnDiskWhenItIsSet) {
    ExpectOnDisk("FirstTimeEntryForCoins", 1);
    ExpectOnDisk("TotalCoinsEarned", 100);

    Do("waitfor AgeSelectionScreen 3.5");
    Click("AgeSelectionScreen/ConfirmBtn");
    ExpectOnDisk("FirstTimeEntry", 1);

    Click("MainMenu/TeacherBtn");
    Do("frames 1");
    Do("tap SelectedCharactersandCamera/MaleTeacher");
    ExpectOnDisk("SelectedCharacter", 1);
    Do("wait 1.5");
    Click("CharacterSelectionScreen/ConfirmBtn");

    // The next class is locked; its price is more than the grant.
    Click("ClassSelectionScreen/RightBtn");
    Click("ClassSelectionScreen/PayBtn");
    Click("ClassSelectionScreen/NotEnoughCash/WatchVideoBtn");
    ASSERT_TRUE(Do("state")["ads"]["onScreen"]["rewarded"].get<bool>());
    Do("ads finish");
    ExpectOnDisk("TotalCoinsEarned", 150);
    Click("ClassSelectionScreen/PayBtn");
    Click("ClassSelectionScreen/PayConfirm/YesBtn");
    Do("frames 2");
    ASSERT_EQ(Do("state")["gameState"], "GamePlay");
    ExpectOnDisk("TotalCoinsEarned", 0);

    Gameplay().isLevelComplete = true;
    Do("frames 1");
    ExpectOnDisk("UnlockedLevel", 2);
    Click("DayComplete_Screen/CollectBtn");
    ExpectOnDisk("CurrentLevel", 1);
}

// A finished task's salary and calls are durable the moment Collect adds
// them, and a finished day's stars with the last task's; the report card
// of the next start reads them back.
TEST_F(DurableProgress, TheCareerRecordIsOnDiskAtEachCollectAndReadBackAfterARestart) {
    Do("waitfor AgeSelectionScreen 3.5");
    Click("AgeSelectionScreen/ConfirmBtn");
    Click("MainMenu/PlayBtn");
    Click("ClassSelectionScreen/TakeJobBtn");
    Do("frames 1");
    LevelManager& level = *Gameplay().CurrentSpawnedLevel();
    const LevelManager::GamePlayTaskState first = level.CurrentState();
    level.Decide(true);
    level.Decide(true);
    level.Decide(false);
    level.EndTask();
    Click("TaskCompleteScreen/CollectBtn");
    ExpectOnDisk("CareerSalary", 1);
    ExpectOnDisk("Calls" + std::string(EnumName(first)), 3);
    ExpectOnDisk("RightCalls" + std::string(EnumName(first)), 2);
    EXPECT_FALSE(OnDisk("Stars0").has_value());

    CloseAnyAd();
    Do("wait 0.3");
    ASSERT_EQ(Do("state")["gameState"], "GamePlay");
    // The second task earns nothing; the third one right call.
    level.EndTask();
    Click("TaskCompleteScreen/CollectBtn");
    CloseAnyAd();
    Do("wait 0.3");
    level.Decide(true);
    level.EndTask();
    Do("frames 1");
    CloseAnyAd();
    ASSERT_EQ(Do("state")["gameState"], "DayComplete");
    // The made-up day's task screen may still lie over the button; press it as a click would.
    Press("DayComplete_Screen/CollectBtn");
    ExpectOnDisk("CareerSalary", 2);
    ExpectOnDisk("Stars0", 2);

    Restart();
    Do("waitfor MainMenu 3.5");
    Click("MainMenu/ReportCardBtn");
    EXPECT_EQ(Text("MainMenu/ReportCardScreen/Card/DaysWorkedText"), "Days worked: 1");
    EXPECT_EQ(Text("MainMenu/ReportCardScreen/Card/CareerSalaryText"), "Career earnings: 2");
    EXPECT_EQ(Text("MainMenu/ReportCardScreen/Card/" + std::string(EnumName(first)) + "/ShareText"), "66%");
}

// The floating-point helper has no caller in the game; it keeps the promise
// of its integer twin all the same.
TEST_F(DurableProgress, TheFloatHelperFlushesToo) {
    GameConstants::SavePrefsData(std::string_view("Volume"), 0.5f);
    ExpectOnDisk("Volume", 0.5);
}

}  // namespace schoolday::testing
