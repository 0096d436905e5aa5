/*
 * Writes the tally into the text under the card when the component is enabled. If the level, the
 * test or the text is missing, the old words stay; the total follows kCatchesToWin, so both change
 * together.
 */
#include "tasks/CatchCount.h"

#include "day/GameAccess.h"
#include "day/LevelManager.h"
#include "platform/ui/Text.h"
#include "tasks/FindCheaterController.h"

namespace schoolday {

std::string CatchCount::TextFor(int caught) {
    return "Caught " + std::to_string(caught) + " of " + std::to_string(FindCheaterController::kCatchesToWin);
}

void CatchCount::OnEnable() {
    LevelManager* level = CurrentLevel();
    if (!level || !level->Characters_Sit_FindCheater || !CaughtCount_Text) return;
    auto* test = level->Characters_Sit_FindCheater->GetComponent<FindCheaterController>();
    auto* words = CaughtCount_Text->GetComponentInChildren<platform::Text>(true);
    if (test && words) words->text = TextFor(test->StudentCatch);
}

}  // namespace schoolday
