// CareerSummaryView: what class selection shows of the career: the day to
// be played ("Day 5 of 20") and the career earnings, which count up with
// the coin sound when they grew since this screen last showed them (after
// a day's Collect).
#pragma once

#include "career/CareerEarningsToast.h"
#include "platform/core/Component.h"
#include "platform/core/Routine.h"
#include "platform/ui/Text.h"

namespace schoolday {

class CareerSummaryView : public platform::ComponentOf<CareerSummaryView> {
public:
    static constexpr std::string_view kTypeName = "CareerSummaryView";

    platform::Ref<platform::Text> DayText;
    platform::Ref<platform::Text> CareerSalaryText;
    // The count on that label.
    platform::Ref<CareerEarningsToast> Earnings;

    void Reflect(platform::FieldVisitor& v) override;

protected:
    void OnEnable() override;

private:
    platform::Routine Refresh();
    // The total on show, -1 before the first showing.
    int shownTotal_ = -1;
};

}  // namespace schoolday
