// The fill bar watch.
#include "platform/ui/Image.h"
#include "presentation/SimpleFillAmount_Handler.h"
#include "tests/presentation/PresentationTestSupport.h"

namespace schoolday::testing {

// The bar and its watch sit on separate objects, and the bar starts empty. Completions are counted
// on the shared counter, so each test reads how often the watch fired.
class FillBar : public PresentationTest {
protected:
    FillBar() {
        image = &Object("Bar").AddComponent<platform::Image>();
        image->SetFillAmount(0.0f);
        handler = &Object("Watch").AddComponent<SimpleFillAmount_Handler>();
        handler->FillingImage = *image;
        handler->FillingComplete.AddListener(Counter(), [](Raised& r) { ++r.times; });
    }
    platform::Image* image;
    SimpleFillAmount_Handler* handler;
};

TEST_F(FillBar, PassesTheThresholdOnTheNinetySixthStepNotTheNinetyFifth) {
    // A step is about a hundredth, so 95 of them come to roughly 0.95 and must still not pass the
    // threshold; one more does.
    for (int i = 0; i < 95; ++i) handler->FillAmountAdder();
    EXPECT_LT(image->FillAmount(), 0.95f);
    handler->FillAmountAdder();
    EXPECT_GT(image->FillAmount(), 0.95f);
}

TEST_F(FillBar, AnArmedWatchOnAFullBarCompletesAtOnce) {
    image->SetFillAmount(0.97f);
    handler->FillingAmountStatus(true);
    // No frame is played after this call, so completion has to happen inside it. It also empties
    // the bar, hides both objects and disarms the watch.
    handler->StartFilling();
    EXPECT_EQ(Counter().times, 1);
    EXPECT_EQ(image->FillAmount(), 0.0f);
    EXPECT_FALSE(image->GetGameObject().ActiveSelf());
    EXPECT_FALSE(handler->GetGameObject().ActiveSelf());
    EXPECT_FALSE(handler->IsArmed());
}

TEST_F(FillBar, ListenersSeeTheBarFullWithItsObjectAlreadyHidden) {
    struct Seen {
        float fill = -1;
        bool barShown = true;
    } seen;
    auto& spy = Object("Spy");
    // Runs inside StartFilling, while seen is still in scope. With the previous test it fixes the
    // order: hide the bar, raise the list, then reset the fill.
    handler->FillingComplete.AddListener(spy, [&seen, this](platform::GameObject&) {
        seen.fill = image->FillAmount();
        seen.barShown = image->GetGameObject().ActiveSelf();
    });
    image->SetFillAmount(1.0f);
    handler->FillingAmountStatus(true);
    handler->StartFilling();
    EXPECT_EQ(seen.fill, 1.0f);
    EXPECT_FALSE(seen.barShown);
}

TEST_F(FillBar, AnArmedWatchNoticesTheBarWithinATenthOfASecond) {
    handler->FillingAmountStatus(true);
    handler->StartFilling();
    Seconds(0.5);
    EXPECT_EQ(Counter().times, 0);
    image->SetFillAmount(0.96f);
    // Rounds to 7 frames, about 0.117 s, just over a tenth of a second.
    Seconds(0.12);
    EXPECT_EQ(Counter().times, 1);
}

TEST_F(FillBar, ADisarmedWatchEndsWithoutCompleting) {
    struct Case {
        const char* what;
        bool armFirst;
    };
    for (const Case& c : {Case{"started disarmed", false}, Case{"disarmed while running", true}}) {
        // Restores the bar for each case, so the second does not start from the full bar the first
        // one left.
        image->GetGameObject().SetActive(true);
        image->SetFillAmount(0.5f);
        handler->FillingAmountStatus(c.armFirst);
        handler->StartFilling();
        // For the second case this disarms a watch that is already running; filling the bar
        // afterwards must have no effect.
        handler->FillingAmountStatus(false);
        image->SetFillAmount(1.0f);
        Seconds(0.3);
        EXPECT_EQ(Counter().times, 0) << c.what;
    }
}

TEST_F(FillBar, TwoWatchesCompleteTheBarOnce) {
    handler->FillingAmountStatus(true);
    handler->StartFilling();
    // Starts a second watch beside the first. Both have time to see the full bar, yet only one may
    // report it.
    handler->StartFilling();
    image->SetFillAmount(1.0f);
    Seconds(0.3);
    EXPECT_EQ(Counter().times, 1);
}

}  // namespace schoolday::testing
