// What the player sees of the simulated services in the game's scene: the
// ad overlay over the screens, its close button, the consent form.
#include "ads/AdsManager.h"
#include "platform/ads/AdServices.h"
#include "tests/game/GameTestSupport.h"

namespace schoolday::testing {

class AdOverlay : public GameTest {
protected:
    platform::AdServices& Services() { return platform::AdServices::Of(Rt().Scene()); }
    // A filled "video" placement, shown.
    void ShowAVideo() {
        // A fill rate of 1 is set before the load is asked for, so the load cannot come back
        // unfilled. The wait then leaves time for the answer, because the show needs a loaded
        // placement.
        Services().Video().GetSettings().fill.fillRate = 1.0;
        AdsManager::Instance->LoadVideoAd();
        Do("wait 1");
        AdsManager::Instance->ShowVideoAd();
        Do("frames 1");
    }
};

TEST_F(AdOverlay, CoversTheGameWithACountdownUntilClosed) {
    ReachMainMenu();
    ShowAVideo();
    EXPECT_TRUE(IsActive("AdOverlay/Panel"));
    EXPECT_EQ(Do("get AdOverlay/Panel/Countdown")["components"]["Text"]["text"], "Ends in 3");
    // The refused click is read as a reply, so that its error can be checked for the name of the
    // covering overlay. The same click goes through at the end, which shows that closing the ad
    // gives the menu back.
    const nlohmann::json blocked = Try("click MainMenu/PlayBtn");
    EXPECT_FALSE(blocked["ok"]);
    EXPECT_NE(blocked["error"].get<std::string>().find("covered by AdOverlay"), std::string::npos) << blocked;
    Do("click AdOverlay/Panel/CloseBtn");
    EXPECT_FALSE(IsActive("AdOverlay/Panel"));
    EXPECT_TRUE(Do("state")["ads"]["onScreen"].is_null());
    Do("click MainMenu/PlayBtn");
}

TEST_F(AdOverlay, AnAdOnScreenWhenTheSceneReloadsIsStillThereAfterwards) {
    ReachMainMenu();
    ShowAVideo();
    // This only requests the reload; the frames after it give the reload time to happen and the
    // overlay time to appear again.
    Rt().Scene().RequestSceneReload();
    Do("frames 2");
    EXPECT_TRUE(IsActive("AdOverlay/Panel"));
}

TEST_F(AdOverlay, TheConsentFormTakesTheAnswerFromItsButtons) {
    auto& consent = Services().Consent();
    // The region's setting has to be in place before the update is requested, since the status is
    // taken from it. The two waits let first the update and then the form load be answered.
    consent.GetSettings().required = true;
    consent.RequestConsentInfoUpdate({}, nullptr);
    Do("wait 0.5");
    std::shared_ptr<platform::consent::ConsentForm> form;
    consent.LoadConsentForm([&](auto loaded, auto) { form = loaded; });
    Do("wait 0.5");
    ASSERT_TRUE(form);
    form->Show(nullptr);
    Do("frames 1");
    EXPECT_TRUE(IsActive("ConsentForm/Panel"));
    // Showing the form does not settle anything yet: the status stays Required until a button is
    // clicked.
    EXPECT_EQ(Do("state")["consent"]["status"], "Required");
    Do("click ConsentForm/Panel/AcceptBtn");
    EXPECT_FALSE(IsActive("ConsentForm/Panel"));
    EXPECT_EQ(consent.Consented(), true);
    EXPECT_EQ(Do("state")["consent"]["value"], 3);
}

}  // namespace schoolday::testing
