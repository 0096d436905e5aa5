#include "platform/core/RoutineRunner.h"

#include <algorithm>
#include <utility>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace platform {

namespace {
// Waits end on the first frame at which their time has come; the slack
// absorbs the rounding of summed frame times (60 frames of 1/60 s is 1 s).
constexpr double kTimeSlack = 1e-9;
}  // namespace

RoutineRunner::~RoutineRunner() {
    for (auto& slot : slots_)
        if (slot.handle) slot.handle.destroy();
}

bool RoutineRunner::OwnerStillValid(const Slot& slot) const {
    return slot.ownerLife->alive && slot.owner->epoch_ == slot.epoch && slot.owner->GetGameObject().ActiveInHierarchy();
}

void RoutineRunner::Drop(Slot& slot) {
    slot.handle.destroy();
    slot.handle = nullptr;
    slot.finished = true;
}

bool RoutineRunner::ScheduleNextWait(Slot& slot) {
    if (slot.handle.done()) {
        Drop(slot);
        return false;
    }
    const WaitRequest wait = slot.handle.promise().wait;
    slot.kind = wait.kind;
    slot.frame = clock_.FrameCount();
    switch (wait.kind) {
        case WaitKind::ScaledSeconds: slot.wakeAt = clock_.Time() + wait.seconds; break;
        case WaitKind::RealSeconds: slot.wakeAt = clock_.UnscaledTime() + wait.seconds; break;
        default: slot.wakeAt = 0.0; break;
    }
    return true;
}

bool RoutineRunner::IsDue(const Slot& slot) const {
    if (slot.frame >= clock_.FrameCount()) return false;
    switch (slot.kind) {
        case WaitKind::ScaledSeconds: return clock_.Time() + kTimeSlack >= slot.wakeAt;
        case WaitKind::RealSeconds: return clock_.UnscaledTime() + kTimeSlack >= slot.wakeAt;
        default: return true;
    }
}

void RoutineRunner::Start(Component& owner, Routine routine) {
    Slot slot{routine.Release(), &owner, owner.Life(), owner.epoch_, WaitKind::None, 0.0, clock_.FrameCount(), false};
    if (!slot.handle) return;
    slot.handle.resume();
    if (!ScheduleNextWait(slot)) return;
    if (!OwnerStillValid(slot)) {
        // The first step switched off or destroyed its own owner.
        slot.handle.destroy();
        return;
    }
    slots_.push_back(std::move(slot));
}

void RoutineRunner::Advance() {
    // Routines started during this pass join the vector but are not due
    // until the next frame, so the count is taken once.
    const std::size_t count = slots_.size();
    // Taken before any step runs: a step that switches something off flags
    // the change again, and the routines after it in this pass check at once.
    bool checkOwners = std::exchange(ownersChanged_, false);
    for (std::size_t i = 0; i < count; ++i) {
        if (slots_[i].finished) continue;
        checkOwners = checkOwners || ownersChanged_;
        // A due routine always looks at its owner before it runs.
        const bool due = IsDue(slots_[i]);
        if ((checkOwners || due) && !OwnerStillValid(slots_[i])) {
            Drop(slots_[i]);
            continue;
        }
        if (!due) continue;
        Routine::Handle handle = slots_[i].handle;
        handle.resume();
        ScheduleNextWait(slots_[i]);
    }
    std::erase_if(slots_, [](const Slot& s) { return s.finished; });
}

}  // namespace platform
