// ParticleEffect: a burst of particles (sparkles over a cheater, confetti).
// It keeps only whether it plays and for how long; a renderer draws
// burstCount particles in `color` from its time.
//
//     auto& sparkles = student.AddComponent<ParticleEffect>();
//     sparkles.loop = false;
//     sparkles.Play();
//
// With playOnEnable it starts each time its object becomes active; it stops
// when the object goes inactive. A looping effect runs until stopped, its
// time wrapping every `duration`; a one-shot stops after `duration` of scaled
// time.
#pragma once

#include <glm/vec4.hpp>

#include "platform/core/Component.h"

namespace platform {

class ParticleEffect : public ComponentOf<ParticleEffect> {
public:
    static constexpr std::string_view kTypeName = "ParticleEffect";

    bool playOnEnable = true;
    bool loop = true;
    float duration = 1.5f;
    glm::vec4 color{1.0f};
    int burstCount = 24;

    ParticleEffect() = default;
    // A copy takes the settings, not the playback.
    ParticleEffect(const ParticleEffect& other);

    // From the start, even when already playing.
    void Play();
    void Stop();
    bool IsPlaying() const { return playing_; }
    // Seconds into the current run (or loop).
    float Time() const { return time_; }

    void Reflect(FieldVisitor& v) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

private:
    bool playing_ = false;
    float time_ = 0.0f;
};

}  // namespace platform
