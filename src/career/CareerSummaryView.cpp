#include "career/CareerSummaryView.h"

#include "career/CareerEarningsToast.h"
#include "career/CareerRecord.h"
#include "flow/GameConstants.h"
#include "platform/Runtime.h"

namespace schoolday {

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
    if (from != total && Earnings) Earnings->Show(from, total);
}

void CareerSummaryView::Reflect(platform::FieldVisitor& v) {
    Field(v, "DayText", DayText);
    Field(v, "CareerSalaryText", CareerSalaryText);
    Field(v, "Earnings", Earnings);
}

}  // namespace schoolday
