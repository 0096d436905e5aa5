// CareerEarningsToast: the career earnings counting up on a label, a coin
// sound on every step. With an overlay (Screen) it is the count that
// follows a task's Collect over whatever screen comes next: it stays a
// moment and goes. Without one it counts where it stands, as class
// selection's total does (CareerSummaryView).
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
    // The overlay the total is drawn on, up only while it shows; none for a
    // label that stays.
    platform::Ref<platform::GameObject> Screen;
    // Seconds the final total stays.
    float Stay = 1.0f;

    // Counts from `from` to `to` (both career totals).
    void Show(int from, int to);

    // "Career earnings: 19".
    static std::string EarningsText(int total);

    void Reflect(platform::FieldVisitor& v) override;

private:
    platform::Routine CountUp(int from, int to);
    int run_ = 0;
};

}  // namespace schoolday
