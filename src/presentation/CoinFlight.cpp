/*
 * Flies a set of coins from From to To, each starting Stagger seconds after the one before. Launch
 * shows the screen and starts the Fly routine, which moves the coins once a frame and calls Hide
 * at the end.
 */
#include "presentation/CoinFlight.h"

#include <algorithm>
#include <cmath>

#include "platform/Runtime.h"
#include "presentation/SoundManager.h"

namespace schoolday {

platform::Ref<CoinFlight> CoinFlight::coinFlight;

void CoinFlight::OnCreate() {
    // While the first instance is still referenced, later ones do not replace it.
    if (!coinFlight) coinFlight = this;
}

void CoinFlight::Launch() {
    if (Screen) Screen->SetActive(true);
    flying_ = true;
    StartRoutine(Fly());
}

void CoinFlight::Hide() {
    flying_ = false;
    for (auto& coin : Coins)
        if (coin) coin->GetGameObject().SetActive(false);
    if (Screen) Screen->SetActive(false);
}

platform::Routine CoinFlight::Fly() {
    // A second Launch raises run_, so the older routine ends at its next step without hiding the
    // new flight.
    const int run = ++run_;
    // With FlightTime 1, Stagger 0.1 and five coins, the last lands at 1.4 and the total is 1.5,
    // leaving time to notice the landing.
    const float total = FlightTime + Stagger * static_cast<float>(Coins.size());
    std::vector<bool> landed(Coins.size(), false);
    for (float t = 0.0f; t < total; t += platform::Runtime::Current().Time().DeltaTime()) {
        if (run != run_) co_return;
        for (std::size_t i = 0; i < Coins.size(); ++i) {
            if (!Coins[i]) continue;
            const float share = std::clamp((t - Stagger * static_cast<float>(i)) / FlightTime, 0.0f, 1.0f);
            platform::GameObject& coin = Coins[i]->GetGameObject();
            const bool inFlight = share > 0.0f && share < 1.0f;
            if (coin.ActiveSelf() != inFlight) coin.SetActive(inFlight);
            // The share stays at 1 after landing, so landed limits the sound to once per coin.
            if (share >= 1.0f && !landed[i]) {
                landed[i] = true;
                if (SoundManager::soundManager) SoundManager::soundManager->PlayCoinSound();
            }
            // Eased in, along an arc that rises above the straight line.
            const float eased = share * share * (3.0f - 2.0f * share);
            // At share 0.5 the coin is 120 units above the midpoint.
            const glm::vec2 at = From + (To - From) * eased + glm::vec2(0.0f, 120.0f * std::sin(share * 3.14159265f));
            coin.GetTransform().SetPosition({at.x, at.y, 0.0f});
        }
        co_await platform::NextFrame();
    }
    if (run == run_) Hide();
}

void CoinFlight::Reflect(platform::FieldVisitor& v) {
    Field(v, "Coins", Coins);
    Field(v, "Screen", Screen);
    Field(v, "From", From);
    Field(v, "To", To);
    Field(v, "FlightTime", FlightTime);
    Field(v, "Stagger", Stagger);
    Field(v, "flying", flying_);
}

}  // namespace schoolday
