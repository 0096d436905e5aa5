/*
 * Tests the key-value stores: first the rules that the memory and SQLite back-ends share, then
 * what only the SQLite store does with its file, and last where the default file lies. Each store
 * test works in its own temporary folder and reads the log to see what the store reported. Many
 * tests write through one store, let it go out of scope so that its pending values reach the disk,
 * and open a second one to see what was kept. Files that are locked, damaged or of a foreign shape
 * are made with plain SQLite calls or raw bytes, without the store under test.
 */
#include "platform/log/Log.h"
#include "platform/store/MemoryStore.h"
#include "platform/store/SqliteStore.h"
#include "platform/store/StorePath.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <unistd.h>

namespace platform {
namespace {

namespace fs = std::filesystem;

// A fresh folder per test, removed afterwards.
class TempFolder {
public:
    TempFolder() {
        const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(test->test_suite_name()) + "-" + test->name();
        // Parameterized tests have slashes in their names, which would turn one folder name into
        // nested folders.
        for (char& c : name) {
            if (c == '/') {
                c = '-';
            }
        }
        // The process id keeps two runs at the same time apart. Ids come round again, so a folder
        // left by an earlier run that died is cleared before use.
        path_ = fs::temp_directory_path() / ("schoolday-" + name + "-" + std::to_string(getpid()));
        fs::remove_all(path_);
        fs::create_directories(path_);
    }
    ~TempFolder() {
        // The error code overload is used because an exception leaving a destructor would end the
        // whole test program; a folder that cannot be removed is simply left.
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    const fs::path& Path() const { return path_; }

private:
    fs::path path_;
};

// Gives an empty string when the file cannot be opened, so a missing file and an empty one look
// alike to the caller.
std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces whatever the file held. The stream closes on return, so the bytes can be read back or
// opened as a database right after the call.
void WriteBytes(const fs::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary);
    out << bytes;
}

// Runs SQL on a file directly, bypassing the store, to build test fixtures.
class RawDatabase {
public:
    explicit RawDatabase(const fs::path& file) {
        if (sqlite3_open(file.c_str(), &db_) != SQLITE_OK) {
            ADD_FAILURE() << "could not open " << file;
        }
    }
    // Closing also drops a lock the connection still holds. It is right after a failed open too,
    // since SQLite usually hands out a handle even then and closing a null one does nothing.
    ~RawDatabase() { sqlite3_close(db_); }
    void Exec(const char* sql) {
        char* message = nullptr;
        if (sqlite3_exec(db_, sql, nullptr, nullptr, &message) != SQLITE_OK) {
            ADD_FAILURE() << sql << ": " << (message != nullptr ? message : "?");
        }
        // SQLite allocates the message, so it must be freed with sqlite3_free, which accepts the
        // null left by a successful call.
        sqlite3_free(message);
    }

private:
    sqlite3* db_ = nullptr;
};

// Finds what the store moved aside by its name: for progress.sqlite, any entry beside it that
// starts with "progress.sqlite.damaged-". The folder must exist, or the directory iterator throws.
std::vector<fs::path> DamagedCopies(const fs::path& file) {
    std::vector<fs::path> found;
    std::string prefix = file.filename().string() + ".damaged-";
    for (const fs::directory_entry& entry : fs::directory_iterator(file.parent_path())) {
        if (entry.path().filename().string().rfind(prefix, 0) == 0) {
            found.push_back(entry.path());
        }
    }
    return found;
}

// Passing an earlier LastSeq() as since leaves out the lines logged up to then, so a test can tell
// a new error from one it has already provoked.
bool LoggedErrorNaming(const Log& log, const fs::path& file, uint64_t since = 0) {
    for (const LogLine& line : log.Since(since)) {
        if (line.level == LogLevel::Error && line.text.find(file.string()) != std::string::npos) {
            return true;
        }
    }
    return false;
}

bool LoggedAnyError(const Log& log, uint64_t since) {
    for (const LogLine& line : log.Since(since)) {
        if (line.level == LogLevel::Error) {
            return true;
        }
    }
    return false;
}

class StoreTest : public testing::Test {
protected:
    StoreTest() { log.SetEchoToStderr(false); }
    std::unique_ptr<SqliteStore> OpenStore() { return SqliteStore::Open(file, log); }

    // Must stay above file, whose initial value is built from this folder's path.
    TempFolder folder;
    // Nested, so opening also has to create the folders.
    fs::path file = folder.Path() / "saves" / "progress.sqlite";
    Log log;
};

// The behaviour every back-end shares.
class KeyValueStoreContract : public StoreTest, public testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        if (std::string(GetParam()) == "Memory") {
            store = std::make_unique<MemoryStore>();
        } else {
            store = OpenStore();
        }
    }
    // As a member of the derived class it is destroyed before the log and the folder of StoreTest,
    // so the SQLite store can still write and log while it shuts down.
    std::unique_ptr<KeyValueStore> store;
};

TEST_P(KeyValueStoreContract, GivesTheDefaultForAMissingKey) {
    EXPECT_FALSE(store->HasKey("day"));
    EXPECT_EQ(store->GetInt("day", 7), 7);
    EXPECT_EQ(store->GetFloat("day", 2.5f), 2.5f);
    EXPECT_TRUE(store->All().empty());
}

TEST_P(KeyValueStoreContract, HoldsOneKindPerKeyAndGivesTheDefaultForTheOther) {
    store->SetInt("volume", 3);
    EXPECT_TRUE(store->HasKey("volume"));
    EXPECT_EQ(store->GetInt("volume", 0), 3);
    EXPECT_EQ(store->GetFloat("volume", -1.0f), -1.0f);

    store->SetFloat("volume", 0.25f);
    EXPECT_EQ(store->GetFloat("volume", -1.0f), 0.25f);
    EXPECT_EQ(store->GetInt("volume", -1), -1);

    // A single entry shows that the float took the place of the int under that key, instead of
    // being kept beside it.
    auto all = store->All();
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all.at("volume").kind, StoredValue::Kind::Float);
    EXPECT_EQ(all.at("volume").floatValue, 0.25f);
}

TEST_P(KeyValueStoreContract, ListsEveryKeyWithItsValue) {
    store->SetInt("day", 4);
    store->SetFloat("volume", 0.5f);
    store->SetInt("day", 5);
    auto all = store->All();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all.at("day").kind, StoredValue::Kind::Int);
    EXPECT_EQ(all.at("day").intValue, 5);
    EXPECT_EQ(all.at("volume").kind, StoredValue::Kind::Float);
    EXPECT_EQ(all.at("volume").floatValue, 0.5f);
}

INSTANTIATE_TEST_SUITE_P(Backends, KeyValueStoreContract, testing::Values("Memory", "Sqlite"),
                         [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

using SqliteStoreTest = StoreTest;

TEST_F(SqliteStoreTest, MakesAFlushedValueVisibleToTheNextOpenRightAway) {
    auto store = OpenStore();
    ASSERT_TRUE(store->IsPersistent());
    store->SetInt("day", 3);
    store->SetFloat("volume", 0.75f);
    store->Flush();

    EXPECT_FALSE(LoggedAnyError(log, 0));
    // The first store is still alive, so this second copy reads what Flush
    // put on disk.
    auto reader = OpenStore();
    EXPECT_EQ(reader->GetInt("day", 0), 3);
    EXPECT_EQ(reader->GetFloat("volume", 0.0f), 0.75f);
}

TEST_F(SqliteStoreTest, HoldsAnUnflushedSetInMemoryAndWritesItWhenDestroyed) {
    auto store = OpenStore();
    store->SetInt("day", 3);
    // The temporary store reads the file while the first one is still open, finds no such key, and
    // is gone at the end of the statement. The value so far exists only in the first store's
    // memory.
    EXPECT_FALSE(OpenStore()->HasKey("day"));
    EXPECT_EQ(store->GetInt("day", 0), 3);

    store.reset();
    EXPECT_EQ(OpenStore()->GetInt("day", 0), 3);
}

TEST_F(SqliteStoreTest, KeepsValuesExactlyAcrossAReopen) {
    // The limits of int, the smallest normal and smallest subnormal float, and infinity are the
    // values most easily lost when a number is converted on its way to the file and back. The
    // default of 42 used below is in neither list, so a missing key cannot pass as a stored value.
    const std::vector<int> ints{0, -1, INT_MIN, INT_MAX};
    const std::vector<float> floats{0.1f, -1.5f, FLT_MIN, FLT_MAX, FLT_TRUE_MIN, INFINITY};
    {
        auto store = OpenStore();
        for (size_t i = 0; i < ints.size(); ++i) {
            store->SetInt("int " + std::to_string(i), ints[i]);
        }
        for (size_t i = 0; i < floats.size(); ++i) {
            store->SetFloat("float " + std::to_string(i), floats[i]);
        }
    }
    auto store = OpenStore();
    for (size_t i = 0; i < ints.size(); ++i) {
        EXPECT_EQ(store->GetInt("int " + std::to_string(i), 42), ints[i]);
    }
    for (size_t i = 0; i < floats.size(); ++i) {
        float read = store->GetFloat("float " + std::to_string(i), 42.0f);
        // Compares the bits, as even a last-digit difference in 0.1f would mean the stored value
        // was changed.
        EXPECT_EQ(std::memcmp(&read, &floats[i], sizeof read), 0) << "float " << i << " read back as " << read;
    }
}

TEST_F(SqliteStoreTest, StoresKeysWithQuotesAndSemicolonsVerbatim) {
    const std::vector<std::string> keys{
        "it's", "say \"hi\"", "x'); DROP TABLE prefs; --", "a;b;c", "", "päivä", std::string("nul\0inside", 10),
    };
    {
        auto store = OpenStore();
        // Values start at 100, so each key has its own value and none equals the default of -1.
        // Two keys merged into one would show as a smaller count or a wrong number.
        for (size_t i = 0; i < keys.size(); ++i) {
            store->SetInt(keys[i], static_cast<int>(i) + 100);
        }
    }
    auto store = OpenStore();
    auto all = store->All();
    ASSERT_EQ(all.size(), keys.size());
    for (size_t i = 0; i < keys.size(); ++i) {
        EXPECT_EQ(store->GetInt(keys[i], -1), static_cast<int>(i) + 100) << "key " << i;
    }
    EXPECT_FALSE(LoggedAnyError(log, 0));
}

TEST_F(SqliteStoreTest, KeepsChangesInMemoryWhenAFlushFailsAndWritesThemLater) {
    auto store = OpenStore();
    store->SetInt("day", 1);
    store->Flush();
    {
        RawDatabase other(file);
        // An exclusive transaction on a second connection keeps the store from writing until the
        // COMMIT below, which makes the flush fail without harming the file.
        other.Exec("BEGIN EXCLUSIVE");
        store->SetInt("day", 2);
        uint64_t before = log.LastSeq();
        store->Flush();
        EXPECT_TRUE(LoggedErrorNaming(log, file, before));
        EXPECT_EQ(store->GetInt("day", 0), 2);
        other.Exec("COMMIT");
    }
    uint64_t before = log.LastSeq();
    // No value is set between the two flushes, so this one can write the 2 only if the failed
    // flush left it marked as still to be saved.
    store->Flush();
    EXPECT_FALSE(LoggedAnyError(log, before));
    EXPECT_EQ(OpenStore()->GetInt("day", 0), 2);
}

TEST_F(SqliteStoreTest, RunsFromMemoryWithoutMovingALockedFileAside) {
    {
        auto store = OpenStore();
        store->SetInt("day", 6);
    }
    // Opened after the first store has closed and written its 6, so the lock meets a sound file. A
    // locked file must not be taken for a damaged one and moved aside.
    RawDatabase other(file);
    other.Exec("BEGIN EXCLUSIVE");

    auto store = OpenStore();
    EXPECT_FALSE(store->IsPersistent());
    EXPECT_TRUE(LoggedErrorNaming(log, file));
    EXPECT_TRUE(DamagedCopies(file).empty());
    store->SetInt("day", 9);
    EXPECT_EQ(store->GetInt("day", 0), 9);

    uint64_t before = log.LastSeq();
    store->Flush();
    EXPECT_TRUE(LoggedErrorNaming(log, file, before)) << "a flush that saves nothing must say so";

    // The lock is released before the store goes, so nothing blocks a write at that moment. The
    // file must still hold 6: the 9 set while running from memory may not overwrite progress the
    // store never read.
    other.Exec("COMMIT");
    store.reset();
    EXPECT_EQ(OpenStore()->GetInt("day", 0), 6);
}

TEST_F(SqliteStoreTest, RunsFromMemoryWhenItsFolderCannotBeCreated) {
    // A plain file takes the name of the folder the store needs, so creating that folder fails.
    WriteBytes(folder.Path() / "saves", "a file where the folder should be");
    auto store = OpenStore();
    EXPECT_FALSE(store->IsPersistent());
    EXPECT_TRUE(LoggedErrorNaming(log, file));
    store->SetFloat("volume", 0.5f);
    EXPECT_EQ(store->GetFloat("volume", 0.0f), 0.5f);
}

// A damaged file must never cost more than the progress in it.
struct Damage {
    // Becomes part of the test's name, so it must be unique and made of letters and digits only.
    const char* name;
    std::function<void(const fs::path&)> write;
};

// Makes a table with one row, the int 5 under "day". The second argument is a whole SQL statement
// and not a bare number, so the same table can be given a version the store accepts or one it must
// refuse.
void WritePrefsWithDay(const fs::path& file, const char* userVersion) {
    RawDatabase db(file);
    db.Exec("CREATE TABLE prefs(key TEXT PRIMARY KEY, kind INTEGER NOT NULL, int_value INTEGER, "
            "float_value REAL); INSERT INTO prefs VALUES('day', 0, 5, NULL)");
    db.Exec(userVersion);
}

// A prefs table whose key index has lost its rows: the page of the index is
// replaced by the same, empty page of a store without keys. Lookups by key
// then find nothing although the table holds the rows.
void WritePrefsWithAnEmptyKeyIndex(const fs::path& file) {
    fs::path empty = file;
    empty += ".empty";
    WritePrefsWithDay(file, "PRAGMA user_version = 1");
    {
        RawDatabase db(empty);
        db.Exec("CREATE TABLE prefs(key TEXT PRIMARY KEY, kind INTEGER NOT NULL, int_value INTEGER, "
                "float_value REAL); PRAGMA user_version = 1");
    }
    // Both databases were closed by the end of their scopes, so the bytes read here are complete.
    std::string bytes = ReadBytes(file);
    const std::string emptyBytes = ReadBytes(empty);
    fs::remove(empty);
    // Page 1 is the schema, 2 the table, 3 its key index (4096-byte pages).
    constexpr size_t page = 4096;
    // A failed ASSERT leaves only this helper, not the test that called it. The check keeps the
    // replace below from reaching past the end of either file.
    ASSERT_GE(bytes.size(), 3 * page);
    ASSERT_GE(emptyBytes.size(), 3 * page);
    // Pages count from 1, so page 3 starts at byte 2 * 4096 = 8192. Only the bytes 8192 to 12287
    // change, and the table page before them keeps its row for "day".
    bytes.replace(2 * page, page, emptyBytes, 2 * page, page);
    WriteBytes(file, bytes);
}

const Damage damages[] = {
    {"KeyIndexDisagreesWithItsTable", [](const fs::path& file) { WritePrefsWithAnEmptyKeyIndex(file); }},
    {"ZeroLength", [](const fs::path& file) { WriteBytes(file, ""); }},
    {"GarbageBytes",
     [](const fs::path& file) { WriteBytes(file, std::string(4096, '\x5a') + "this is not a database"); }},
    {"NewerVersion", [](const fs::path& file) { WritePrefsWithDay(file, "PRAGMA user_version = 99"); }},
    {"WrongTableShape",
     [](const fs::path& file) {
         RawDatabase db(file);
         db.Exec("CREATE TABLE prefs(key TEXT PRIMARY KEY, value TEXT); INSERT INTO prefs VALUES('day', '5');"
                 "PRAGMA user_version = 1");
     }},
    {"MissingTable",
     [](const fs::path& file) {
         RawDatabase db(file);
         db.Exec("CREATE TABLE scores(name TEXT); PRAGMA user_version = 1");
     }},
    {"SomeoneElsesDatabase",
     [](const fs::path& file) {
         RawDatabase db(file);
         // No version is set here, so user_version keeps SQLite's default of 0. The table belongs
         // to another program and must survive in the copy set aside.
         db.Exec("CREATE TABLE scores(name TEXT, points INTEGER); INSERT INTO scores VALUES('day', 5)");
     }},
    {"CorruptPages",
     [](const fs::path& file) {
         WritePrefsWithDay(file, "PRAGMA user_version = 1");
         {
             RawDatabase db(file);
             // Adds the keys "key 1" to "key 2000" to the one row already there, so the table and
             // its index spread over many pages and the page overwritten below is in use.
             db.Exec("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2000) "
                     "INSERT INTO prefs SELECT 'key ' || i, 0, i, NULL FROM n");
         }
         std::string bytes = ReadBytes(file);
         // Scribble over the page after the schema page, keeping the header valid.
         for (size_t i = 4096; i < 8192 && i < bytes.size(); ++i) {
             bytes[i] = static_cast<char>(0xa5);
         }
         WriteBytes(file, bytes);
     }},
};

class SqliteStoreDamage : public StoreTest, public testing::WithParamInterface<Damage> {};

TEST_P(SqliteStoreDamage, LogsMovesTheFileAsideAndStartsAFreshStoreFromDefaults) {
    // The store has not been opened yet, so the folder it would create has to be made here before
    // the damaged file can be written.
    fs::create_directories(file.parent_path());
    GetParam().write(file);
    // Read before the store opens, because opening moves the file away and puts a fresh one in its
    // place.
    const std::string original = ReadBytes(file);
    {
        auto store = OpenStore();
        EXPECT_TRUE(LoggedErrorNaming(log, file));
        std::vector<fs::path> copies = DamagedCopies(file);
        ASSERT_EQ(copies.size(), 1u);
        EXPECT_EQ(ReadBytes(copies[0]), original) << "the damaged file must be kept as it was";

        EXPECT_TRUE(store->IsPersistent());
        // The damaged files that hold a "day" give it the value 5, so getting the default of 1
        // shows that nothing was carried over from them.
        EXPECT_EQ(store->GetInt("day", 1), 1);
        EXPECT_TRUE(store->All().empty());
        store->SetInt("day", 2);
    }
    uint64_t before = log.LastSeq();
    auto reopened = OpenStore();
    EXPECT_FALSE(LoggedAnyError(log, before));
    EXPECT_EQ(reopened->GetInt("day", 1), 2);
    // Still one copy: the fresh store must open cleanly the second time and not be set aside in
    // its turn.
    EXPECT_EQ(DamagedCopies(file).size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Files, SqliteStoreDamage, testing::ValuesIn(damages),
                         [](const testing::TestParamInfo<Damage>& info) { return std::string(info.param.name); });

TEST_F(SqliteStoreTest, CarriesTheProgressOfAReadOnlyFileIntoAFreshOne) {
    // The temporary store is destroyed at the end of this statement and writes the 5 then, before
    // the file is made read-only.
    OpenStore()->SetInt("day", 5);
    fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const std::string original = ReadBytes(file);
    {
        auto store = OpenStore();
        EXPECT_TRUE(LoggedErrorNaming(log, file));
        std::vector<fs::path> copies = DamagedCopies(file);
        ASSERT_EQ(copies.size(), 1u);
        EXPECT_EQ(ReadBytes(copies[0]), original);
        // Unlike a damaged file, a read-only one can still be read, so its value must come along
        // into the fresh store, which can then save the 6.
        EXPECT_EQ(store->GetInt("day", 0), 5);
        store->SetInt("day", 6);
    }
    EXPECT_EQ(OpenStore()->GetInt("day", 0), 6);
    EXPECT_EQ(DamagedCopies(file).size(), 1u);
}

TEST_F(SqliteStoreTest, LogsEveryFlushsValuesBeforeWritingThem) {
    auto store = OpenStore();
    store->SetInt("day", 3);
    store->SetFloat("volume", 0.5f);
    store->Flush();
    // The whole line is compared, so the text, the key order and the number format are all fixed
    // here. The value 0.5 is exact in binary and prints without a tail of digits.
    EXPECT_TRUE(log.Contains("Saving progress to " + file.string() + ": {\"day\":3,\"volume\":0.5}"));
    uint64_t before = log.LastSeq();
    store->Flush();
    EXPECT_TRUE(log.Since(before).empty()) << "a flush with nothing to write says nothing";
}

// Sets or clears an environment variable for one scope.
class ScopedEnv {
public:
    // Keeps the name as a pointer, so it must outlive the object, as a string literal does. The
    // old value is copied instead, because setenv may invalidate what getenv returned.
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) {
            old_ = old;
        }
        Apply(value);
    }
    ~ScopedEnv() { Apply(old_ ? old_->c_str() : nullptr); }
    // A copy would put the old value back a second time, perhaps after another scope had changed
    // the variable.
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    // Null removes the variable, while an empty string sets it to empty; the path test needs both
    // cases.
    void Apply(const char* value) {
        if (value != nullptr) {
            setenv(name_, value, 1);
        } else {
            unsetenv(name_);
        }
    }
    const char* name_;
    std::optional<std::string> old_;
};

TEST(StorePath, FollowsTheDesktopDataFolderConvention) {
    struct Case {
        const char* xdgDataHome;
        const char* home;
        const char* expected;
    };
    // An empty or relative XDG_DATA_HOME counts as unset and HOME is used instead. With neither
    // usable, the file goes into the current folder under a longer name of its own.
    const Case cases[] = {
        {"/data", "/home/pupil", "/data/schoolday/progress.sqlite"},
        {nullptr, "/home/pupil", "/home/pupil/.local/share/schoolday/progress.sqlite"},
        {"", "/home/pupil", "/home/pupil/.local/share/schoolday/progress.sqlite"},
        {"relative/data", "/home/pupil", "/home/pupil/.local/share/schoolday/progress.sqlite"},
        {"/data", nullptr, "/data/schoolday/progress.sqlite"},
        {nullptr, nullptr, "./schoolday-progress.sqlite"},
        {nullptr, "", "./schoolday-progress.sqlite"},
    };
    for (const Case& c : cases) {
        // Both variables are restored at the end of each round, so no case sees the values of the
        // one before.
        ScopedEnv xdg("XDG_DATA_HOME", c.xdgDataHome);
        ScopedEnv home("HOME", c.home);
        EXPECT_EQ(DefaultStorePath(), fs::path(c.expected))
            << "XDG_DATA_HOME=" << (c.xdgDataHome ? c.xdgDataHome : "(unset)")
            << " HOME=" << (c.home ? c.home : "(unset)");
    }
}

} // namespace
} // namespace platform
