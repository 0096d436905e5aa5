/*
 * Builds a small scene with repeated names and compares the addresses gathered in one walk with
 * those worked out object by object. Both walks must list the same objects in the same order.
 */
#include "platform/automation/ObjectAddress.h"

#include <gtest/gtest.h>

#include "platform/core/Clock.h"
#include "platform/log/Log.h"

namespace platform {
namespace {

// Siblings sharing a name, one of them on its way out, and roots sharing one.
TEST(ObjectAddress, TheSceneWalkGivesEveryObjectTheAddressThatLeadsBackToIt) {
    Clock clock;
    Log log{64};
    log.SetEchoToStderr(false);
    World world{clock, log};
    GameObject& screen = world.CreateObject("Screen");
    world.CreateObject("Label", &screen);
    GameObject& gone = world.CreateObject("Label", &screen);
    GameObject& second = world.CreateObject("Label", &screen);
    world.CreateObject("Row", &second);
    world.CreateObject("Screen");
    // Destroy leaves the object in the scene for now, so it still takes an index among its
    // siblings.
    world.Destroy(gone);

    std::vector<AddressedObject> walked;
    CollectSceneAddresses(world, walked);
    std::vector<GameObject*> objects;
    CollectSceneObjects(world, objects);
    ASSERT_EQ(walked.size(), objects.size());
    for (std::size_t i = 0; i < objects.size(); ++i) {
        EXPECT_EQ(walked[i].object, objects[i]);
        EXPECT_EQ(walked[i].address, AddressOf(*objects[i]));
    }
    // Depth first the order is Screen, Label, Label[1], Label[2], Row, Screen[1]; the first of a
    // name carries no index.
    EXPECT_EQ(walked[3].address, "Screen/Label[2]");
    EXPECT_EQ(walked[4].address, "Screen/Label[2]/Row");
    EXPECT_EQ(walked.back().address, "Screen[1]");
}

}  // namespace
}  // namespace platform
