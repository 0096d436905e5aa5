#include "career/CareerSummaryView.h"

#include <algorithm>
#include <cstdint>

#include "career/CareerEarningsToast.h"
#include "career/CareerRecord.h"
#include "flow/GameConstants.h"
#include "platform/Runtime.h"
#include "presentation/SoundManager.h"

namespace schoolday {

namespace {
constexpr int kMostSteps = 12;
}

void CareerSummaryView::OnEnable() { StartRoutine(Refresh()); }

// The day complete screen counts the finished day a frame after this
// screen came up, so the day is named once that has happened.
platform::Routine CareerSummaryView::Refresh() {
    const int total = CareerRecord::CareerSalary();
    const int from = shownTotal_ < 0 ? total : shownTotal_;
    if (CareerSalaryText) CareerSalaryText->text = CareerEarningsToast::EarningsText(from);
    co_await platform::NextFrame();
    if (DayText)
        DayText->text = CareerRecord::DayName(
            platform::Runtime::Current().Store().GetInt(GameConstants::CurrentLevelPrefs, GameConstants::CurrentLevel));
    shownTotal_ = total;
    if (from == total) co_return;
    co_await platform::Seconds(0.3);
    const std::int64_t change = static_cast<std::int64_t>(total) - from;
    const std::int64_t steps = std::clamp<std::int64_t>(change < 0 ? -change : change, 1, kMostSteps);
    for (std::int64_t step = 1; step <= steps; ++step) {
        if (CareerSalaryText)
            CareerSalaryText->text = CareerEarningsToast::EarningsText(static_cast<int>(from + change * step / steps));
        if (SoundManager::soundManager) SoundManager::soundManager->PlayCoinSound();
        co_await platform::Seconds(0.07);
    }
}

void CareerSummaryView::Reflect(platform::FieldVisitor& v) {
    Field(v, "DayText", DayText);
    Field(v, "CareerSalaryText", CareerSalaryText);
}

}  // namespace schoolday
