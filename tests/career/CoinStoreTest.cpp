// The coin store: the starting grant, covering a price, a balance that
// never wraps, and the coin labels.
#include <climits>

#include "career/StoreManager.h"
#include "platform/store/MemoryStore.h"
#include "tests/game/GameTestSupport.h"

namespace schoolday::testing {

namespace {
// A runtime holding only a StoreManager, without the rest of the game. The runtime owns the scene
// and its objects, so the plain store pointer is valid only as long as this struct lives.
struct StoreWorld {
    std::unique_ptr<platform::Runtime> runtime;
    StoreManager* store = nullptr;

    // The order matters: the save store is swapped in first, then filled by the callback, and only
    // then is the StoreManager created. It therefore starts on the prepared values, as after a
    // restart.
    explicit StoreWorld(std::function<void(platform::KeyValueStore&)> before = {},
                        std::unique_ptr<platform::KeyValueStore> saves = nullptr) {
        platform::RuntimeOptions options;
        options.echoLogToStderr = false;
        runtime = std::make_unique<platform::Runtime>(std::move(options));
        if (saves) runtime->SetStore(std::move(saves));
        if (before) before(runtime->Store());
        store = &runtime->Scene().CreateObject("StoreManager").AddComponent<StoreManager>();
        // Prices by class index: class 0 is free and class 1 costs 150. Any other index has no
        // price here.
        store->CostOfProduct = {0, 150};
        runtime->Tick(1.0 / 60.0);
    }
};
}  // namespace

TEST(CoinStore, PaysTheStartingGrantOnceEver) {
    StoreWorld fresh;
    EXPECT_EQ(fresh.store->GetTotalEarnedCoins(), 100);
    EXPECT_EQ(fresh.runtime->Store().GetInt("FirstTimeEntryForCoins", 0), 1);

    // With the flag already stored, the grant is not paid again, so the balance stays at 40 and
    // does not become 140.
    StoreWorld later([](platform::KeyValueStore& s) {
        s.SetInt("FirstTimeEntryForCoins", 1);
        s.SetInt("TotalCoinsEarned", 40);
    });
    EXPECT_EQ(later.store->GetTotalEarnedCoins(), 40);
}

namespace {
// A store whose "disk" is what the last Flush wrote; it keeps every flush so
// a test can start again from any moment a kill could leave behind.
class FlushRecorder final : public platform::KeyValueStore {
public:
    using Values = std::map<std::string, platform::StoredValue, std::less<>>;
    // The list belongs to the caller and must outlive the recorder, which keeps only a reference.
    // This lets a test read the snapshots after handing the store to the runtime.
    explicit FlushRecorder(std::vector<Values>& flushes) : flushes_(flushes) {}

    int GetInt(std::string_view key, int defaultValue) const override { return memory_.GetInt(key, defaultValue); }
    float GetFloat(std::string_view key, float defaultValue) const override {
        return memory_.GetFloat(key, defaultValue);
    }
    void StoreInt(std::string_view key, int value) override { memory_.SetInt(key, value); }
    void StoreFloat(std::string_view key, float value) override { memory_.SetFloat(key, value); }
    bool HasKey(std::string_view key) const override { return memory_.HasKey(key); }
    // Adds a full copy of the current values. Changes made after the last flush are in no
    // snapshot, just as a kill would lose them.
    void Flush() override { flushes_.push_back(memory_.All()); }
    Values All() const override { return memory_.All(); }

private:
    platform::MemoryStore memory_;
    std::vector<Values>& flushes_;
};

// A missing key reads as 0, so a snapshot taken before the coins were written can be asked too.
int IntIn(const FlushRecorder::Values& values, const char* key) {
    const auto found = values.find(key);
    return found == values.end() ? 0 : found->second.intValue;
}
}  // namespace

// A first start killed at any moment: whatever reached the disk, before the
// first save or after any of them, the next start shows the grant exactly
// once, never lost and never twice.
TEST(CoinStore, AFirstStartKilledAtAnyMomentPaysTheGrantExactlyOnce) {
    // Begins with one empty snapshot, which stands for a kill before anything was saved.
    std::vector<FlushRecorder::Values> flushes{{}};
    StoreWorld first({}, std::make_unique<FlushRecorder>(flushes));
    // More than that first snapshot must exist, or the loop below would test nothing but a fresh
    // start.
    ASSERT_GT(flushes.size(), 1u);
    EXPECT_EQ(IntIn(flushes.back(), "TotalCoinsEarned"), 100);

    for (const FlushRecorder::Values& disk : flushes) {
        // Each snapshot is loaded into a new store before its StoreManager starts. A snapshot with
        // the flag but without the coins would lose the grant, so the two must not reach the disk
        // in that order.
        StoreWorld restarted([&disk](platform::KeyValueStore& s) {
            for (const auto& [key, value] : disk) s.SetInt(key, value.intValue);
        });
        EXPECT_EQ(restarted.store->GetTotalEarnedCoins(), 100) << disk.size() << " keys on disk";
    }
}

TEST(CoinStore, CoversAPriceTheBalanceReachesAndDeductsNothing) {
    struct Case {
        int balance;
        int classIndex;
        bool covered;
    };
    // A balance equal to the price is enough, and one coin less is not. Index 2 and index -1 lie
    // outside the two prices, so they are refused even with 1000 coins.
    const Case cases[] = {{150, 1, true}, {149, 1, false}, {0, 0, true}, {1000, 2, false}, {1000, -1, false}};
    StoreWorld world;
    for (const Case& c : cases) {
        world.store->SetTotalEarnedCoins(c.balance);
        EXPECT_EQ(world.store->BuyCurrentProduct(c.classIndex), c.covered) << c.balance << " for " << c.classIndex;
        // The call only answers whether the price is covered. The balance stays the same even on a
        // yes, so spending is a separate step for the caller.
        EXPECT_EQ(world.store->GetTotalEarnedCoins(), c.balance);
    }
}

TEST(CoinStore, ABalanceStopsAtTheEndsOfIntInsteadOfWrapping) {
    struct Case {
        int balance;
        int change;
        int result;
    };
    // INT_MAX - 10 has room for 10, so adding 50 stops at INT_MAX. In the same way INT_MIN + 5
    // less 50 stops at INT_MIN. Sums that fit are exact, negative changes included.
    const Case cases[] = {{100, 50, 150}, {INT_MAX - 10, 50, INT_MAX}, {INT_MAX, INT_MAX, INT_MAX},
                          {INT_MIN + 5, -50, INT_MIN}, {10, -10, 0}};
    for (const Case& c : cases) EXPECT_EQ(SaturatingAdd(c.balance, c.change), c.result) << c.balance << "+" << c.change;
}

class CoinLabels : public GameTest {};

// The label is on show once the player is past the main menu, and only then is the balance
// changed. The number must arrive without any further click.
TEST_F(CoinLabels, FollowTheBalanceWithinHalfASecondWhileVisible) {
    ReachMainMenu();
    Do("click MainMenu/PlayBtn");
    StoreManager::storeManager->SetTotalEarnedCoins(321);
    Do("wait 0.5");
    EXPECT_EQ(Do("get CurrencyBg/CoinPanel/CurrencyText")["components"]["Text"]["text"], "321");
}

TEST_F(CoinLabels, FinishingATaskOrADayPaysNoCoins) {
    const int before = StoreManager::storeManager->GetTotalEarnedCoins();
    // Steps through the states directly, so no call is judged. The wait that follows leaves time
    // for a late payment to show itself.
    for (GameState state : {GameState::GamePlay, GameState::TaskComplete, GameState::GamePlay, GameState::DayComplete})
        Game().ChangeGameState(state);
    Do("wait 1");
    EXPECT_EQ(StoreManager::storeManager->GetTotalEarnedCoins(), before);
}

}  // namespace schoolday::testing
