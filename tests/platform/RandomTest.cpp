/*
 * Checks the seeded generator through its public calls alone: equal seeds give equal sequences,
 * one seed gives a pinned sequence, integer draws stay in a half-open range and float draws in [0,
 * 1). A draw moves the generator on, so the sequence tests compare draws in order instead of
 * single values. The range tests are parameterised on Bounds, with one suite for ranges that hold
 * a value and one for empty or reversed ranges.
 */
#include "platform/random/Random.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <vector>

namespace platform {
namespace {

std::vector<int> Draws(Random& random, int count, int min, int max) {
    std::vector<int> draws;
    for (int i = 0; i < count; ++i) {
        draws.push_back(random.Range(min, max));
    }
    return draws;
}

TEST(Random, RepeatsTheSameSequenceForTheSameSeed) {
    Random first(1234);
    Random second(1234);
    for (int i = 0; i < 1000; ++i) {
        // Integer and float draws alternate, so the two generators must also stay in step when the
        // kinds are mixed.
        ASSERT_EQ(first.Range(-1000, 1000), second.Range(-1000, 1000));
        ASSERT_EQ(first.Value01(), second.Value01());
    }
}

TEST(Random, ReseedStartsTheSequenceOver) {
    Random random(99);
    std::vector<int> before = Draws(random, 50, 0, 1 << 30);
    random.Reseed(99);
    EXPECT_EQ(Draws(random, 50, 0, 1 << 30), before);
}

TEST(Random, DifferentSeedsGiveDifferentSequences) {
    Random first(1);
    Random second(2);
    EXPECT_NE(Draws(first, 20, 0, 1 << 30), Draws(second, 20, 0, 1 << 30));
}

// Pinned so that a change to the mapping, which would break --seed replays
// and native/browser agreement, is noticed.
TEST(Random, GivesTheKnownSequenceForSeedFortyTwo) {
    Random random(42);
    EXPECT_EQ(Draws(random, 10, 0, 100), (std::vector<int>{6, 24, 50, 62, 81, 28, 36, 44, 50, 57}));
    // A second generator with the same seed, because the ten draws above have moved the first one
    // on.
    Random floats(42);
    EXPECT_EQ(floats.Value01(), 0.755155504f);
}

struct Bounds {
    int min;
    int max;
};

class RandomRange : public testing::TestWithParam<Bounds> {};

TEST_P(RandomRange, StaysInsideTheHalfOpenRange) {
    Bounds bounds = GetParam();
    Random random(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        int value = random.Range(bounds.min, bounds.max);
        ASSERT_GE(value, bounds.min);
        ASSERT_LT(value, bounds.max);
        seen.insert(value);
    }
    // Small ranges must reach every value, including both ends.
    long long span = static_cast<long long>(bounds.max) - bounds.min;
    // The span is taken in 64 bits because INT_MAX - INT_MIN overflows an int. For {-5, 5} it is
    // 10, so seen must hold -5 to 4.
    if (span <= 10) {
        EXPECT_EQ(static_cast<long long>(seen.size()), span);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, RandomRange,
                         testing::Values(Bounds{0, 1}, Bounds{0, 2}, Bounds{0, 3}, Bounds{-5, 5}, Bounds{-3, -1},
                                         Bounds{INT_MAX - 2, INT_MAX}, Bounds{INT_MIN, INT_MIN + 3},
                                         Bounds{INT_MIN, INT_MAX}, Bounds{-1, INT_MAX}));

class RandomEmptyRange : public testing::TestWithParam<Bounds> {};

TEST_P(RandomEmptyRange, ReturnsTheMinimum) {
    Bounds bounds = GetParam();
    Random random(7);
    EXPECT_EQ(random.Range(bounds.min, bounds.max), bounds.min);
}

INSTANTIATE_TEST_SUITE_P(Cases, RandomEmptyRange,
                         testing::Values(Bounds{5, 5}, Bounds{5, 4}, Bounds{0, -1}, Bounds{INT_MAX, INT_MIN},
                                         Bounds{INT_MIN, INT_MIN}));

TEST(Random, Value01StaysInTheUnitIntervalAndSpreadsEvenly) {
    Random random(5);
    double sum = 0;
    constexpr int count = 20000;
    for (int i = 0; i < count; ++i) {
        float value = random.Value01();
        ASSERT_GE(value, 0.0f);
        ASSERT_LT(value, 1.0f);
        sum += value;
    }
    // The mean of 20000 uniform draws has a standard deviation of about 0.002, so 0.01 allows
    // nearly five of them.
    EXPECT_NEAR(sum / count, 0.5, 0.01);
}

TEST(Random, FreshSeedsDiffer) { EXPECT_NE(Random::FreshSeed(), Random::FreshSeed()); }

} // namespace
} // namespace platform
