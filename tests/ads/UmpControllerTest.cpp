// The consent flow: shown while consent is required, again when dismissed.
#include "ads/UmpController.h"
#include "tests/ads/AdsTestSupport.h"

namespace schoolday::testing {

namespace {
// Drives the consent controller against a simulated consent service in a runtime of its own. The
// constructor sets how the service answers, Run creates the controller and plays a second, and
// each test then answers or dismisses the form and checks what is on screen. The settings have to
// be in place before Run, because the controller starts its flow there.
struct ConsentFlow {
    AdsWorld world;
    // Bound from world, so it must stay declared after it: members are initialised in declaration
    // order.
    platform::consent::ConsentService& consent = world.Services().Consent();

    ConsentFlow(bool required, bool formAvailable = true) {
        consent.GetSettings() = {required, formAvailable, 0.2};
    }
    void Run() {
        controller = &world.Rt().Scene().CreateObject("UmpController");
        controller->AddComponent<UmpController>();
        world.Play(1.0);
    }
    platform::GameObject* controller = nullptr;
};
}  // namespace

TEST(ConsentFlow, ShowsTheFormOnlyWhileConsentIsRequiredAndAFormExists) {
    struct Case {
        bool required;
        bool formAvailable;
        bool shown;
    };
    for (const Case& c : {Case{true, true, true}, Case{false, true, false}, Case{true, false, false}}) {
        // A fresh world for each case, so no answer or form carries over from the one before.
        ConsentFlow flow(c.required, c.formAvailable);
        flow.Run();
        EXPECT_EQ(flow.consent.FormOnScreen(), c.shown) << "required " << c.required << " form " << c.formAvailable;
    }
}

TEST(ConsentFlow, RunsOnlyOnceHoweverOftenItsObjectIsSwitchedOffAndOn) {
    for (int times : {1, 3}) {
        ConsentFlow flow(true);
        flow.Run();
        flow.consent.Accept();
        flow.world.Play(1.0);
        // Were the flow to run again, the forgotten answer would bring the form back.
        flow.consent.Reset();
        // One switch off and on could pass by chance of state, so three in a row are tried too;
        // each leaves a second for a form to appear.
        for (int k = 0; k < times; ++k) {
            flow.controller->SetActive(false);
            flow.world.Play(0.1);
            flow.controller->SetActive(true);
            flow.world.Play(1.0);
        }
        EXPECT_FALSE(flow.consent.FormOnScreen()) << times << " times";
    }
}

TEST(ConsentFlow, AFormDismissedWithoutAnAnswerComesBackAndAnAnswerEndsIt) {
    ConsentFlow flow(true);
    flow.Run();
    flow.consent.Dismiss();
    // Time for the controller to notice the dismissal and bring the form up again.
    flow.world.Play(1.0);
    EXPECT_TRUE(flow.consent.FormOnScreen());
    flow.consent.Accept();
    flow.world.Play(1.0);
    EXPECT_FALSE(flow.consent.FormOnScreen());
    EXPECT_EQ(flow.consent.Status(), platform::consent::ConsentStatus::Obtained);
}

TEST(ConsentFlow, AnErrorIsLoggedAndEndsTheFlow) {
    ConsentFlow flow(true);
    // Set before Run, since the request that is to fail is made while Run plays.
    flow.consent.FailNext("consent server unreachable");
    flow.Run();
    EXPECT_FALSE(flow.consent.FormOnScreen());
    bool logged = false;
    // Reads the log from its start; a line counts only if both its error level and its exact text
    // match.
    for (const auto& line : flow.world.Rt().Logger().Since(0))
        logged |= line.level == platform::LogLevel::Error && line.text == "consent server unreachable";
    EXPECT_TRUE(logged);
}

TEST(ConsentFlow, KeepsItsStateOutOfTheGamesSaveStore) {
    ConsentFlow flow(true);
    flow.Run();
    // Declining is an answer too, and the save store must still hold no entry after it.
    flow.consent.Decline();
    flow.world.Play(1.0);
    EXPECT_TRUE(flow.world.Rt().Store().All().empty());
}

}  // namespace schoolday::testing
