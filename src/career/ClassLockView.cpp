/*
 * Each update reads the class on show from ClassSelection, asks whether it is unlocked, and passes
 * that one answer to the badge, the pay controls, the offer labels and the take-job button's
 * place. No event tells this view of a change: browsing, a counted day or a new balance is picked
 * up because the next update reads it again. Targets are therefore compared with their current
 * state before being written.
 */
#include "career/ClassLockView.h"

#include <algorithm>

#include "career/CareerRecord.h"
#include "career/StoreManager.h"
#include "flow/GameConstants.h"
#include "platform/Runtime.h"

namespace schoolday {

namespace {
constexpr glm::vec4 kPayFace{0.98f, 0.78f, 0.32f, 1.0f};
constexpr glm::vec4 kShortFace{0.86f, 0.80f, 0.74f, 1.0f};

void Show(const platform::Ref<platform::GameObject>& object, bool shown) {
    if (object && object->ActiveSelf() != shown) object->SetActive(shown);
}
}  // namespace

// Class 2 opens at day 9, so counter 8 gives 1 and "Opens in 1 day"; an index above 3 has no
// opening day and gets the paying text.
std::string ClassLockView::OpensInText(int classIndex, int dayCounter) {
    const int day = ClassSelectionUIHandler::UnlockDay(classIndex);
    if (day < 0) return "Opens only by paying";
    // Both are small (the counter from the store is at least 0), so the
    // difference cannot overflow.
    return CareerRecord::OpensIn(day - std::max(dayCounter, 0));
}

std::string ClassLockView::PayCaption(int price, int balance) {
    if (balance >= price) return "Pay & work today";
    // Widened before subtracting, so a negative balance cannot overflow. Price 150 with balance
    // 149 leaves 1, which takes the singular.
    const long long missing = static_cast<long long>(price) - balance;
    return "Need " + std::to_string(missing) + (missing == 1 ? " more coin" : " more coins");
}

void ClassLockView::ShowPayState(int shown) {
    StoreManager* store = StoreManager::storeManager.Get();
    if (!store || !PayLabel) return;
    const int price = store->ReturnCostOfProduct(shown);
    const int balance = store->GetTotalEarnedCoins();
    const std::string caption = PayCaption(price, balance);
    if (PayLabel->text != caption) PayLabel->text = caption;
    // This test must match the one in PayCaption, or the colour and the words would disagree.
    if (PayFace) PayFace->color = balance >= price ? kPayFace : kShortFace;
}

void ClassLockView::OnUpdate() {
    if (!ClassSelection) return;
    const int shown = ClassSelection->CurrentSelectedClass;
    const bool locked = !ClassSelectionUIHandler::IsUnlocked(shown);
    Show(LockBadge, locked);
    // Written when another class comes on show or a day is counted, not every frame.
    const int day = platform::Runtime::Current().Store().GetInt(GameConstants::CurrentLevelPrefs, 0);
    // The class field starts at -1, so the first locked class on show has its text written.
    if (locked && OpensText && (shown != opensTextFor_ || day != opensTextDay_)) {
        OpensText->text = OpensInText(shown, day);
        opensTextFor_ = shown;
        opensTextDay_ = day;
    }
    for (const ObjectRef& object : LockedOnly) Show(object, locked);
    if (locked) ShowPayState(shown);
    if (!locked) {
        for (const ObjectRef& object : OfferLabels) Show(object, false);
    } else {
        // Back to a locked class: one of the offers is up.
        bool anyOffer = false;
        for (const ObjectRef& object : OfferLabels) anyOffer = anyOffer || (object && object->ActiveSelf());
        // Raised only when every label is down, so a choice made by SpecialOfferUIShow or
        // SpecialOfferUIHide stands. After an open class has hidden them all, the first in the
        // list returns, whichever was up before.
        if (!anyOffer && !OfferLabels.empty()) Show(OfferLabels.front(), true);
    }
    if (ClassSelection->TakeJobBtn) {
        platform::Transform& t = ClassSelection->TakeJobBtn->GetGameObject().GetTransform();
        glm::vec3 at = t.Position();
        // Only x is replaced; the authored height and depth stay.
        at.x = locked ? TakeJobBesidePayX : TakeJobAloneX;
        if (at != t.Position()) t.SetPosition(at);
    }
}

void ClassLockView::Reflect(platform::FieldVisitor& v) {
    Field(v, "ClassSelection", ClassSelection);
    Field(v, "LockBadge", LockBadge);
    Field(v, "OpensText", OpensText);
    Field(v, "LockedOnly", LockedOnly);
    Field(v, "OfferLabels", OfferLabels);
    Field(v, "PayLabel", PayLabel);
    Field(v, "PayFace", PayFace);
    Field(v, "TakeJobAloneX", TakeJobAloneX);
    Field(v, "TakeJobBesidePayX", TakeJobBesidePayX);
}

}  // namespace schoolday
