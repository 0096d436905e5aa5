// Seedable uniform random numbers that repeat exactly for a seed on every
// platform and standard library, so a --seed run replays the same day.
// std::uniform_int_distribution is implementation-defined, hence the own
// bounded mapping on top of std::mt19937_64.
//
//   Random random(seed);
//   int desk = random.Range(0, deskCount);
#pragma once

#include <cstdint>
#include <random>

namespace platform {

class Random {
public:
    explicit Random(uint64_t seed);

    void Reseed(uint64_t seed);
    // Uniform in [minInclusive, maxExclusive); returns minInclusive when the range is empty.
    int Range(int minInclusive, int maxExclusive);
    // Uniform in [0, 1).
    float Value01();

    // A non-reproducible seed, for runs started without --seed.
    static uint64_t FreshSeed();

private:
    std::mt19937_64 engine_;
};

} // namespace platform
