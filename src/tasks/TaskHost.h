// TaskHost: what a task's screens and controllers may ask of the day they
// are played in, and the calls through which they report to it. The day's
// task driver is the host; a task reaches it with CurrentTaskHost() and
// knows nothing else of the day.
//
//     if (TaskHost* host = CurrentTaskHost()) host->Decide(right);
//
// A routine that waits keeps a TaskHostRef: the day may be gone (the player
// went home) when the wait is over.
#pragma once

#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"

namespace schoolday {

class TaskHost {
public:
    virtual ~TaskHost() = default;

    // The player's call on the current task: a right one adds 1 to its
    // salary, a wrong one takes 1 off.
    virtual void Decide(bool right) = 0;
    // The task's content is done: the day counts it and shows what follows.
    virtual void EndTask() = 0;

    // The player is asked something: the band shows `step`, or the task's
    // instruction when it is empty. Or the player only watches for a while.
    virtual void AskPlayer(std::string_view step = {}) = 0;
    virtual void PlayerWatches() = 0;

    // Where the task stands: the student handing in work (0-2), the hallway
    // student judged, the question asked.
    virtual int HandInIndex() const = 0;
    virtual int HallIndex() const = 0;
    virtual int QuestionIndex() const = 0;
    // A screen's one call once its student or question is done: the day
    // counts it at once and, `after` seconds later, starts its own next step
    // (the next hand-in, question or hallway student, or the end of the
    // task). The step runs on the day, so the screen may go when it likes.
    virtual void StepDone(double after = 0.0) = 0;

    // The figures and cameras of the task; null when the day has none.
    virtual platform::GameObject* HandInStudent() const = 0;
    // The student who steps up once the one handing in is done; null after
    // the last of the line.
    virtual platform::GameObject* NextInLine() const = 0;
    virtual platform::GameObject* HallStudent() const = 0;
    virtual platform::GameObject* HallCamera() const = 0;
    virtual platform::GameObject* ClassroomCamera() const = 0;
    virtual platform::GameObject* ClassAtTest() const = 0;
    // The aiming parts of the gameplay screen for catching a cheater.
    virtual platform::GameObject* CrossHair() const = 0;
    virtual platform::Image* CrossHairFill() const = 0;
    virtual platform::GameObject* GetOutText() const = 0;
    virtual platform::GameObject* AimingInput() const = 0;

    // The component that is the host, so a handle can tell when it is gone.
    virtual platform::Component& HostComponent() = 0;
};

// The day being played, or null between days.
TaskHost* CurrentTaskHost();

// A host that may be destroyed while its holder waits.
class TaskHostRef {
public:
    TaskHostRef(TaskHost* host = nullptr) : host_(host), alive_(host ? &host->HostComponent() : nullptr) {}
    TaskHost* Get() const { return alive_ ? host_ : nullptr; }
    TaskHost* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }

private:
    TaskHost* host_;
    platform::Ref<platform::Component> alive_;
};

}  // namespace schoolday
