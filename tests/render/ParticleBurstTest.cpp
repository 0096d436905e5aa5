/*
 * Pins down ParticleAt, which is asked for a particle by index, elapsed time and run length and
 * answers with an offset and an alpha. Each test samples it directly at chosen times, so nothing
 * has to be stepped forward or drawn. Together they fix the start, the fade, the repeatability and
 * the zero-length run.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "render/ParticleBurst.h"

namespace schoolday::render {
namespace {

TEST(ParticleBurst, StartsAtTheOriginAndSpreadsOut) {
    float spread = 0.0f;
    for (int i = 0; i < 24; ++i) {
        EXPECT_NEAR(glm::length(ParticleAt(i, 0.0f, 1.5f).offset), 0.0f, 1e-6f);
        spread += glm::length(ParticleAt(i, 0.5f, 1.5f).offset);
    }
    // An average over 24 particles, so a few may stay closer than 0.3 as long as the burst as a
    // whole opens up.
    EXPECT_GT(spread / 24.0f, 0.3f);
}

TEST(ParticleBurst, FadesOutByTheEndOfTheRun) {
    for (int i = 0; i < 8; ++i) {
        EXPECT_FLOAT_EQ(ParticleAt(i, 0.0f, 1.5f).alpha, 1.0f);
        EXPECT_NEAR(ParticleAt(i, 1.5f, 1.5f).alpha, 0.0f, 1e-6f);
        EXPECT_GT(ParticleAt(i, 0.5f, 1.5f).alpha, ParticleAt(i, 1.0f, 1.5f).alpha);
    }
}

TEST(ParticleBurst, TheSameParticleTakesTheSamePathEveryTime) {
    EXPECT_EQ(ParticleAt(7, 0.4f, 1.5f).offset, ParticleAt(7, 0.4f, 1.5f).offset);
    EXPECT_NE(ParticleAt(7, 0.4f, 1.5f).offset, ParticleAt(8, 0.4f, 1.5f).offset);
}

TEST(ParticleBurst, AnEffectWithNoDurationShowsItsEndRatherThanDividingByZero) {
    // Dividing 0.2 by a duration of 0 would give infinity, which would spread into the offset.
    const Particle p = ParticleAt(3, 0.2f, 0.0f);
    EXPECT_TRUE(std::isfinite(p.offset.x) && std::isfinite(p.offset.y) && std::isfinite(p.offset.z));
    EXPECT_EQ(p.alpha, 0.0f);
}

}  // namespace
}  // namespace schoolday::render
