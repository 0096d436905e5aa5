/*
 * Keeps a playback clock that frame updates advance in scaled time, and decides when it wraps or
 * ends.
 */
#include "platform/effects/ParticleEffect.h"

#include <cmath>

#include "platform/core/World.h"
#include "platform/ui/UiFields.h"

namespace platform {

// playing_ and time_ are not copied and take their defaults; a new setting must be added here or
// copies lose it.
ParticleEffect::ParticleEffect(const ParticleEffect& other)
    : ComponentOf<ParticleEffect>(other), playOnEnable(other.playOnEnable), loop(other.loop),
      duration(other.duration), color(other.color), burstCount(other.burstCount) {}

void ParticleEffect::Play() {
    playing_ = true;
    time_ = 0.0f;
}

void ParticleEffect::Stop() {
    playing_ = false;
    time_ = 0.0f;
}

void ParticleEffect::OnEnable() {
    if (playOnEnable) Play();
}

void ParticleEffect::OnDisable() { Stop(); }

void ParticleEffect::OnUpdate() {
    if (!playing_) return;
    time_ += GetWorld().GetClock().DeltaTime();
    if (time_ < duration) return;
    // fmod keeps the overshoot: with duration 1.5, time 1.6 wraps to 0.1. A zero duration would
    // yield NaN, so such a loop stops instead.
    if (loop && duration > 0.0f)
        time_ = std::fmod(time_, duration);
    else
        Stop();
}

void ParticleEffect::Reflect(FieldVisitor& v) {
    v.VisitReadOnly("isPlaying", playing_ ? "true" : "false");
    Field(v, "playOnEnable", playOnEnable);
    Field(v, "loop", loop);
    Field(v, "duration", duration);
    ColorField(v, "color", color);
    Field(v, "burstCount", burstCount);
}

}  // namespace platform
