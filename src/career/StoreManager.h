// StoreManager: the coin store. It is the only way to read or change the
// player's coin balance, which lives in the save store under
// "TotalCoinsEarned", and it holds the career's price and reward tables.
// The first time it ever runs on an installation it pays the starting grant.
// Every change of the balance is flushed to disk when it is made.
//
//     StoreManager& store = *StoreManager::storeManager;
//     if (store.BuyCurrentProduct(classIndex))            // covered? (deducts nothing)
//         store.SetTotalEarnedCoins(SaturatingAdd(store.GetTotalEarnedCoins(), -store.ReturnCostOfProduct(classIndex)));
//
// The balance never wraps: a credit that would pass the largest int stops
// there (SaturatingAdd).
#pragma once

#include <vector>

#include "platform/core/Component.h"

namespace schoolday {

// a + b, held within the range of int.
int SaturatingAdd(int a, int b);

class StoreManager : public platform::ComponentOf<StoreManager> {
public:
    static constexpr std::string_view kTypeName = "StoreManager";

    std::vector<int> RewardPerLevel;
    std::vector<int> GoodMarking_RewardPerTask;
    // The price of each class (job), by class index.
    std::vector<int> CostOfProduct;
    // Coins for one rewarded video watched to the end.
    int VideoReward = 0;

    static platform::Ref<StoreManager> storeManager;

    int GetTotalEarnedCoins();
    void SetTotalEarnedCoins(int temp);
    // Whether the balance covers the price of class `temp`; deducts nothing.
    bool BuyCurrentProduct(int temp);
    // 0 for an index with no entry.
    int ReturnCostOfProduct(int temp) const;
    int GetRewardOfLevel(int temp) const;
    int GetRewardofTask_GoodMarking(int temp) const;

    void Reflect(platform::FieldVisitor& v) override;

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    void PayStartingGrant();

    int TotalCoinsEarned = 0;
};

}  // namespace schoolday
