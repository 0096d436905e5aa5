/*
 * Watches the bar with a routine that checks once, waits and starts its successor, until the bar
 * is full enough or the watch is disarmed.
 */
#include "presentation/SimpleFillAmount_Handler.h"

#include "platform/core/GameObject.h"

namespace schoolday {

namespace {
constexpr float kComplete = 0.95f;
constexpr float kStep = 0.01f;
}  // namespace

void SimpleFillAmount_Handler::FillAmountAdder() {
    if (FillingImage) FillingImage->SetFillAmount(FillingImage->FillAmount() + kStep);
}

void SimpleFillAmount_Handler::FillingAmountStatus(bool temp) { disableFillAmount = temp; }

void SimpleFillAmount_Handler::StartFilling() { StartRoutine(FillingStatus()); }

platform::Routine SimpleFillAmount_Handler::FillingStatus() {
    const float fill = FillingImage ? FillingImage->FillAmount() : 0.0f;
    if (fill > kComplete && disableFillAmount) {
        // Disarmed before the actions run, so one that calls StartFilling does not complete a
        // second time unless it arms the watch again.
        disableFillAmount = false;
        FillingImage->GetGameObject().SetActive(false);
        FillingComplete.Invoke();
        // Tested again because the actions may have changed the reference.
        if (FillingImage) FillingImage->SetFillAmount(0.0f);
        GetGameObject().SetActive(false);
        co_return;
    }
    if (fill < kComplete && disableFillAmount) {
        co_await platform::Seconds(0.1);
        // The new routine reads the bar and the flag afresh.
        StartRoutine(FillingStatus());
    }
}

void SimpleFillAmount_Handler::Reflect(platform::FieldVisitor& v) {
    Field(v, "FillingImage", FillingImage);
    Field(v, "FillingComplete", FillingComplete);
}

}  // namespace schoolday
