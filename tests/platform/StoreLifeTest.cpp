// The save store over a session's life: another copy of the game on the
// same save, a file removed while playing, a disk that fills up and empties
// again, a store that was never named.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>

#include <sys/resource.h>
#include <unistd.h>

#include "platform/log/Log.h"
#include "platform/store/SqliteStore.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

class StoreLife : public testing::Test {
protected:
    StoreLife() {
        log.SetEchoToStderr(false);
        const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
        folder = fs::temp_directory_path() / ("schoolday-store-life-" + std::string(test->name()) + "-" +
                                              std::to_string(getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
        file = folder / "progress.sqlite";
    }
    ~StoreLife() override { fs::remove_all(folder); }
    std::unique_ptr<SqliteStore> Open() { return SqliteStore::Open(file, log); }
    bool Logged(const std::string& words, uint64_t since = 0) {
        for (const LogLine& line : log.Since(since))
            if (line.text.find(words) != std::string::npos) return true;
        return false;
    }
    bool LeftoversBeside() {
        for (const auto& entry : fs::directory_iterator(folder))
            if (entry.path().filename().string().starts_with("progress.sqlite.new")) return true;
        return false;
    }

    Log log;
    fs::path folder;
    fs::path file;
};

// The second copy's saves would silently undo the first's: it plays on
// with the progress it found and says so, and the first copy's saves count.
TEST_F(StoreLife, ASecondCopyOnTheSameSaveReadsItsProgressAndSavesNothing) {
    auto first = Open();
    first->SetInt("TotalCoinsEarned", 100);
    first->Flush();
    ASSERT_TRUE(first->IsPersistent());
    EXPECT_TRUE(first->SavingNotice().empty());

    auto second = Open();
    EXPECT_FALSE(second->IsPersistent());
    EXPECT_EQ(second->GetInt("TotalCoinsEarned", 0), 100);
    EXPECT_NE(second->SavingNotice().find("Another copy of the game"), std::string::npos);
    EXPECT_TRUE(Logged("in use by another copy of the game"));
    second->SetInt("TotalCoinsEarned", 150);
    second->Flush();
    second.reset();

    first->SetInt("TotalCoinsEarned", 150);
    first->Flush();
    first.reset();
    // Once the first copy has gone, the save is free again.
    auto later = Open();
    EXPECT_TRUE(later->IsPersistent());
    EXPECT_EQ(later->GetInt("TotalCoinsEarned", 0), 150);
}

TEST_F(StoreLife, AFileRemovedDuringPlayIsMadeAgainAtTheNextSaveWithAllProgress) {
    auto store = Open();
    store->SetInt("CurrentLevel", 3);
    store->Flush();
    fs::remove(file);
    store->SetInt("TotalCoinsEarned", 40);
    store->Flush();
    EXPECT_TRUE(Logged("was removed while the game ran"));
    EXPECT_TRUE(fs::exists(file));
    store.reset();
    auto reopened = Open();
    EXPECT_EQ(reopened->GetInt("CurrentLevel", 0), 3);
    EXPECT_EQ(reopened->GetInt("TotalCoinsEarned", 0), 40);
}

// A full disk, as the file size limit gives it: nothing to move aside, so
// the log says the store could not be made; nothing half-made stays; the
// next save after space returns makes the store.
TEST_F(StoreLife, AStoreThatCannotBeMadeLeavesNothingAndIsMadeWhenSpaceReturns) {
    std::ofstream(folder / "progress.sqlite.new") << "";  // left by an earlier full disk
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit none = old;
    none.rlim_cur = 0;
    setrlimit(RLIMIT_FSIZE, &none);
    auto store = Open();
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(store->IsPersistent());
    EXPECT_FALSE(store->SavingNotice().empty());
    EXPECT_TRUE(Logged("Could not create the save store " + file.string()));
    EXPECT_FALSE(Logged("aside")) << "there was nothing to move aside";
    EXPECT_FALSE(LeftoversBeside());

    store->SetInt("CurrentLevel", 2);
    store->Flush();
    EXPECT_TRUE(store->IsPersistent());
    EXPECT_TRUE(store->SavingNotice().empty());
    store.reset();
    EXPECT_EQ(Open()->GetInt("CurrentLevel", 0), 2);
}

TEST_F(StoreLife, AFolderThatCannotBeMadeIsTriedAgainAtTheNextSave) {
    file = folder / "saves" / "progress.sqlite";
    std::ofstream(folder / "saves") << "a file where the folder should be";
    auto store = Open();
    EXPECT_FALSE(store->IsPersistent());
    store->SetInt("CurrentLevel", 4);
    store->Flush();
    EXPECT_FALSE(store->IsPersistent());
    fs::remove(folder / "saves");
    store->Flush();
    store->SetInt("FirstTimeEntry", 1);
    store->Flush();
    EXPECT_TRUE(store->IsPersistent());
    store.reset();
    auto reopened = Open();
    EXPECT_EQ(reopened->GetInt("CurrentLevel", 0), 4);
    EXPECT_EQ(reopened->GetInt("FirstTimeEntry", 0), 1);
}

TEST_F(StoreLife, AnEmptyStoreNameSaysSoAndPlaysFromMemory) {
    auto store = SqliteStore::Open("", log);
    EXPECT_FALSE(store->IsPersistent());
    EXPECT_TRUE(Logged("No save store file was named"));
    EXPECT_FALSE(Logged("aside"));
    EXPECT_FALSE(fs::exists(".new"));
}

}  // namespace
}  // namespace platform
