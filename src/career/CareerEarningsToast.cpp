#include "career/CareerEarningsToast.h"

#include <algorithm>
#include <cstdint>

#include "presentation/SoundManager.h"

namespace schoolday {

namespace {
// However large the change, the count takes at most this many steps.
constexpr int kMostSteps = 12;
constexpr double kStepSeconds = 0.07;
}  // namespace

std::string CareerEarningsToast::EarningsText(int total) { return "Career earnings: " + std::to_string(total); }

void CareerEarningsToast::Show(int from, int to) {
    if (Screen) Screen->SetActive(true);
    // A new count takes over from one still running.
    StartRoutine(CountUp(from, to));
}

platform::Routine CareerEarningsToast::CountUp(int from, int to) {
    // A later Show takes over; this count gives way at its next step.
    const int run = ++run_;
    const std::int64_t change = static_cast<std::int64_t>(to) - from;
    const std::int64_t steps = std::clamp<std::int64_t>(change < 0 ? -change : change, 1, kMostSteps);
    if (CareerSalaryText) CareerSalaryText->text = EarningsText(from);
    co_await platform::Seconds(0.25);
    if (run != run_) co_return;
    for (std::int64_t step = 1; step <= steps; ++step) {
        if (CareerSalaryText) CareerSalaryText->text = EarningsText(static_cast<int>(from + change * step / steps));
        if (change != 0 && SoundManager::soundManager) SoundManager::soundManager->PlayCoinSound();
        co_await platform::Seconds(kStepSeconds);
        if (run != run_) co_return;
    }
    co_await platform::Seconds(Stay);
    if (run == run_ && Screen) Screen->SetActive(false);
}

void CareerEarningsToast::Reflect(platform::FieldVisitor& v) {
    Field(v, "CareerSalaryText", CareerSalaryText);
    Field(v, "Screen", Screen);
    Field(v, "Stay", Stay);
}

}  // namespace schoolday
