// ClassLockView: what class selection shows of the class on show's lock,
// kept up every frame. A locked class gets its lock badge with the day it
// opens ("Opens after day 4"), its price and the pay control with its offer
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
    // Where the take-job button stands, across: alone, and beside the pay button.
    float TakeJobAloneX = 640.0f;
    float TakeJobBesidePayX = 460.0f;

    // "Opens after day 4", or for a class that only opens by paying, so.
    static std::string OpensAfter(int classIndex);

    void Reflect(platform::FieldVisitor& v) override;

protected:
    void OnUpdate() override;

private:
    // The class whose opening day OpensText shows.
    int opensTextFor_ = -1;
};

}  // namespace schoolday
