// RaisedHandReach: lets a tap on a raised hand pick the pupil. A seated
// pupil's `Reach` box covers the raised arm above the head; it counts only
// while the pupil's hand is up (tagged "QuestionAnswer"), so a hand that is
// down never takes a tap and never stands in the way of a pupil behind. The
// body's own box always counts.
#pragma once

#include <string_view>

#include "platform/core/Component.h"
#include "platform/physics/BoxCollider.h"

namespace schoolday::scene {

class RaisedHandReach : public platform::ComponentOf<RaisedHandReach> {
public:
    static constexpr std::string_view kTypeName = "RaisedHandReach";
    static constexpr std::string_view kHandUpTag = "QuestionAnswer";

    platform::Ref<platform::BoxCollider> Reach;

    void Reflect(platform::FieldVisitor& v) override { Field(v, "Reach", Reach); }

protected:
    void OnStart() override { Follow(); }
    void OnUpdate() override { Follow(); }

private:
    void Follow();
};

}  // namespace schoolday::scene
