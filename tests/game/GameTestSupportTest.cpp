// The game tests' own lookups: one that finds nothing ends that test with a
// message and leaves the rest of the run alone.
#include "tests/game/GameTestSupport.h"

namespace schoolday::testing {

TEST_F(GameTest, ALookupThatFindsNothingStopsTheTestWithTheMissingPath) {
    try {
        Find("MainMenu/NoSuchButton");
        ADD_FAILURE() << "the lookup found something";
    } catch (const LookupFailed& failure) {
        EXPECT_STREQ(failure.what(), "no object at MainMenu/NoSuchButton");
    }
    // Before a job is taken there is no day to reach.
    EXPECT_THROW(SpawnedLevel(), LookupFailed);
}

}  // namespace schoolday::testing
