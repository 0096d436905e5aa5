/*
 * Drives a looping or one-shot effect through a real runtime, one sixtieth of a second per tick,
 * and checks when it reports playing and what its time reads. The fixture's object carries the
 * effects, so switching it on or off starts or stops them, while Play and Stop act directly.
 */
#include "platform/effects/ParticleEffect.h"

#include <gtest/gtest.h>

#include "platform/Runtime.h"

namespace platform {
namespace {

constexpr double kFrame = 1.0 / 60.0;

RuntimeOptions Quiet() {
    RuntimeOptions options;
    options.echoLogToStderr = false;
    return options;
}

class ParticleEffectTest : public ::testing::Test {
protected:
    ParticleEffect& EffectOn(GameObject& object, bool loop, float duration) {
        ParticleEffect& effect = object.AddComponent<ParticleEffect>();
        effect.loop = loop;
        effect.duration = duration;
        return effect;
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) runtime.Tick(kFrame);
    }

    // Declaration order matters: the scene comes from the runtime and the object from the scene.
    Runtime runtime{Quiet()};
    World& world = runtime.Scene();
    GameObject& holder = world.CreateObject("Student");
};

TEST_F(ParticleEffectTest, PlaysWhenItsObjectBecomesActiveAndStopsWhenItGoesInactive) {
    // Switched off first, so playOnEnable can be cleared before enabling reads it.
    holder.SetActive(false);
    ParticleEffect& sparkles = EffectOn(holder, true, 1.5f);
    ParticleEffect& quiet = EffectOn(holder, true, 1.5f);
    quiet.playOnEnable = false;
    EXPECT_FALSE(sparkles.IsPlaying());

    holder.SetActive(true);
    EXPECT_TRUE(sparkles.IsPlaying());
    EXPECT_FALSE(quiet.IsPlaying());
    Frames(120);
    EXPECT_TRUE(sparkles.IsPlaying());

    holder.SetActive(false);
    EXPECT_FALSE(sparkles.IsPlaying());
    holder.SetActive(true);
    EXPECT_TRUE(sparkles.IsPlaying());
    EXPECT_FLOAT_EQ(sparkles.Time(), 0.0f);
}

TEST_F(ParticleEffectTest, AOneShotStopsAfterItsDurationOfScaledTime) {
    ParticleEffect& burst = EffectOn(holder, false, 0.5f);
    runtime.Time().SetTimeScale(0.5f);
    // At half speed 0.5 s takes 60 frames: 58 give about 0.483, 61 about 0.508.
    Frames(58);
    EXPECT_TRUE(burst.IsPlaying());
    Frames(3);
    EXPECT_FALSE(burst.IsPlaying());

    burst.Play();
    EXPECT_TRUE(burst.IsPlaying());
    Frames(20);
    // Playing again restarts from zero; without that, 20 + 58 frames would overrun the 60.
    burst.Play();
    EXPECT_FLOAT_EQ(burst.Time(), 0.0f);
    Frames(58);
    EXPECT_TRUE(burst.IsPlaying());
    burst.Stop();
    EXPECT_FALSE(burst.IsPlaying());
}

TEST_F(ParticleEffectTest, ALoopingEffectRunsOnPastItsDurationUntilStopped) {
    ParticleEffect& glow = EffectOn(holder, true, 0.5f);
    Frames(45);
    EXPECT_TRUE(glow.IsPlaying());
    // 45 frames are 0.75 s, and one wrap of 0.5 leaves 0.25.
    EXPECT_NEAR(glow.Time(), 0.25f, 1e-3f);
    glow.Stop();
    Frames(1);
    EXPECT_FALSE(glow.IsPlaying());
}

}  // namespace
}  // namespace platform
