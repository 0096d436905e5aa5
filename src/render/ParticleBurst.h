// ParticleBurst: where each particle of a ParticleEffect is at a moment of
// its run. The effect keeps only its time; the same index always takes the
// same path, so a burst looks the same each time and needs no state.
//
//     for (int i = 0; i < effect.burstCount; ++i) {
//         Particle p = ParticleAt(i, effect.Time(), effect.duration);
//         // a small quad of p.size at origin + p.offset, alpha p.alpha
//     }
#pragma once

#include <glm/vec3.hpp>

namespace schoolday::render {

struct Particle {
    // Metres from the effect's origin, in its own frame.
    glm::vec3 offset;
    // Half the width of its square, in metres.
    float size;
    // 1 at the start, fading to 0 at the end of the run.
    float alpha;
    // Multiplies the effect's colour, so confetti is not one flat tone.
    float shade;
};

Particle ParticleAt(int index, float time, float duration);

}  // namespace schoolday::render
