// What the automation keeps between two reports of the scene must change
// whenever what it reports would: the scene's shape count, the screens
// picked from the active objects, and the fields kept as JSON.
#include <gtest/gtest.h>

#include <functional>

#include "platform/automation/FieldJson.h"
#include "platform/automation/ObjectAddress.h"
#include "platform/core/Clock.h"
#include "platform/log/Log.h"

namespace platform {
namespace {

// Holds one field of each kind the fingerprint test changes: a number, a list of texts and a
// reference to another object.
class Desk : public ComponentOf<Desk> {
public:
    static constexpr std::string_view kTypeName = "Desk";
    int pupils = 0;
    std::vector<std::string> names;
    Ref<GameObject> teacher;
    void Reflect(FieldVisitor& v) override {
        Field(v, "pupils", pupils);
        Field(v, "names", names);
        Field(v, "teacher", teacher);
    }
};

// Member order matters: the world is built from the clock and the log, and the three objects are
// then made in that world. The tree starts as Room with Teacher below it, and Hall as a second
// root.
class SceneReport : public ::testing::Test {
protected:
    SceneReport() { log.SetEchoToStderr(false); }
    Clock clock;
    Log log{64};
    World world{clock, log};
    GameObject& room = world.CreateObject("Room");
    GameObject& teacher = world.CreateObject("Teacher", &room);
    GameObject& hall = world.CreateObject("Hall");
};

TEST_F(SceneReport, EveryChangeOfTheTreeCountsAsANewShape) {
    // The changes run in this order on one tree and build on each other: switching the teacher on
    // is a change only because the entry before switched it off, and the teacher is destroyed last
    // because earlier entries still use it.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"an object made", [&] { world.CreateObject("Chair", &room); }},
        {"an object switched off", [&] { teacher.SetActive(false); }},
        {"an object switched on", [&] { teacher.SetActive(true); }},
        {"a new parent", [&] { teacher.SetParent(&hall); }},
        {"a new name", [&] { hall.SetName("Corridor"); }},
        {"a component added", [&] { hall.AddComponent<Desk>(); }},
        {"an object destroyed", [&] { world.DestroyImmediate(teacher); }},
    };
    for (const auto& [what, change] : changes) {
        const std::uint64_t before = world.ShapeVersion();
        change();
        EXPECT_NE(world.ShapeVersion(), before) << what;
    }
    // Moving an object is no change of shape.
    const std::uint64_t before = world.ShapeVersion();
    room.GetTransform().SetLocalPosition({1.0f, 2.0f, 3.0f});
    EXPECT_EQ(world.ShapeVersion(), before);
}

TEST_F(SceneReport, PickedActiveObjectsGetTheAddressesOfTheWholeWalk) {
    world.CreateObject("Desk", &room).AddComponent<Desk>();
    // This desk has no Desk component, so the filter drops it, yet it still takes a number among
    // its siblings. That is why the third desk is expected as Room/Desk[2] and not Room/Desk[1].
    world.CreateObject("Desk", &room);
    world.CreateObject("Desk", &room).AddComponent<Desk>();
    GameObject& off = world.CreateObject("Desk", &hall);
    off.AddComponent<Desk>();
    // Switching the hall off hides the desk below it from both walks, although that desk has the
    // component and was never switched off itself.
    hall.SetActive(false);

    std::vector<AddressedObject> all, picked;
    CollectActiveSceneAddresses(world, all);
    CollectActiveSceneAddresses(world, [](const GameObject& o) { return o.GetComponent<Desk>() != nullptr; }, picked);
    std::vector<std::string> expected;
    for (const auto& [object, address] : all)
        if (object->GetComponent<Desk>()) expected.push_back(address);
    std::vector<std::string> addresses;
    for (const auto& [object, address] : picked) addresses.push_back(address);
    EXPECT_EQ(addresses, expected);
    EXPECT_EQ(addresses, (std::vector<std::string>{"Room/Desk", "Room/Desk[2]"}));
}

TEST_F(SceneReport, TheFieldsFingerprintFollowsEveryChangeTheReportWouldShow) {
    Desk& desk = room.AddComponent<Desk>();
    // The reference must be set before the loop, as three of the changes touch only the object it
    // points to.
    desk.teacher = teacher;
    // What a report of the fields is kept for: their fingerprint and the tree.
    const auto inputs = [&](Desk& d) { return std::pair(FieldsFingerprint(d), world.ShapeVersion()); };
    // Order matters here too: "Ada" has to be in the list before names[0] can become "Bob", and
    // the teacher is destroyed last.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"a number", [&] { desk.pupils = 3; }},
        {"a text in a list", [&] { desk.names.push_back("Ada"); }},
        {"the same length of text, other letters", [&] { desk.names[0] = "Bob"; }},
        {"the referred object's name", [&] { teacher.SetName("Head"); }},
        {"the referred object's parent", [&] { teacher.SetParent(&hall); }},
        {"the component switched off", [&] { desk.SetEnabled(false); }},
        {"the referred object destroyed", [&] { world.DestroyImmediate(teacher); }},
    };
    for (const auto& [what, change] : changes) {
        const auto before = inputs(desk);
        const nlohmann::json reported = FieldsToJson(desk);
        change();
        // First proves that the change shows in the JSON at all; only then does the next check
        // mean something. There it is enough that either half of the pair differs, so a rename of
        // the teacher may show in the shape version alone.
        EXPECT_NE(FieldsToJson(desk), reported) << what << " changes the report";
        EXPECT_NE(inputs(desk), before) << what;
    }
    // Unchanged fields keep their fingerprint.
    EXPECT_EQ(inputs(desk), inputs(desk));
}

}  // namespace
}  // namespace platform
