// The aiming ring of the test and the cue that points to a cheater the view
// has lost.
//
// AimRingFill: on the ring's fill image, which it colours by how full it is:
// white when it has just begun, green when the catch is near. A fill never
// reads as a wrong call.
//
// CheaterArrow: an arrow at the edge of the view ("<" or ">") towards the
// student cheating now, once they have been out of view for kLostSeconds;
// it goes as soon as they are back in view or the bout is over.
#pragma once

#include "platform/core/Component.h"
#include "platform/ui/Text.h"

namespace schoolday {

class AimRingFill : public platform::ComponentOf<AimRingFill> {
public:
    static constexpr std::string_view kTypeName = "AimRingFill";
    void Reflect(platform::FieldVisitor&) override {}

protected:
    void OnUpdate() override;
};

class CheaterArrow : public platform::ComponentOf<CheaterArrow> {
public:
    static constexpr std::string_view kTypeName = "CheaterArrow";
    static constexpr float kLostSeconds = 3.0f;

    platform::Ref<platform::Text> Arrow;

    void Reflect(platform::FieldVisitor& v) override { Field(v, "Arrow", Arrow); }

protected:
    void OnUpdate() override;

private:
    float lostFor_ = 0.0f;
};

}  // namespace schoolday
