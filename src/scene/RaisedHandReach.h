// RaisedHandReach: lets a tap on a raised hand pick the pupil. While the
// pupil's hand is up (tagged "QuestionAnswer") the pupil's collider grows
// from the seated body to take in the raised arm above the head; with the
// hand down it is the body alone, so empty air never takes a tap and never
// stands in the way of a pupil behind.
#pragma once

#include <string_view>

#include <glm/vec3.hpp>

#include "platform/core/Component.h"

namespace schoolday::scene {

class RaisedHandReach : public platform::ComponentOf<RaisedHandReach> {
public:
    static constexpr std::string_view kTypeName = "RaisedHandReach";
    static constexpr std::string_view kHandUpTag = "QuestionAnswer";

    // Boxes in the pupil's frame: the seated body, and the raised arm.
    glm::vec3 bodyCenter{0.0f}, bodySize{0.0f};
    glm::vec3 handCenter{0.0f}, handSize{0.0f};

protected:
    void OnStart() override { Follow(); }
    void OnUpdate() override { Follow(); }

private:
    void Follow();
};

}  // namespace schoolday::scene
