/*
 * Fills the panel's texts once per activation, so the class must be on show before the panel is.
 */
#include "career/PayConfirmView.h"

#include "career/StoreManager.h"

namespace schoolday {

std::string PayConfirmView::Question(int price) { return "Pay " + std::to_string(price) + " coins to work here today?"; }

std::string PayConfirmView::BalanceAfter(int balance) {
    return "You will have " + std::to_string(balance) + (balance == 1 ? " coin" : " coins") + " left";
}

void PayConfirmView::OnEnable() {
    StoreManager* store = StoreManager::storeManager.Get();
    if (!store || !ClassSelection) return;
    const int price = store->ReturnCostOfProduct(ClassSelection->CurrentSelectedClass);
    if (QuestionText) QuestionText->text = Question(price);
    // The same saturating sum UnlockSpecialOffer stores on payment: 200 coins at price 150 shows
    // 50.
    if (BalanceAfterText) BalanceAfterText->text = BalanceAfter(SaturatingAdd(store->GetTotalEarnedCoins(), -price));
}

}  // namespace schoolday
