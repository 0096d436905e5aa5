/*
 * Fills in the price and the video reward from the store once per showing, and leaves the old
 * texts when there is no store.
 */
#include "career/NotEnoughCashView.h"

#include <string>

#include "career/StoreManager.h"

namespace schoolday {

void NotEnoughCashView::OnEnable() {
    StoreManager* store = StoreManager::storeManager.Get();
    if (!store) return;
    if (PriceText && ClassSelection)
        PriceText->text = std::to_string(store->ReturnCostOfProduct(ClassSelection->CurrentSelectedClass));
    if (VideoRewardText) VideoRewardText->text = "+" + std::to_string(store->VideoReward);
}

}  // namespace schoolday
