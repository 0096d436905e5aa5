// Jitter: the small, repeatable randomness of a hand-drawn picture. It is
// seeded from the picture's own description, never from the clock, so the
// same description always looks the same.
//
//     Jitter jitter(SeedOf("text:7"));
//     float dx = jitter.Between(-0.3f, 0.3f);
#pragma once

#include <cstdint>
#include <string_view>

namespace schoolday::scene {

constexpr std::uint64_t SeedOf(std::string_view text) {
    std::uint64_t hash = 14695981039346656037ull;  // FNV-1a
    for (char c : text) {
        hash ^= static_cast<std::uint8_t>(c);
        hash *= 1099511628211ull;
    }
    return hash;
}

class Jitter {
public:
    explicit Jitter(std::uint64_t seed) : state_(seed) {}

    // splitmix64: tiny, and the same on every compiler and library.
    std::uint64_t Next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

    float Between(float low, float high) {
        const float unit = static_cast<float>(Next() >> 40) / static_cast<float>(1ull << 24);
        return low + (high - low) * unit;
    }

private:
    std::uint64_t state_;
};

}  // namespace schoolday::scene
