/*
 * Polls the store rather than being told of changes, so the label can lag a payment by about half
 * a second.
 */
#include "career/CurrenyUpdateUIHandler.h"

#include "career/StoreManager.h"

namespace schoolday {

void CurrenyUpdateUIHandler::OnEnable() { StartRoutine(Refresh()); }

platform::Routine CurrenyUpdateUIHandler::Refresh() {
    while (true) {
        // Tested on each pass, so a store that appears later is still picked up.
        if (CurrencyText && StoreManager::storeManager)
            CurrencyText->text = std::to_string(StoreManager::storeManager->GetTotalEarnedCoins());
        co_await platform::Seconds(0.5);
    }
}

void CurrenyUpdateUIHandler::Reflect(platform::FieldVisitor& v) { Field(v, "CurrencyText", CurrencyText); }

}  // namespace schoolday
