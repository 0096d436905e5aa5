#include "career/StoreManager.h"

#include <climits>

#include "flow/GameConstants.h"
#include "platform/Runtime.h"

namespace schoolday {

platform::Ref<StoreManager> StoreManager::storeManager;

namespace {
int EntryAt(const std::vector<int>& table, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < table.size() ? table[static_cast<std::size_t>(index)] : 0;
}
platform::KeyValueStore& Store() { return platform::Runtime::Current().Store(); }
}  // namespace

int SaturatingAdd(int a, int b) {
    const long long sum = static_cast<long long>(a) + b;
    if (sum > INT_MAX) return INT_MAX;
    if (sum < INT_MIN) return INT_MIN;
    return static_cast<int>(sum);
}

// The first store keeps the field; a later one stays unregistered.
void StoreManager::OnCreate() {
    if (!storeManager) storeManager = this;
}

void StoreManager::OnStart() { PayStartingGrant(); }

// The marker and the coins go to disk in one save, so a game killed at any
// moment has either paid the grant (both are there) or not yet (neither is):
// it is paid exactly once, never twice and never lost.
void StoreManager::PayStartingGrant() {
    if (Store().GetInt(GameConstants::FirstTimeEntryForCoins, 0) != 0) return;
    Store().SetInt(GameConstants::FirstTimeEntryForCoins, 1);
    TotalCoinsEarned = SaturatingAdd(GetTotalEarnedCoins(), GameConstants::FirstTimeEntryCoins);
    Store().SetInt(GameConstants::TotalCoinsEarned, TotalCoinsEarned);
    Store().Flush();
}

int StoreManager::GetTotalEarnedCoins() {
    TotalCoinsEarned = Store().GetInt(GameConstants::TotalCoinsEarned, 0);
    return TotalCoinsEarned;
}

// Every change of the balance is durable at once: coins paid for a video or
// spent on a day must survive the game being killed a moment later.
void StoreManager::SetTotalEarnedCoins(int temp) {
    TotalCoinsEarned = temp;
    GameConstants::SavePrefsData(GameConstants::TotalCoinsEarned, temp);
}

bool StoreManager::BuyCurrentProduct(int temp) {
    const int balance = GetTotalEarnedCoins();
    if (temp < 0 || static_cast<std::size_t>(temp) >= CostOfProduct.size()) return false;
    return balance >= CostOfProduct[static_cast<std::size_t>(temp)];
}

int StoreManager::ReturnCostOfProduct(int temp) const { return EntryAt(CostOfProduct, temp); }
int StoreManager::GetRewardOfLevel(int temp) const { return EntryAt(RewardPerLevel, temp); }
int StoreManager::GetRewardofTask_GoodMarking(int temp) const { return EntryAt(GoodMarking_RewardPerTask, temp); }

void StoreManager::Reflect(platform::FieldVisitor& v) {
    Field(v, "RewardPerLevel", RewardPerLevel);
    Field(v, "GoodMarking_RewardPerTask", GoodMarking_RewardPerTask);
    Field(v, "CostOfProduct", CostOfProduct);
    Field(v, "VideoReward", VideoReward);
}

}  // namespace schoolday
