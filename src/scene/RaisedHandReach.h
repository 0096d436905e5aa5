// RaisedHandReach: lets a tap on a raised hand pick the pupil. A seated
// pupil's second box collider covers the raised arm above the head; it
// counts only while the pupil's hand is up (tagged "QuestionAnswer"), so a
// hand that is down never takes a tap and never stands in the way of a
// pupil behind. The first box, the body, always counts.
#pragma once

#include <string_view>

#include "platform/core/Component.h"

namespace schoolday::scene {

class RaisedHandReach : public platform::ComponentOf<RaisedHandReach> {
public:
    static constexpr std::string_view kTypeName = "RaisedHandReach";
    static constexpr std::string_view kHandUpTag = "QuestionAnswer";

protected:
    void OnStart() override { Follow(); }
    void OnUpdate() override { Follow(); }

private:
    void Follow();
};

}  // namespace schoolday::scene
