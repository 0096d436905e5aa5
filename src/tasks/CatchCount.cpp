/*
 * Writes the test's current catch count into the card's text, and leaves the old words when the
 * test or the text cannot be found.
 */
#include "tasks/CatchCount.h"

#include "platform/ui/Text.h"
#include "tasks/FindCheaterController.h"
#include "tasks/TaskHost.h"

namespace schoolday {

std::string CatchCount::TextFor(int caught) {
    // The total comes from the test's own winning count, so the two cannot drift apart.
    return "Caught " + std::to_string(caught) + " of " + std::to_string(FindCheaterController::kCatchesToWin);
}

void CatchCount::OnEnable() {
    TaskHost* host = CurrentTaskHost();
    platform::GameObject* classAtTest = host ? host->ClassAtTest() : nullptr;
    if (!classAtTest || !CaughtCount_Text) return;
    auto* test = classAtTest->GetComponent<FindCheaterController>();
    auto* words = CaughtCount_Text->GetComponentInChildren<platform::Text>(true);
    if (test && words) words->text = TextFor(test->StudentCatch);
}

}  // namespace schoolday
