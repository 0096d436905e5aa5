// RoutineRunner: drives every running routine once per frame. Waiting
// routines cost one comparison a frame; nothing is allocated in a frame in
// which no routine starts or ends. Their owners are looked at again only
// after some component somewhere was switched off or destroyed (the world
// says so through NoteOwnerChange), so a quiet frame touches nothing but
// the runner's own list.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"

namespace platform {

class Component;
class Log;

class RoutineRunner {
public:
    explicit RoutineRunner(const Clock& clock) : clock_(clock) { slots_.reserve(256); }
    ~RoutineRunner();
    RoutineRunner(const RoutineRunner&) = delete;

    void Start(Component& owner, Routine routine);
    // Resumes every routine whose wait is over; drops those whose owner is
    // gone or inactive.
    void Advance();
    std::size_t RunningCount() const { return slots_.size(); }
    // A component was switched off, destroyed or moved out of the scene:
    // every owner is checked at the next Advance.
    void NoteOwnerChange() { ownersChanged_ = true; }

private:
    struct Slot {
        Routine::Handle handle;
        Component* owner;
        std::shared_ptr<LifeToken> ownerLife;
        unsigned epoch;
        WaitKind kind;
        double wakeAt;
        std::uint64_t frame;
        bool finished;
    };

    bool OwnerStillValid(const Slot& slot) const;
    // Ends the routine where it stands, without running it further.
    void Drop(Slot& slot);
    // After a step: either the routine is done (frame destroyed) or its next
    // wait is recorded in the slot.
    bool ScheduleNextWait(Slot& slot);
    bool IsDue(const Slot& slot) const;

    const Clock& clock_;
    std::vector<Slot> slots_;
    bool ownersChanged_ = true;
};

}  // namespace platform
