// However the save file is damaged, the real program starts, names the file
// in its log, keeps the damaged file aside as it was and plays on from a
// sound store: from the beginning, or with the progress a read-only file
// still held.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <unistd.h>

#include "platform/log/Log.h"
#include "platform/store/SqliteStore.h"
#include "tests/support/GameProcess.h"

namespace schoolday::testing {
namespace {

namespace fs = std::filesystem;

// Puts one kind of damage after another in the place of a save and runs the real game on each.
// Several damages begin with a sound save from WriteSave and then change its bytes, its
// permissions or its schema number. The test remembers what the damage left, starts the game on it
// and looks at the log, the file set aside and the first screen. It then starts a second game on
// the same path, which must come after the first has quit, because it checks what that one left
// behind.
std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const fs::path& file, const std::string& bytes) { std::ofstream(file, std::ios::binary) << bytes; }

// A returning player's save: past the age question, the grant paid, coins spent and earned.
void WriteSave(const fs::path& file) {
    platform::Log log;
    log.SetEchoToStderr(false);
    auto store = platform::SqliteStore::Open(file, log);
    store->SetInt("FirstTimeEntry", 1);
    store->SetInt("FirstTimeEntryForCoins", 1);
    // Differs from the 100 coins of a fresh start, so the balance alone tells whether the old
    // progress was kept.
    store->SetInt("TotalCoinsEarned", 250);
    store->SetInt("CurrentLevel", 3);
    store->SetInt("UnlockedLevel", 2);
    store->SetInt("UnlockedCharacter0", 1);
}

// Uses plain SQLite instead of SqliteStore, so it can change what the store class manages itself,
// such as the schema number.
void Sql(const fs::path& file, const char* sql) {
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql;
    sqlite3_close(db);
}

// The size of a page in the save, on which the damages below rely. SQLite counts pages from 1, so
// page 2 starts at byte 4096 and page 3 at 8192.
constexpr size_t kPage = 4096;

struct Damage {
    const char* name;
    std::function<void(const fs::path&)> make;
    // The progress could still be read, so the fresh store keeps it.
    bool keepsProgress = false;
};

const Damage kDamages[] = {
    {"Truncated",
     [](const fs::path& file) {
         WriteSave(file);
         // Leaves 6144 bytes: page 1 with the file header is whole, and page 2 breaks off in the
         // middle.
         fs::resize_file(file, kPage + kPage / 2);
     }},
    {"FlippedBytes",
     [](const fs::path& file) {
         WriteSave(file);
         // Page 1 stays as it is, so the file still begins like a database and the fault shows
         // only when the table is read.
         std::string bytes = ReadBytes(file);
         // The header of the table's page: its kind, cells and content start.
         for (size_t i = kPage; i < kPage + 8; ++i) bytes[i] = static_cast<char>(bytes[i] ^ 0xff);
         WriteBytes(file, bytes);
     }},
    {"ZeroLength", [](const fs::path& file) { WriteBytes(file, ""); }},
    {"DirectoryInItsPlace",
     [](const fs::path& file) {
         fs::create_directories(file);
         WriteBytes(file / "note.txt", "a folder where the save should be");
     }},
    {"ReadOnly",
     [](const fs::path& file) {
         WriteSave(file);
         // Nobody may write, but all may still read, which is why this is the one case that keeps
         // its progress.
         fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
     },
     true},
    {"NewerSchema",
     [](const fs::path& file) {
         WriteSave(file);
         // The rows stay intact and only the version changes, yet this case too expects a fresh
         // start.
         Sql(file, "PRAGMA user_version = 7");
     }},
    {"NotSqlite", [](const fs::path& file) { WriteBytes(file, std::string(3000, 'z') + "\nnot a save at all\n"); }},
    {"KeyIndexDisagreesWithItsTable",
     [](const fs::path& file) {
         WriteSave(file);
         fs::path empty = file;
         empty += ".empty";
         platform::Log log;
         log.SetEchoToStderr(false);
         platform::SqliteStore::Open(empty, log);
         // Page 3 is the key index: the empty store's has no rows.
         std::string bytes = ReadBytes(file);
         // Copies bytes 8192 to 12287 of the empty store over the same place in the save. Each
         // page is well formed on its own; only a comparison of the table with its index shows
         // that the rows are missing from one of them.
         bytes.replace(2 * kPage, kPage, ReadBytes(empty), 2 * kPage, kPage);
         fs::remove(empty);
         WriteBytes(file, bytes);
     }},
};

class DamagedStore : public ::testing::TestWithParam<Damage> {
protected:
    DamagedStore() {
        folder_ = fs::temp_directory_path() /
                  ("schoolday-damaged-" + std::string(GetParam().name) + "-" + std::to_string(getpid()));
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        file_ = folder_ / "progress.sqlite";
    }
    ~DamagedStore() override { fs::remove_all(folder_); }
    // rfind with position 0 tests for the beginning of the name, so the store now in use, plain
    // progress.sqlite, is not counted.
    std::vector<fs::path> KeptAside() const {
        std::vector<fs::path> kept;
        for (const auto& entry : fs::directory_iterator(folder_))
            if (entry.path().filename().string().rfind("progress.sqlite.damaged-", 0) == 0) kept.push_back(entry.path());
        return kept;
    }
    fs::path folder_;
    fs::path file_;
};

bool LogsAnErrorNaming(const nlohmann::json& log, const fs::path& file) {
    for (const auto& line : log)
        if (line["level"] == "error" && line["text"].get<std::string>().find(file.string()) != std::string::npos)
            return true;
    return false;
}

TEST_P(DamagedStore, StartsNamesTheFileKeepsItAsideAndPlaysOnFromASoundStore) {
    const Damage& damage = GetParam();
    damage.make(file_);
    const bool wasDirectory = fs::is_directory(file_);
    // Read before the game starts, since afterwards a new store stands at this path. A folder has
    // no bytes to compare.
    const std::string original = wasDirectory ? "" : ReadBytes(file_);
    {
        DriveProcess game({"--store", file_.string()});
        const nlohmann::json state = game.Send("state");
        EXPECT_TRUE(LogsAnErrorNaming(state["log"], file_)) << state["log"];
        const std::vector<fs::path> kept = KeptAside();
        // Has to stop the test on failure, because kept[0] is read next.
        ASSERT_EQ(kept.size(), 1u);
        EXPECT_EQ(fs::is_directory(kept[0]), wasDirectory);
        if (!wasDirectory) {
            EXPECT_EQ(ReadBytes(kept[0]), original) << "the damaged file is kept as it was";
        }

        if (damage.keepsProgress) {
            // The save has the age question behind it, so the game goes straight to the main menu.
            EXPECT_TRUE(game.Send("waitfor MainMenu 3.5")["ok"]);
            EXPECT_EQ(game.Send("state")["coins"], 250);
        } else {
            EXPECT_TRUE(game.Send("waitfor AgeSelectionScreen 3.5")["ok"]) << "a fresh start asks the age";
            EXPECT_EQ(game.Send("state")["coins"], 100) << "a fresh start is granted its coins";
            // Answering the question gives the fresh store the FirstTimeEntry that the second
            // start looks for; a kept save already has it.
            EXPECT_TRUE(game.Send("click AgeSelectionScreen/ConfirmBtn")["ok"]);
        }
        EXPECT_EQ(game.Quit(), 0);
    }
    // The store in its place is sound: the next start finds the progress and no fault.
    DriveProcess again({"--store", file_.string()});
    const nlohmann::json state = again.Send("state");
    EXPECT_FALSE(LogsAnErrorNaming(state["log"], file_)) << state["log"];
    EXPECT_EQ(state["store"]["FirstTimeEntry"], 1);
    // Still one: the second start found nothing to set aside.
    EXPECT_EQ(KeptAside().size(), 1u);
    EXPECT_EQ(again.Quit(), 0);
}

// GoogleTest accepts only letters, digits and underscores in these names and wants each to be
// unique, so a new damage needs a name without spaces.
INSTANTIATE_TEST_SUITE_P(Files, DamagedStore, ::testing::ValuesIn(kDamages),
                         [](const ::testing::TestParamInfo<Damage>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace schoolday::testing
