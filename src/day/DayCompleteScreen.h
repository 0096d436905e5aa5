// DayCompleteScreen: shown after the third task. It announces promotions on
// their days; Collect leads to class selection, and when the screen goes
// away the day's level is removed and the stored day counter moves on. It
// shows the day's three tasks with their scores and the day's total salary.
#pragma once

#include <string_view>
#include <vector>

#include "day/ScoreLine.h"
#include "platform/core/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace schoolday {

class DayCompleteScreen : public platform::ComponentOf<DayCompleteScreen> {
public:
    static constexpr std::string_view kTypeName = "DayCompleteScreen";

    platform::Ref<platform::Button> CollectBtn;
    platform::Ref<platform::Text> ClassUnlockText;
    // One line per task of the day, in the order they were played.
    std::vector<ScoreLine> TaskScores;
    platform::Ref<platform::Text> DayTotal_Text;

    // The promotion announced after the day with this index, or "" for none.
    static std::string_view PromotionMessageForDay(int finishedDay);
    // The day counter after `finishedDay`: one more, never past the largest int.
    static int NextDay(int finishedDay);

    void Reflect(platform::FieldVisitor& v) override;

protected:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

private:
    void ShowScores();
};

}  // namespace schoolday
