/*
 * Fills the career summary afresh on every activation, so nothing has to tell it that the stored
 * numbers changed. OnEnable reads the stored day counter and CareerRecord, then writes into
 * whichever widgets are set. Lists are matched by position, so a short list or an empty slot just
 * leaves that part undrawn. OnStart wires the back button, which hides the screen so that the next
 * opening runs OnEnable again.
 */
#include "career/ReportCardScreen.h"

#include <algorithm>

#include "career/CareerEarningsToast.h"
#include "career/CareerRecord.h"
#include "flow/GameConstants.h"
#include "platform/Runtime.h"
#include "presentation/SoundManager.h"

namespace schoolday {

namespace {
constexpr glm::vec4 kStarLit{0.98f, 0.76f, 0.15f, 1.0f};
constexpr glm::vec4 kStarUnlit{0.82f, 0.80f, 0.74f, 1.0f};
}  // namespace

// Multiplying before dividing keeps the percentage in whole numbers, and the fraction is dropped:
// 2 of 3 gives 200 / 3 = 66%. The wider type keeps right * 100 from overflowing.
std::string ReportCardScreen::ShareText(int right, int calls) {
    if (calls <= 0) return "no calls yet";
    return std::to_string(static_cast<long long>(right) * 100 / calls) + "%";
}

void ReportCardScreen::OnStart() {
    if (BackBtn)
        BackBtn->onClick.AddListener(*this, [](ReportCardScreen& s) {
            PlayButtonClick();
            s.GetGameObject().SetActive(false);
        });
}

void ReportCardScreen::OnEnable() {
    const int days = std::max(0, platform::Runtime::Current().Store().GetInt(GameConstants::CurrentLevelPrefs, 0));
    if (DaysWorkedText) DaysWorkedText->text = "Days worked: " + std::to_string(days);
    if (CareerSalaryText) CareerSalaryText->text = CareerEarningsToast::EarningsText(CareerRecord::CareerSalary());
    for (int day = 0; day < CareerRecord::kStarDays; ++day) {
        const int stars = CareerRecord::Stars(day);
        for (int k = 0; k < CareerRecord::kMaxStars; ++k) {
            // Marks lie day after day: with three per day, the second mark of day index 2 is 2 * 3
            // + 1 = 7.
            const std::size_t at = static_cast<std::size_t>(day * CareerRecord::kMaxStars + k);
            if (at < StarMarks.size() && StarMarks[at]) StarMarks[at]->color = k < stars ? kStarLit : kStarUnlit;
        }
    }
    for (std::size_t i = 0; i < BarKinds.size(); ++i) {
        const std::string& kind = BarKinds[i];
        const int calls = CareerRecord::Calls(kind);
        const int right = CareerRecord::RightCalls(kind);
        const float share = calls > 0 ? static_cast<float>(static_cast<double>(right) / calls) : 0.0f;
        if (i < Bars.size() && Bars[i]) {
            // The bar grows from its left end; an empty one keeps a sliver.
            const float length = std::max(4.0f, BarLength * share);
            Bars[i]->size.x = length;
            platform::Transform& t = Bars[i]->GetGameObject().GetTransform();
            // The position is the bar's centre, so it shifts by half the length: a share of 0.8
            // gives 480 * 0.8 = 384, centred at 500 + 192 = 692.
            t.SetPosition({BarLeft + length * 0.5f, t.Position().y, t.Position().z});
        }
        if (i < ShareTexts.size() && ShareTexts[i]) ShareTexts[i]->text = ShareText(right, calls);
    }
}

void ReportCardScreen::Reflect(platform::FieldVisitor& v) {
    Field(v, "DaysWorkedText", DaysWorkedText);
    Field(v, "CareerSalaryText", CareerSalaryText);
    Field(v, "StarMarks", StarMarks);
    Field(v, "BarKinds", BarKinds);
    Field(v, "Bars", Bars);
    Field(v, "ShareTexts", ShareTexts);
    Field(v, "BarLeft", BarLeft);
    Field(v, "BarLength", BarLength);
    Field(v, "BackBtn", BackBtn);
}

}  // namespace schoolday
