/*
 * Switches components on and off and starts their routines, both subject to the owner's active
 * state. SetEnabled mirrors the activation steps in GameObject, sharing enableCalled_ so that
 * OnEnable and OnDisable stay paired.
 */
#include "platform/core/Component.h"

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/log/Log.h"

namespace platform {

World& Component::GetWorld() const { return owner_->GetWorld(); }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // While the owner waits in a batch only the flag is recorded; ActivateComponent reads it
    // later.
    if (!owner_ || owner_->pendingBatch_) return;
    if (enabled && created_ && owner_->ActiveInHierarchy()) {
        enableCalled_ = true;
        owner_->GetWorld().NoteEnabled(*this);
        OnEnable();
        // OnEnable may have destroyed the component, hence the second look.
        if (!started_ && IsAlive()) owner_->GetWorld().QueueStart(*this);
    } else if (!enabled && enableCalled_) {
        enableCalled_ = false;
        OnDisable();
    }
}

void Component::StartRoutine(Routine routine) {
    if (!owner_ || !owner_->ActiveInHierarchy()) {
        // As a player would see it: nothing happens, but say why in the log.
        GetWorld().GetLog().Error("Routine not started: object '" + (owner_ ? owner_->Path() : std::string("?")) +
                                  "' is inactive");
        return;
    }
    owner_->GetWorld().Routines().Start(*this, std::move(routine));
}

}  // namespace platform
