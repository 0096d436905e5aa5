// ClassSelectionUIHandler: the class (job) selection screen. It shows one
// class at a time (name, price, picture, and the props arranged for it);
// the arrows browse, the take-job button starts the day in the class on
// show when that class is unlocked, and the pay control buys a day in a
// locked class with coins (or shows NotEnoughCash). Classes unlock by the
// stored day counter: index 1 from day 4, index 2 from day 9, index 3 from
// day 14; index 0 always.
//
// Authored controls call UnlockSpecialOffer (with the class on show),
// RewardedVideoCompleteAction (after a rewarded video) and the two offer
// presentations; the arrows, the take-job and the back button are wired here.
#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Routine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace schoolday {

class ClassSelectionUIHandler : public platform::ComponentOf<ClassSelectionUIHandler> {
public:
    static constexpr std::string_view kTypeName = "ClassSelectionUIHandler";
    using ObjectRef = platform::Ref<platform::GameObject>;

    platform::Ref<platform::Button> TakeJobBtn;
    platform::Ref<platform::Button> RightBtn;
    platform::Ref<platform::Button> LeftBtn;
    platform::Ref<platform::Text> className;
    platform::Ref<platform::Text> ClassCost;
    // The class on show.
    int CurrentSelectedClass = 0;
    // The balance left after the last payment for a class.
    int CurrencyAfterDeductions = 0;
    ObjectRef NotEnoughCash;
    std::vector<ObjectRef> BestOfferUI;
    std::vector<ObjectRef> SimpleOfferUI;
    // Back to the main menu.
    platform::Ref<platform::Button> BackBtn;
    // Asks "Pay 150 coins to work here today?" before a covered payment.
    ObjectRef PayConfirm;

    // Takes the job in the class on show; the argument is not used.
    void ClassSelection(int ClassIndex);
    // Pays for a day in the class on show; ClassIndex is the class its
    // control offers (the class on show).
    void UnlockSpecialOffer(int ClassIndex);
    // One class forward (true) or back (false).
    void SelectionStateHandler(bool temp);
    void RewardedVideoCompleteAction();
    void SpecialOfferUIShow();
    void SpecialOfferUIHide();
    // The back button: button sound, then the main menu.
    void BackToMenu();
    // The pay control: asks first when the balance covers the price of the
    // class on show; otherwise pays at once, which shows NotEnoughCash.
    void AskToPay();
    // Brings class `classIndex` on show, as browsing there would.
    void BrowseTo(int classIndex);

    // The day counter from which a class unlocks; -1 for a class that only
    // opens by paying (0 for the first class, which is always open).
    static int UnlockDay(int classIndex);
    static bool IsUnlocked(int classIndex);

    void Reflect(platform::FieldVisitor& v) override;

protected:
    void OnEnable() override;
    void OnStart() override;

private:
    // Returns the first class this call opened, or -1.
    int UnlockByProgress();
    platform::Routine UnlockOnceTheDayIsCounted();
    void ScrollState();
    void ShowClassDetails();
    void FirstPressAdvertisement();
    void StartTheDay();

    bool crosspromotion = false;
};

}  // namespace schoolday
