// The rewarded-video button component: which handler pays, and only once.
#include "ads/SimpleRewardedVideoHandler.h"
#include "tests/ads/AdsTestSupport.h"

namespace schoolday::testing {

namespace {
// Checks which reward button pays when a rewarded ad is announced as shown. TwoButtons starts an
// ads world and makes one Payments component plus two handlers with the actions "A" and "B", each
// adding to its own counter there. A test presses through ShowRewardedVideo, then calls Announce
// and reads the counters. The press has to come first, because a handler pays only when the
// request it remembers matches its own action name.
class Payments : public platform::ComponentOf<Payments> {
public:
    static constexpr std::string_view kTypeName = "Payments";
    int a = 0;
    int b = 0;
};

struct TwoButtons {
    AdsWorld world;
    Payments* payments = nullptr;
    SimpleRewardedVideoHandler* a = nullptr;
    SimpleRewardedVideoHandler* b = nullptr;

    TwoButtons() {
        world.StartManager({0.0, 0.0, 0.5});
        payments = &world.Rt().Scene().CreateObject("Payments").AddComponent<Payments>();
        a = &Make("A", [](Payments& p) { ++p.a; });
        b = &Make("B", [](Payments& p) { ++p.b; });
    }
    template <class F>
    SimpleRewardedVideoHandler& Make(const std::string& action, F pay) {
        auto& h = world.Rt().Scene().CreateObject("Button" + action).AddComponent<SimpleRewardedVideoHandler>();
        h.CurrentRewardedVideoAction = action;
        h.RewardedAction.AddListener(*payments, pay);
        return h;
    }
    // Invokes the static event directly in place of a played video. Both handlers listen to the
    // same event, so a test also notices one that should have stayed silent.
    void Announce() { AdsManager::OnRewardedAdShown.Invoke(); }
};
}  // namespace

TEST(RewardedVideoHandler, PaysTheHandlerWhoseActionNameWasRequested) {
    struct Case {
        const char* pressed;
        int paidA;
        int paidB;
    };
    // Names are compared exactly: "a" pressed on button A pays nobody because the case differs,
    // and "C" matches neither handler.
    const Case cases[] = {{"A", 1, 0}, {"B", 0, 1}, {"a", 0, 0}, {"C", 0, 0}};
    for (const Case& c : cases) {
        TwoButtons buttons;
        (std::string(c.pressed) == "B" ? buttons.b : buttons.a)->ShowRewardedVideo(c.pressed);
        buttons.Announce();
        EXPECT_EQ(buttons.payments->a, c.paidA) << c.pressed;
        EXPECT_EQ(buttons.payments->b, c.paidB) << c.pressed;
    }
}

TEST(RewardedVideoHandler, ForgetsTheRequestSoASecondAnnouncementPaysNothing) {
    TwoButtons buttons;
    buttons.a->ShowRewardedVideo("A");
    buttons.Announce();
    buttons.Announce();
    EXPECT_EQ(buttons.payments->a, 1);
    // The request is an optional that is emptied by the payment, which is why the second
    // announcement finds nothing to match.
    EXPECT_FALSE(buttons.a->ButtonClickedAction.has_value());
}

TEST(RewardedVideoHandler, AnEmptyActionNameMatchesTheEmptyInitialRequestOnce) {
    TwoButtons buttons;
    auto& unnamed = buttons.Make("", [](Payments& p) { ++p.b; });
    buttons.Announce();
    buttons.Announce();
    EXPECT_EQ(buttons.payments->b, 1);
    EXPECT_FALSE(unnamed.ButtonClickedAction.has_value());
}

TEST(RewardedVideoHandler, AnInactiveHandlerMissesTheAnnouncementAndKeepsItsRequest) {
    TwoButtons buttons;
    buttons.a->ShowRewardedVideo("A");
    // The announcement is missed, not queued: nothing is paid on reactivation itself. The kept
    // request is what lets the next announcement pay.
    buttons.a->GetGameObject().SetActive(false);
    buttons.Announce();
    EXPECT_EQ(buttons.payments->a, 0);
    buttons.a->GetGameObject().SetActive(true);
    buttons.Announce();
    EXPECT_EQ(buttons.payments->a, 1);
}

TEST(RewardedVideoHandler, AskingForAVideoAsksTheAdManagerForARewardedAd) {
    TwoButtons buttons;
    // Comparing with the count before the press leaves out requests made while the world started.
    const int before = AdsManager::Instance->RewardedRequests();
    buttons.a->ShowRewardedVideo("A");
    EXPECT_EQ(AdsManager::Instance->RewardedRequests(), before + 1);
}

}  // namespace schoolday::testing
