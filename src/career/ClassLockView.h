// ClassLockView: what class selection shows of the class on show's lock,
// kept up every frame. A locked class gets its lock badge with the day it
// opens ("Opens in 2 days"), its price and the pay control with its offer
// beside the (greyed) take-job button; an open class only the take-job
// button, in the middle. The offer labels' own switch (best or simple offer)
// stays with ClassSelectionUIHandler.
#pragma once

#include <string>
#include <vector>

#include "career/ClassSelectionUIHandler.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace schoolday {

class ClassLockView : public platform::ComponentOf<ClassLockView> {
public:
    static constexpr std::string_view kTypeName = "ClassLockView";
    using ObjectRef = platform::Ref<platform::GameObject>;

    platform::Ref<ClassSelectionUIHandler> ClassSelection;
    ObjectRef LockBadge;
    platform::Ref<platform::Text> OpensText;
    // Shown only for a locked class (the pay button, the price).
    std::vector<ObjectRef> LockedOnly;
    // The offer labels: hidden for an open class, left to the offer switch otherwise.
    std::vector<ObjectRef> OfferLabels;
    // The pay button's caption and face: "Pay & work today", or when the
    // balance falls short of the price, what is missing on a paler face
    // (pressing it still shows NotEnoughCash).
    platform::Ref<platform::Text> PayLabel;
    platform::Ref<platform::Image> PayFace;
    // Where the take-job button stands, across: alone, and beside the pay button.
    float TakeJobAloneX = 640.0f;
    float TakeJobBesidePayX = 460.0f;

    // "Opens in 2 days" with the day counter at 2 for a class opening at 4,
    // or for a class that only opens by paying, so.
    static std::string OpensInText(int classIndex, int dayCounter);
    // The pay button's caption for a price and a balance.
    static std::string PayCaption(int price, int balance);

    void Reflect(platform::FieldVisitor& v) override;

protected:
    void OnUpdate() override;

private:
    // The class whose opening day OpensText shows.
    int opensTextFor_ = -1;
    int opensTextDay_ = -1;
    void ShowPayState(int shown);
};

}  // namespace schoolday
