// CareerEarningsToast: the career earnings counting up on screen after a
// Collect, a coin sound on every step, over whatever screen comes next;
// it stays a moment and goes. Class selection keeps the total on show too
// (CareerSummaryView).
#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Routine.h"
#include "platform/ui/Text.h"

namespace schoolday {

class CareerEarningsToast : public platform::ComponentOf<CareerEarningsToast> {
public:
    static constexpr std::string_view kTypeName = "CareerEarningsToast";

    platform::Ref<platform::Text> CareerSalaryText;
    // The overlay the total is drawn on, up only while it shows.
    platform::Ref<platform::GameObject> Screen;
    // Seconds the final total stays.
    float Stay = 1.0f;

    static platform::Ref<CareerEarningsToast> careerEarningsToast;

    // Counts from `from` to `to` (both career totals).
    void Show(int from, int to);

    // "Career earnings: 19".
    static std::string EarningsText(int total);

    void Reflect(platform::FieldVisitor& v) override;

protected:
    void OnCreate() override;

private:
    platform::Routine CountUp(int from, int to);
    int run_ = 0;
};

}  // namespace schoolday
