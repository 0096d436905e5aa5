/*
 * Show clears the row and starts a FillIn routine that lights the stars one by one. A new Show
 * raises run_, which makes a routine still under way stop at its next check.
 */
#include "presentation/StarRow.h"

#include <algorithm>

#include "platform/Runtime.h"
#include "presentation/SoundManager.h"

namespace schoolday {

void StarRow::Show(int stars) {
    for (auto& star : Filled)
        if (star) star->SetActive(false);
    shown_ = 0;
    // The clamp keeps the index in FillIn within Filled: with three stars, 5 becomes 3 and -1
    // becomes 0.
    StartRoutine(FillIn(std::clamp(stars, 0, static_cast<int>(Filled.size())), ++run_));
}

platform::Routine StarRow::FillIn(int stars, int run) {
    co_await platform::Seconds(Delay);
    for (int i = 0; i < stars; ++i) {
        if (run != run_) co_return;
        if (platform::GameObject* star = Filled[static_cast<std::size_t>(i)].Get()) {
            star->SetActive(true);
            star->GetTransform().SetLocalScale({1.8f, 1.8f, 1.0f});
            platform::Runtime::Current().Tweens().Scale(*star, {1.0f, 1.0f, 1.0f}, 0.18f, platform::Ease::OutQuart);
        }
        // An empty entry still counts, sounds and takes its turn.
        shown_ = i + 1;
        if (SoundManager::soundManager) SoundManager::soundManager->PlayStarSound();
        co_await platform::Seconds(Between);
    }
    // Checked again because a new Show may have come during the last wait.
    if (run == run_ && Burst && stars > 0) Burst->Play();
}

void StarRow::Reflect(platform::FieldVisitor& v) {
    Field(v, "Filled", Filled);
    Field(v, "Burst", Burst);
    Field(v, "Delay", Delay);
    Field(v, "Between", Between);
    Field(v, "shown", shown_);
}

}  // namespace schoolday
