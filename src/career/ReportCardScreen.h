// ReportCardScreen: the career at a glance, opened from the main menu: the
// days worked, the career earnings, the stars of each of the twenty
// authored days and, per task kind, the share of right calls as a bar. It
// reads only the save store (CareerRecord), so it shows the same after a
// restart, and a store from before any of it was kept shows zeros.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace schoolday {

class ReportCardScreen : public platform::ComponentOf<ReportCardScreen> {
public:
    static constexpr std::string_view kTypeName = "ReportCardScreen";

    platform::Ref<platform::Text> DaysWorkedText;
    platform::Ref<platform::Text> CareerSalaryText;
    // Three marks per authored day, day by day: a day's first `stars` shine.
    std::vector<platform::Ref<platform::Image>> StarMarks;
    // One bar and its share per task kind: the kind of each bar, by the
    // name its stored counts use ("HallMonitor"), and the bars and shares in
    // the same order.
    std::vector<std::string> BarKinds;
    std::vector<platform::Ref<platform::Image>> Bars;
    std::vector<platform::Ref<platform::Text>> ShareTexts;
    // Where a bar starts and how long a full one is, in UI units.
    float BarLeft = 500.0f;
    float BarLength = 480.0f;
    platform::Ref<platform::Button> BackBtn;

    // "80%" for 4 right of 5 calls, "no calls yet" for none.
    static std::string ShareText(int right, int calls);

    void Reflect(platform::FieldVisitor& v) override;

protected:
    void OnStart() override;
    void OnEnable() override;
};

}  // namespace schoolday
