/*
 * Works out a particle's place, size and fade from its index and the time alone: hash channels fix
 * its direction, speed, size and shade, and gravity bends the path.
 */
#include "render/ParticleBurst.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace schoolday::render {

namespace {
// A fixed pseudo-random number in 0..1 for (index, channel).
float Hash(int index, int channel) {
    std::uint32_t h = static_cast<std::uint32_t>(index) * 0x9E3779B1u + static_cast<std::uint32_t>(channel) * 0x85EBCA77u;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    h *= 0x297A2D39u;
    h ^= h >> 15;
    return static_cast<float>(h & 0xFFFFFFu) / static_cast<float>(0xFFFFFF);
}

constexpr float kGravity = 2.2f;
}  // namespace

Particle ParticleAt(int index, float time, float duration) {
    // A duration of zero or less counts as a finished run, so alpha is 0.
    const float run = duration > 0.0f ? std::clamp(time / duration, 0.0f, 1.0f) : 1.0f;
    // Upwards and outwards, like a little fountain.
    const float around = 6.2831853f * Hash(index, 0);
    const float upward = 0.35f + 0.65f * Hash(index, 1);
    const float outward = std::sqrt(1.0f - upward * upward);
    const float speed = 0.9f + 0.9f * Hash(index, 2);
    // The flight lasts at most 1.5 seconds, slowed to fill a longer run: with duration 3, time 1.5
    // gives run 0.5 and t 0.75.
    const float t = run * std::min(duration, 1.5f);
    glm::vec3 offset{std::cos(around) * outward, upward, std::sin(around) * outward};
    offset *= speed * t;
    offset.y -= 0.5f * kGravity * t * t;
    return {offset, 0.035f + 0.035f * Hash(index, 3), 1.0f - run * run, 0.75f + 0.5f * Hash(index, 4)};
}

}  // namespace schoolday::render
