#include "career/ClassSelectionUIHandler.h"

#include <array>

#include "ads/AdsManager.h"
#include "career/SelectedClassManager.h"
#include "career/StoreManager.h"
#include "flow/GameConstants.h"
#include "flow/GameManager.h"
#include "flow/GameplayScreen.h"
#include "platform/Runtime.h"
#include "presentation/CoinFlight.h"
#include "presentation/SoundManager.h"

namespace schoolday {

namespace {
// The day counter at which each class after the first unlocks.
constexpr std::array<int, 3> kUnlockDays{4, 9, 14};

platform::KeyValueStore& Store() { return platform::Runtime::Current().Store(); }
SelectedClassManager* Classes() { return SelectedClassManager::ClassSelectionManager.Get(); }
int ClassCount() { return Classes() ? Classes()->ClassCount() : 0; }
void SetActive(const platform::Ref<platform::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}
void ShowArrow(const platform::Ref<platform::Button>& arrow, bool shown) {
    if (arrow) arrow->GetGameObject().SetActive(shown);
}
}  // namespace

// Class 0 has no entry in the table, so index n reads slot n - 1: index 2 gives kUnlockDays[1],
// day 9. Index 4 is past the table and gives -1.
int ClassSelectionUIHandler::UnlockDay(int classIndex) {
    if (classIndex == 0) return 0;
    if (classIndex < 1 || classIndex > static_cast<int>(kUnlockDays.size())) return -1;
    return kUnlockDays[static_cast<std::size_t>(classIndex - 1)];
}

// A missing key reads as 0, which means locked.
bool ClassSelectionUIHandler::IsUnlocked(int classIndex) {
    return Store().GetInt(GameConstants::UnlockedClassKey(classIndex), 0) == 1;
}

// Every showing brings the unlock keys up to date; keys are only ever set.
void ClassSelectionUIHandler::OnEnable() {
    UnlockByProgress();
    StartRoutine(UnlockOnceTheDayIsCounted());
}

// Collect on the day complete screen shows this screen first and counts the
// finished day only as that screen goes, in the same frame. Looking again a
// frame later opens the class a promotion has just announced, instead of
// leaving it locked until the screen is shown again, and puts it on show.
platform::Routine ClassSelectionUIHandler::UnlockOnceTheDayIsCounted() {
    co_await platform::NextFrame();
    const int opened = UnlockByProgress();
    if (opened >= 0 && opened < ClassCount()) BrowseTo(opened);
    ShowClassDetails();
}

int ClassSelectionUIHandler::UnlockByProgress() {
    const int day = Store().GetInt(GameConstants::CurrentLevelPrefs, 0);
    int opened = -1;
    for (int classIndex = 1; classIndex <= static_cast<int>(kUnlockDays.size()); ++classIndex) {
        if (day < UnlockDay(classIndex)) continue;
        if (opened < 0 && !IsUnlocked(classIndex)) opened = classIndex;
        Store().SetInt(GameConstants::UnlockedClassKey(classIndex), 1);
    }
    return opened;
}

void ClassSelectionUIHandler::BrowseTo(int classIndex) {
    if (!Classes() || classIndex < 0 || classIndex >= ClassCount() || classIndex == CurrentSelectedClass) return;
    Classes()->CharacterDisplayStatus(CurrentSelectedClass, false);
    CurrentSelectedClass = classIndex;
    ScrollState();
    Classes()->CharacterDisplayStatus(CurrentSelectedClass, true);
    Classes()->Environment_PropsMove(CurrentSelectedClass);
    ShowClassDetails();
}

void ClassSelectionUIHandler::AskToPay() {
    StoreManager* store = StoreManager::storeManager.Get();
    if (!PayConfirm || !store || !store->BuyCurrentProduct(CurrentSelectedClass)) {
        UnlockSpecialOffer(CurrentSelectedClass);
        return;
    }
    PlayButtonClick();
    SetActive(PayConfirm, true);
}

void ClassSelectionUIHandler::OnStart() {
    CurrentSelectedClass = 0;
    // IsUnlocked looks at the key alone, so class 0 needs its key before ShowClassDetails below
    // sets the take-job button.
    Store().SetInt(GameConstants::UnlockedClassKey(0), 1);
    if (Classes()) Classes()->Environment_PropsMove(0);

    if (LeftBtn)
        LeftBtn->onClick.AddListener(*this, [](ClassSelectionUIHandler& h) {
            PlayButtonClick();
            h.SelectionStateHandler(false);
        });
    if (RightBtn)
        RightBtn->onClick.AddListener(*this, [](ClassSelectionUIHandler& h) {
            PlayButtonClick();
            h.SelectionStateHandler(true);
            h.FirstPressAdvertisement();
        });
    if (TakeJobBtn)
        TakeJobBtn->onClick.AddListener(*this, [](ClassSelectionUIHandler& h) {
            PlayButtonClick();
            h.ClassSelection(h.CurrentSelectedClass);
        });

    if (BackBtn) BackBtn->onClick.AddListener(*this, [](ClassSelectionUIHandler& h) { h.BackToMenu(); });

    ScrollState();
    ShowClassDetails();
}

void ClassSelectionUIHandler::BackToMenu() {
    PlayButtonClick();
    if (GameManager::gameManager) GameManager::gameManager->ChangeGameState(GameState::MainMenu);
}

// The left arrow hides on the first class, the right arrow on the last.
void ClassSelectionUIHandler::ScrollState() {
    const int last = ClassCount() - 1;
    if (CurrentSelectedClass < last) {
        ShowArrow(LeftBtn, true);
        ShowArrow(RightBtn, true);
    }
    if (CurrentSelectedClass == 0) ShowArrow(LeftBtn, false);
    if (CurrentSelectedClass == last) ShowArrow(RightBtn, false);
}

void ClassSelectionUIHandler::ShowClassDetails() {
    if (className && Classes()) className->text = Classes()->ReturnClassName(CurrentSelectedClass);
    if (ClassCost && Classes()) ClassCost->text = std::to_string(Classes()->ReturnClassPrice(CurrentSelectedClass));
    // A locked class stays on show; its button just cannot be pressed.
    if (TakeJobBtn) TakeJobBtn->interactable = IsUnlocked(CurrentSelectedClass);
}

void ClassSelectionUIHandler::SelectionStateHandler(bool temp) {
    // The arrows never offer a step off the list; a stray call changes nothing.
    BrowseTo(CurrentSelectedClass + (temp ? 1 : -1));
}

// Only the first forward press after the screen was made shows a video.
void ClassSelectionUIHandler::FirstPressAdvertisement() {
    if (crosspromotion) return;
    GetWorld().GetLog().Info("Ad Show");
    // The flag is set even when no AdsManager exists, so the first press uses up the one chance.
    crosspromotion = true;
    if (AdsManager::Instance) AdsManager::Instance->ShowVideoAd();
}

void ClassSelectionUIHandler::ClassSelection(int /*ClassIndex*/) {
    // The lock is not tested here; the button's interactable flag, set in ShowClassDetails, is
    // what holds back a locked class.
    GameConstants::CurrentSelectedClass = CurrentSelectedClass;
    StartTheDay();
}

void ClassSelectionUIHandler::StartTheDay() {
    if (!GameManager::gameManager) return;
    GameManager::gameManager->ChangeGameState(GameState::GamePlay);
    if (GameplayScreen* gameplay = CurrentGameplayScreen()) {
        gameplay->GPButtonShow();
        gameplay->SpawnLevel();
    }
}

// Paying does not unlock the class: the day is bought, not the job.
void ClassSelectionUIHandler::UnlockSpecialOffer(int ClassIndex) {
    PlayButtonClick();
    StoreManager* store = StoreManager::storeManager.Get();
    if (!store) return;
    // The price deducted is that of the class on show, so that is the price
    // the balance must cover too.
    const bool covered = store->BuyCurrentProduct(ClassIndex) &&
                         (ClassIndex == CurrentSelectedClass || store->BuyCurrentProduct(CurrentSelectedClass));
    if (!covered) {
        SetActive(NotEnoughCash, true);
        return;
    }
    SetActive(PayConfirm, false);
    GameConstants::CurrentSelectedClass = CurrentSelectedClass;
    const int balance = SaturatingAdd(store->GetTotalEarnedCoins(), -store->ReturnCostOfProduct(CurrentSelectedClass));
    CurrencyAfterDeductions = balance;
    store->SetTotalEarnedCoins(balance);
    StartTheDay();
}

void ClassSelectionUIHandler::RewardedVideoCompleteAction() {
    StoreManager* store = StoreManager::storeManager.Get();
    if (!store) return;
    store->SetTotalEarnedCoins(SaturatingAdd(store->GetTotalEarnedCoins(), store->VideoReward));
    if (CoinFlight::coinFlight) CoinFlight::coinFlight->Launch();
}

void ClassSelectionUIHandler::SpecialOfferUIShow() {
    for (const ObjectRef& object : BestOfferUI) SetActive(object, true);
    for (const ObjectRef& object : SimpleOfferUI) SetActive(object, false);
}

void ClassSelectionUIHandler::SpecialOfferUIHide() {
    for (const ObjectRef& object : BestOfferUI) SetActive(object, false);
    for (const ObjectRef& object : SimpleOfferUI) SetActive(object, true);
}

void ClassSelectionUIHandler::Reflect(platform::FieldVisitor& v) {
    Field(v, "TakeJobBtn", TakeJobBtn);
    Field(v, "RightBtn", RightBtn);
    Field(v, "LeftBtn", LeftBtn);
    Field(v, "className", className);
    Field(v, "ClassCost", ClassCost);
    Field(v, "CurrentSelectedClass", CurrentSelectedClass);
    Field(v, "CurrencyAfterDeductions", CurrencyAfterDeductions);
    Field(v, "NotEnoughCash", NotEnoughCash);
    Field(v, "BestOfferUI", BestOfferUI);
    Field(v, "SimpleOfferUI", SimpleOfferUI);
    Field(v, "BackBtn", BackBtn);
    Field(v, "PayConfirm", PayConfirm);
}

}  // namespace schoolday
