/*
 * Lands the stamp for every judged call if one exists, then plays a sound only for task kinds
 * whose KindOf entry has verdictSound set.
 */
#include "day/DecisionMoment.h"

#include "day/TaskKinds.h"
#include "presentation/DecisionStamp.h"
#include "presentation/SoundManager.h"

namespace schoolday {

using Task = LevelManager::GamePlayTaskState;

void DecisionMoment(Task task, bool right) {
    if (DecisionStamp::decisionStamp) DecisionStamp::decisionStamp->Land(right);
    if (!KindOf(task).verdictSound || !SoundManager::soundManager) return;
    if (right)
        SoundManager::soundManager->PlayRightAnswerMusic();
    else
        SoundManager::soundManager->PlayWrongAnswerMusic();
}

}  // namespace schoolday
