// DayCompleteScreen: shown after the third task. It names the day, fills in
// the stars the day earned, shows the day's three tasks with their scores
// and the day's total salary, and when the day opens a class, announces it
// on a card of its own ("High School is open!" with the promotion). Collect
// adds the last task's salary and the day's stars to the career and leads
// to class selection; when the screen goes away the day's level is removed
// and the stored day counter moves on.
#pragma once

#include <string_view>
#include <vector>

#include "day/ScoreLine.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "presentation/RewardBurst.h"
#include "presentation/StarRow.h"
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
    // "Day 5 of 20", the day just finished.
    platform::Ref<platform::Text> DayText;
    platform::Ref<StarRow> Stars;
    // The card of a promotion: "High School is open!" above ClassUnlockText.
    platform::Ref<platform::GameObject> PromotionCard;
    platform::Ref<platform::Text> ClassOpenText;
    platform::Ref<RewardBurst> PromotionBurst;
    // The scores' card, moved aside while the promotion card is up.
    platform::Ref<platform::GameObject> ScoreCard;
    float ScoreCardAloneX = 640.0f;
    float ScoreCardBesidePromotionX = 455.0f;

    // The class the day with this index opens (its unlock day is the next
    // day), or -1 for none.
    static int ClassOpenedAfter(int finishedDay);
    // The promotion announced after the day with this index, or "" for none.
    static std::string_view PromotionMessageForDay(int finishedDay);
    // The stars the level's day earned so far, by its share of right calls.
    static int StarsOfDay(const class ScoreTally& tally);
    // The day counter after `finishedDay`: one more, never past the largest int.
    static int NextDay(int finishedDay);

    void Reflect(platform::FieldVisitor& v) override;

protected:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

private:
    void ShowScores();
    void ShowPromotion(int finishedDay);
    void Collect();
};

}  // namespace schoolday
