/*
 * Writes the label through CareerRecord::DayName once per activation; a counter changed later
 * waits for the next one.
 */
#include "career/DayNameLabel.h"

#include "career/CareerRecord.h"
#include "flow/GameConstants.h"

namespace schoolday {

void DayNameLabel::OnEnable() {
    if (DayText)
        DayText->text = CareerRecord::DayName(
            GameConstants::ReturnIntPrefsData(GameConstants::CurrentLevelPrefs, GameConstants::CurrentLevel));
}

}  // namespace schoolday
