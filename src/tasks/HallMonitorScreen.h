// HallMonitorScreen: the decision about one hallway student: three lines on
// what they did, let go or punish. The decision is judged against the
// student's record, the student reacts, and the walk goes on. The verdict
// stays on screen while the student reacts and goes with the student.
#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "tasks/TaskRecords.h"

namespace schoolday {

class HallMonitorScreen : public platform::ComponentOf<HallMonitorScreen> {
public:
    static constexpr std::string_view kTypeName = "HallMonitorScreen";

    platform::Ref<platform::GameObject> HallMonitorCanvas;
    std::vector<StudentsBadHabitsScreen> studentsBadsHabits;
    platform::Ref<platform::Button> LetGoBtn;
    platform::Ref<platform::Button> PunishBtn;
    // True when letting the student go is the right decision.
    bool RightDecision = false;
    bool Punish = false;
    platform::Ref<platform::GameObject> GoodDecision_Text;
    platform::Ref<platform::GameObject> BadDecision_Text;
    // Under a bad verdict: why the other decision was right.
    platform::Ref<platform::Text> Why_Text;
    std::string Why;

    void LetGoBtnCalled();
    void PunishBtnCalled();

    // The hallway camera's field of view moved halfway towards `towards`.
    static float HalfwayFieldOfView(float current, float towards) { return current + (towards - current) * 0.5f; }

    void Reflect(platform::FieldVisitor& v) override;

protected:
    void OnStart() override;

private:
    void Decide(bool punish);
    platform::Routine waitForDecisionDestroy();
    // One decision per screen: a second press before the panel goes away
    // (it goes a frame later) is ignored.
    bool decided_ = false;
};

}  // namespace schoolday
