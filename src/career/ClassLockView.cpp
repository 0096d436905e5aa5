/*
 * Derives the lock display afresh each frame from the class index in ClassSelection and its unlock
 * key, so nothing has to tell this view of browsing or unlocking. Objects and the button position
 * are touched only when they differ from what is wanted.
 */
#include "career/ClassLockView.h"

namespace schoolday {

namespace {
void Show(const platform::Ref<platform::GameObject>& object, bool shown) {
    if (object && object->ActiveSelf() != shown) object->SetActive(shown);
}
}  // namespace

std::string ClassLockView::OpensAfter(int classIndex) {
    const int day = ClassSelectionUIHandler::UnlockDay(classIndex);
    if (day < 0) return "Opens only by paying";
    return "Opens after day " + std::to_string(day);
}

void ClassLockView::OnUpdate() {
    if (!ClassSelection) return;
    const int shown = ClassSelection->CurrentSelectedClass;
    const bool locked = !ClassSelectionUIHandler::IsUnlocked(shown);
    Show(LockBadge, locked);
    // Written when another class comes on show, not every frame.
    if (locked && OpensText && shown != opensTextFor_) {
        // opensTextFor_ starts at -1, so the first locked class on show gets its text written;
        // index 1 reads "Opens after day 4".
        OpensText->text = OpensAfter(shown);
        opensTextFor_ = shown;
    }
    for (const ObjectRef& object : LockedOnly) Show(object, locked);
    if (!locked) {
        for (const ObjectRef& object : OfferLabels) Show(object, false);
    } else {
        // Back to a locked class: one of the offers is up.
        bool anyOffer = false;
        // Offer labels that are already up are left alone; only when all are hidden, as after an
        // open class, does the first come back.
        for (const ObjectRef& object : OfferLabels) anyOffer = anyOffer || (object && object->ActiveSelf());
        if (!anyOffer && !OfferLabels.empty()) Show(OfferLabels.front(), true);
    }
    if (ClassSelection->TakeJobBtn) {
        platform::Transform& t = ClassSelection->TakeJobBtn->GetGameObject().GetTransform();
        glm::vec3 at = t.Position();
        // Only x changes, so the button keeps its authored height and depth.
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
    Field(v, "TakeJobAloneX", TakeJobAloneX);
    Field(v, "TakeJobBesidePayX", TakeJobBesidePayX);
}

}  // namespace schoolday
