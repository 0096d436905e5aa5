#include "platform/random/Random.h"

#include <limits>

namespace platform {

Random::Random(uint64_t seed) : engine_(seed) {}

void Random::Reseed(uint64_t seed) { engine_.seed(seed); }

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) {
        return minInclusive;
    }
    // Computed in 64 bits so spans like [INT_MIN, INT_MAX) do not overflow.
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    // Draws below 2^64 mod span would favour the low values; reject them.
    uint64_t threshold = (0 - span) % span;
    uint64_t draw = engine_();
    while (draw < threshold) {
        draw = engine_();
    }
    return static_cast<int>(static_cast<int64_t>(minInclusive) + static_cast<int64_t>(draw % span));
}

float Random::Value01() {
    // 24 bits fill a float mantissa exactly, so the result can never round up to 1.
    constexpr int mantissaBits = std::numeric_limits<float>::digits;
    uint64_t bits = engine_() >> (64 - mantissaBits);
    return static_cast<float>(bits) * (1.0f / static_cast<float>(uint64_t{1} << mantissaBits));
}

uint64_t Random::FreshSeed() {
    std::random_device device;
    uint64_t high = device();
    uint64_t low = device();
    return (high << 32) ^ low;
}

} // namespace platform
