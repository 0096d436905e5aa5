// The button pulse and the activation relay.
#include "presentation/EnableDisableHandler.h"
#include "presentation/SimpleButtonScaleUIHandler.h"
#include "tests/presentation/PresentationTestSupport.h"

namespace schoolday::testing {

class Pulse : public PresentationTest {};

TEST_F(Pulse, GrowsThenSettlesBelowItsTargetAndRepeatsEverySixTenths) {
    auto& button = Object("Button");
    button.AddComponent<SimpleButtonScaleUIHandler>();
    Seconds(0.1);
    const float grown = button.GetTransform().LocalScale().x;
    EXPECT_GT(grown, 1.05f);
    float peak = grown;
    // Together with the first 6 frames these 30 make 36, or 0.6 s: one whole cycle, after which
    // the scale must be back at exactly its resting 1.
    for (int i = 0; i < 30; ++i) {
        Frames(1);
        peak = std::max(peak, button.GetTransform().LocalScale().x);
    }
    EXPECT_LT(peak, 1.25f);
    EXPECT_FLOAT_EQ(button.GetTransform().LocalScale().x, 1.0f);
    // Growth again 0.15 s later shows that the pulse repeats.
    Seconds(0.15);
    EXPECT_GT(button.GetTransform().LocalScale().x, 1.05f);
}

TEST_F(Pulse, StopsWhenHiddenAndStartsAfreshWhenShownAgain) {
    auto& button = Object("Button");
    button.AddComponent<SimpleButtonScaleUIHandler>();
    Seconds(0.2);
    button.SetActive(false);
    Seconds(1.0);
    EXPECT_FLOAT_EQ(button.GetTransform().LocalScale().x, 1.0f);
    // The first check falls 1.2 s after the start, two whole cycles, where a pulse still running
    // would also be back at 1. This extra second moves the next check to mid-cycle.
    Seconds(1.0);
    EXPECT_FLOAT_EQ(button.GetTransform().LocalScale().x, 1.0f);
    button.SetActive(true);
    Seconds(0.1);
    EXPECT_GT(button.GetTransform().LocalScale().x, 1.05f);
}

class ActivationRelay : public PresentationTest {};

TEST_F(ActivationRelay, RaisesEnableOnEachActivationAndDisableOnEachDeactivation) {
    auto& shown = Object("Shown").AddComponent<Raised>();
    auto& hidden = Object("Hidden").AddComponent<Raised>();
    auto& panel = Object("Panel");
    // Hidden before the relay is added, so the activations counted are just those of the loop: two
    // rounds, two raises on each list.
    panel.SetActive(false);
    auto& relay = panel.AddComponent<EnableDisableHandler>();
    relay.enableActions.AddListener(shown, [](Raised& r) { ++r.times; });
    relay.disableActions.AddListener(hidden, [](Raised& r) { ++r.times; });
    for (int i = 0; i < 2; ++i) {
        panel.SetActive(true);
        panel.SetActive(false);
    }
    EXPECT_EQ(shown.times, 2);
    EXPECT_EQ(hidden.times, 2);
}

}  // namespace schoolday::testing
