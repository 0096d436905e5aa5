#include "platform/automation/ObjectAddress.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/log/Log.h"

namespace platform {
namespace {

// An empty world whose log stays quiet.
class ObjectAddress : public testing::Test {
protected:
    ObjectAddress() { log.SetEchoToStderr(false); }

    Clock clock;
    Log log{64};
    World world{clock, log};
};

// Siblings sharing a name, one of them on its way out, and roots sharing one.
TEST_F(ObjectAddress, TheSceneWalkGivesEveryObjectTheAddressThatLeadsBackToIt) {
    GameObject& screen = world.CreateObject("Screen");
    world.CreateObject("Label", &screen);
    GameObject& gone = world.CreateObject("Label", &screen);
    GameObject& second = world.CreateObject("Label", &screen);
    world.CreateObject("Row", &second);
    world.CreateObject("Screen");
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
    EXPECT_EQ(walked[3].address, "Screen/Label[2]");
    EXPECT_EQ(walked[4].address, "Screen/Label[2]/Row");
    EXPECT_EQ(walked.back().address, "Screen[1]");
}

// The walk that matches on the way down and skips subtrees must find
// exactly what matching every address of the whole walk finds, in order:
// namesakes in a short row and in a long one, an inactive subtree, an
// object on its way out, and patterns that end early, go deep or match none.
TEST_F(ObjectAddress, TheMatchingWalkFindsWhatMatchingEveryAddressFinds) {
    GameObject& screen = world.CreateObject("Screen");
    GameObject& panel = world.CreateObject("Panel", &screen);
    world.CreateObject("Btn", &panel);
    GameObject& gone = world.CreateObject("Btn", &panel);
    GameObject& kept = world.CreateObject("Btn", &panel);
    world.CreateObject("Label", &kept);
    GameObject& hidden = world.CreateObject("Panel", &screen);
    world.CreateObject("Btn", &hidden);
    hidden.SetActive(false);
    GameObject& crowd = world.CreateObject("Crowd");
    for (int i = 0; i < 40; ++i) world.CreateObject(i % 3 ? "Student" : "Teacher", &crowd);
    world.CreateObject("Screen");
    world.Destroy(gone);

    const char* patterns[] = {"**",          "Screen",          "Screen/Panel/Btn[2]", "**/Btn",
                              "**/Btn[*]",   "Screen/*/Btn/**", "Crowd/Student[1*]",   "Crowd/Teacher[1*]",
                              "Screen[1]",   "*/Panel[1]/*",    "Nowhere/**",          "**/Label/**",
                              "",            "Crowd/*[3]",      "**/**/Btn[1]/Label",  "Screen/Panel"};
    for (bool activeOnly : {false, true}) {
        std::vector<AddressedObject> all;
        if (activeOnly)
            CollectActiveSceneAddresses(world, all);
        else
            CollectSceneAddresses(world, all);
        for (const char* text : patterns) {
            const PathPattern pattern(text);
            std::vector<std::string> expected, found;
            for (const AddressedObject& each : all)
                if (pattern.Matches(each.address)) expected.push_back(each.address);
            std::vector<AddressedObject> matched;
            CollectMatchingSceneAddresses(world, pattern, activeOnly, matched);
            for (const AddressedObject& each : matched) {
                found.push_back(each.address);
                EXPECT_EQ(AddressOf(*each.object), each.address);
            }
            EXPECT_EQ(found, expected) << "pattern '" << text << "'" << (activeOnly ? ", active only" : "");
        }
    }
}

}  // namespace
}  // namespace platform
