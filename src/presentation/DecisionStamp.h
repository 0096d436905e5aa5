// DecisionStamp: the mark that lands on screen when a call is judged, a
// tick for a right one and a cross for a wrong one. It drops in large,
// settles, stays a moment and goes. Tick and Cross are its two marks.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Routine.h"

namespace schoolday {

class DecisionStamp : public platform::ComponentOf<DecisionStamp> {
public:
    static constexpr std::string_view kTypeName = "DecisionStamp";

    platform::Ref<platform::GameObject> Tick;
    platform::Ref<platform::GameObject> Cross;
    // The overlay they are drawn on, up only while a mark shows.
    platform::Ref<platform::GameObject> Screen;
    // Seconds the mark stays once it has landed.
    float Stay = 0.6f;

    static platform::Ref<DecisionStamp> decisionStamp;

    void Land(bool right);

    void Reflect(platform::FieldVisitor& v) override;

protected:
    void OnCreate() override;

private:
    platform::Routine ShowFor(platform::GameObject& mark, int run);
    int run_ = 0;
};

}  // namespace schoolday
