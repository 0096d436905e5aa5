/*
 * Land shows one mark, hides the other and shrinks the shown one to normal size with a tween,
 * while a ShowFor routine waits to take it down. Each Land raises run_ and hands the new value to
 * its routine, so only the latest call's routine hides the mark and the overlay.
 */
#include "presentation/DecisionStamp.h"

#include "platform/Runtime.h"

namespace schoolday {

platform::Ref<DecisionStamp> DecisionStamp::decisionStamp;

namespace {
constexpr float kDropScale = 2.2f;
constexpr float kDropSeconds = 0.14f;
}  // namespace

void DecisionStamp::OnCreate() {
    if (!decisionStamp) decisionStamp = this;
}

void DecisionStamp::Land(bool right) {
    platform::GameObject* mark = right ? Tick.Get() : Cross.Get();
    platform::GameObject* other = right ? Cross.Get() : Tick.Get();
    if (!mark) return;
    if (Screen && !Screen->ActiveSelf()) Screen->SetActive(true);
    if (other) other->SetActive(false);
    mark->SetActive(true);
    mark->GetTransform().SetLocalScale({kDropScale, kDropScale, 1.0f});
    platform::Runtime::Current().Tweens().Scale(*mark, {1.0f, 1.0f, 1.0f}, kDropSeconds, platform::Ease::OutQuart);
    StartRoutine(ShowFor(*mark, ++run_));
}

platform::Routine DecisionStamp::ShowFor(platform::GameObject& mark, int run) {
    // Counted from Land, so the drop is included: with the default Stay, 0.14 + 0.6 = 0.74 s.
    co_await platform::Seconds(kDropSeconds + Stay);
    // A later call's mark has taken over.
    if (run != run_) co_return;
    mark.SetActive(false);
    if (Screen) Screen->SetActive(false);
}

void DecisionStamp::Reflect(platform::FieldVisitor& v) {
    Field(v, "Tick", Tick);
    Field(v, "Cross", Cross);
    Field(v, "Screen", Screen);
    Field(v, "Stay", Stay);
}

}  // namespace schoolday
