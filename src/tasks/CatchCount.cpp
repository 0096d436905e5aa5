#include "tasks/CatchCount.h"

#include "day/GameAccess.h"
#include "day/LevelManager.h"
#include "tasks/FindCheaterController.h"

namespace schoolday {

void CatchCount::OnEnable() {
    LevelManager* level = CurrentLevel();
    if (!level || !level->Characters_Sit_FindCheater || !CaughtCount_Text) return;
    if (auto* test = level->Characters_Sit_FindCheater->GetComponent<FindCheaterController>())
        CaughtCount_Text->text = TextFor(test->StudentCatch);
}

}  // namespace schoolday
