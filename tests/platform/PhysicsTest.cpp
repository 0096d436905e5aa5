/*
 * Checks ray casts, trigger contacts and the pair lookup table on scenes built in code. Ray tests
 * place shapes and compare the nearest hit with distances worked out by hand. Trigger tests attach
 * recorders that write each hook call to a shared journal, tick the runtime, and compare the
 * journal line by line, so the order of calls counts as well as their presence. The remaining
 * tests cover which components count as hearing contacts and how the pair table behaves as it
 * grows, replaces and resets.
 */
#include <algorithm>
#include "platform/physics/Physics.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include <glm/gtc/epsilon.hpp>

#include "platform/Runtime.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PairIndex.h"
#include "platform/physics/SphereCollider.h"

namespace platform {
namespace {

RuntimeOptions Quiet() {
    RuntimeOptions options;
    options.echoLogToStderr = false;
    return options;
}

// The helpers are public because table cases in the trigger tests call them from lambdas through a
// Trigger reference, which protected access would not allow.
class PhysicsTest : public ::testing::Test {
public:
    BoxCollider& BoxAt(std::string name, glm::vec3 position, glm::vec3 size = glm::vec3(1.0f),
                       GameObject* parent = nullptr) {
        GameObject& object = world.CreateObject(std::move(name), parent);
        // Local to the parent when one is given; for a root this is the world position.
        object.GetTransform().SetLocalPosition(position);
        BoxCollider& box = object.AddComponent<BoxCollider>();
        box.size = size;
        return box;
    }
    SphereCollider& SphereAt(std::string name, glm::vec3 position, float radius) {
        GameObject& object = world.CreateObject(std::move(name));
        object.GetTransform().SetPosition(position);
        SphereCollider& sphere = object.AddComponent<SphereCollider>();
        sphere.radius = radius;
        return sphere;
    }
    // The name of what a ray hits, or "" for nothing.
    std::string HitName(const Ray& ray, float maxDistance = std::numeric_limits<float>::infinity()) {
        RaycastHit hit;
        if (!Physics::Raycast(world, ray, hit, maxDistance)) return "";
        return hit.gameObject() ? hit.gameObject()->Name() : "?";
    }

    // Must come before the scene reference, which is taken from it.
    Runtime runtime{Quiet()};
    World& world = runtime.Scene();
};

// Starts at z = -10, so a surface met at height z on the axis lies at distance z + 10.
const Ray kAlongZ{{0.0f, 0.0f, -10.0f}, {0.0f, 0.0f, 1.0f}};

using Raycast = PhysicsTest;

// Boxes are placed by their centre, so Near's face is at 4.5 and the distance 14.5. Middle's front
// is at 38, giving 48, and Far's at 999.5, giving 1009.5. Each nearer shape is switched off in
// turn to uncover the next, so the order they were created in cannot decide the result.
TEST_F(Raycast, ReturnsTheNearestHitAtAnyDistance) {
    BoxAt("Far", {0.0f, 0.0f, 1000.0f});
    SphereAt("Middle", {0.0f, 0.0f, 40.0f}, 2.0f);
    BoxAt("Near", {0.0f, 0.0f, 5.0f});
    BoxAt("Aside", {3.0f, 0.0f, -5.0f});

    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(world, kAlongZ, hit));
    EXPECT_EQ(hit.gameObject()->Name(), "Near");
    EXPECT_FLOAT_EQ(hit.distance, 14.5f);
    EXPECT_TRUE(glm::all(glm::epsilonEqual(hit.point, glm::vec3(0.0f, 0.0f, 4.5f), 1e-4f)));

    world.Find("Near")->SetActive(false);
    ASSERT_TRUE(Physics::Raycast(world, kAlongZ, hit));
    EXPECT_EQ(hit.gameObject()->Name(), "Middle");
    EXPECT_NEAR(hit.distance, 48.0f, 1e-3f);

    world.Find("Middle")->SetActive(false);
    ASSERT_TRUE(Physics::Raycast(world, kAlongZ, hit));
    EXPECT_EQ(hit.gameObject()->Name(), "Far");
    EXPECT_NEAR(hit.distance, 1009.5f, 1e-2f);
    // Far's face at 1009.5 lies beyond the limit of 1000, so it is not reported.
    EXPECT_EQ(HitName(kAlongZ, 1000.0f), "");
}

TEST_F(Raycast, ReportsFalseWhenNothingIsInTheWay) {
    BoxAt("Behind", {0.0f, 0.0f, -20.0f});
    // Centre two metres off the ray with radius one, so the ray passes a full metre clear.
    SphereAt("Beside", {2.0f, 0.0f, 0.0f}, 1.0f);
    RaycastHit hit;
    EXPECT_FALSE(Physics::Raycast(world, kAlongZ, hit));
    EXPECT_FALSE(hit.collider);
    // A ray without direction is a miss rather than a division by zero or a hit at its origin.
    EXPECT_FALSE(Physics::Raycast(world, Ray{{0.0f, 0.0f, 0.0f}, glm::vec3(0.0f)}, hit));
}

TEST_F(Raycast, FollowsTheWorldPlacementOfTurnedScaledAndParentedShapes) {
    // Made once and shared by the cases; it has no collider, so it cannot be hit itself.
    GameObject& turnedParent = world.CreateObject("Parent");
    turnedParent.GetTransform().SetPosition({10.0f, 0.0f, 0.0f});
    turnedParent.GetTransform().SetEulerAngles({0.0f, 90.0f, 0.0f});
    turnedParent.GetTransform().SetLocalScale(glm::vec3(2.0f));

    // Expected distances follow from world placement. The edge of the turned box is half a
    // diagonal, 0.707, before its centre. The offset box ends up centred at z = 2 with half size
    // 1, so its face is at 1 and the distance 11. The parent's 90 degree turn sends the child's
    // local z of 3 along x, doubled to 6, so its centre is at 16 and its face at 15. The sphere
    // grows to radius 1.5. The slanted ray drops 4 metres to the top at 45 degrees, travelling 4
    // times the root of 2.
    const struct {
        const char* name;
        std::function<void()> build;
        Ray ray;
        float distance;  // < 0: a miss
    } cases[] = {
        {"a box turned 45 degrees is hit on its edge",
         [&] { BoxAt("Shape", {0, 0, 0}).GetGameObject().GetTransform().SetEulerAngles({0, 45, 0}); }, kAlongZ,
         10.0f - std::sqrt(0.5f)},
        {"a box stretched along z", [&] { BoxAt("Shape", {0, 0, 0}).GetGameObject().GetTransform().SetLocalScale({1, 1, 4}); },
         kAlongZ, 8.0f},
        {"a box centre offset scales with the object",
         [&] {
             BoxCollider& box = BoxAt("Shape", {0, 0, 0});
             box.center = {0, 0, 1};
             box.GetGameObject().GetTransform().SetLocalScale(glm::vec3(2.0f));
         },
         kAlongZ, 11.0f},
        {"a child box placed by its turned, doubled parent", [&] { BoxAt("Shape", {0, 0, 3}, glm::vec3(1.0f), &turnedParent); },
         Ray{{0, 0, 0}, {1, 0, 0}}, 15.0f},
        {"a thin turned box misses a ray through its world-aligned bounds",
         [&] { BoxAt("Shape", {0, 0, 0}, {0.2f, 1, 4}).GetGameObject().GetTransform().SetEulerAngles({0, 45, 0}); },
         Ray{{1, -10, -1}, {0, 1, 0}}, -1.0f},
        {"a sphere takes the largest scale axis",
         [&] { SphereAt("Shape", {0, 0, 0}, 0.5f).GetGameObject().GetTransform().SetLocalScale({1, 3, 1}); }, kAlongZ,
         8.5f},
        {"a slanted ray into a box top", [&] { BoxAt("Shape", {0, 0, 0}, {4, 2, 4}); },
         Ray{{0, 5, -4}, glm::normalize(glm::vec3(0, -1, 1))}, std::sqrt(2.0f) * 4.0f},
    };
    for (const auto& c : cases) {
        c.build();
        RaycastHit hit;
        const bool hitSomething = Physics::Raycast(world, c.ray, hit);
        if (c.distance < 0.0f) {
            EXPECT_FALSE(hitSomething) << c.name;
        } else {
            ASSERT_TRUE(hitSomething) << c.name;
            EXPECT_EQ(hit.gameObject()->Name(), "Shape") << c.name;
            EXPECT_NEAR(hit.distance, c.distance, 1e-3f) << c.name;
        }
        // The shape is a root in most cases and a child in one, so both paths are tried. A shape
        // left behind could be hit by the next case's ray.
        for (const char* path : {"Shape", "Parent/Shape"})
            if (GameObject* shape = world.Find(path)) world.DestroyImmediate(*shape);
    }
}

TEST_F(Raycast, PassesOutOfAColliderItStartsInside) {
    // The ray starts at the centre of both the ball and the box, and neither may be reported on
    // the way out.
    SphereAt("Around", {0.0f, 0.0f, -10.0f}, 3.0f);
    BoxAt("Room", {0.0f, 0.0f, -10.0f}, glm::vec3(2.0f));
    BoxAt("Wall", {0.0f, 0.0f, 0.0f});
    EXPECT_EQ(HitName(kAlongZ), "Wall");
}

TEST_F(Raycast, SkipsCollidersThatDoNotCountButHitsTriggers) {
    const struct {
        const char* name;
        std::function<void(Collider&)> change;
        const char* expected;
    } cases[] = {
        {"left as it is", [](Collider&) {}, "Near"},
        {"a trigger", [](Collider& c) { c.isTrigger = true; }, "Near"},
        {"kept out of ray casts", [](Collider& c) { c.takesPartInRayCasts = false; }, "Far"},
        {"a trigger kept out of ray casts",
         [](Collider& c) {
             c.isTrigger = true;
             c.takesPartInRayCasts = false;
         },
         "Far"},
        {"disabled", [](Collider& c) { c.SetEnabled(false); }, "Far"},
        {"on an inactive object", [](Collider& c) { c.GetGameObject().SetActive(false); }, "Far"},
        {"under an inactive parent", [](Collider& c) { c.GetGameObject().Parent()->SetActive(false); }, "Far"},
        {"destroyed", [&](Collider& c) { world.DestroyImmediate(c.GetGameObject()); }, "Far"},
    };
    BoxAt("Far", {0.0f, 0.0f, 30.0f});
    for (const auto& c : cases) {
        // A fresh parent per case keeps a change made to it, such as switching it off, from
        // reaching the next case.
        GameObject& holder = world.CreateObject("Holder");
        BoxCollider& near = BoxAt("Near", {0.0f, 0.0f, 0.0f}, glm::vec3(1.0f), &holder);
        // The last case destroys the box here, so the reference must not be used after this call.
        c.change(near);
        EXPECT_EQ(HitName(kAlongZ), c.expected) << c.name;
        // Takes the box along if it is still there, leaving Far alone for the next round.
        world.DestroyImmediate(holder);
    }
}

TEST_F(Raycast, ACopiedTemplateIsHitWhereItIsPlacedAndTheTemplateNever) {
    GameObject& original = world.CreateTemplate("Desk");
    BoxCollider& box = original.AddComponent<BoxCollider>();
    box.size = {4.0f, 1.0f, 1.0f};
    box.center = {0.0f, 0.0f, 1.0f};
    box.isTrigger = true;
    // A template has a collider but is not part of the scene that rays search.
    EXPECT_EQ(HitName(kAlongZ), "");

    GameObject& copy = world.Instantiate(original);
    // The box centre offset of 1 adds to z = 4, so the face is at 4.5 and the distance 14.5.
    // Sideways the box spans -0.5 to 3.5, which still takes in the ray at x = 0.
    copy.GetTransform().SetPosition({1.5f, 0.0f, 4.0f});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(world, kAlongZ, hit));
    EXPECT_EQ(hit.gameObject(), &copy);
    EXPECT_FLOAT_EQ(hit.distance, 14.5f);
    EXPECT_TRUE(hit.collider->isTrigger);
}

using Journal = std::vector<std::string>;

// Writes "Object:Hook:Other" for every trigger hook it hears.
class ContactRecorder : public ComponentOf<ContactRecorder> {
public:
    static constexpr std::string_view kTypeName = "ContactRecorder";
    explicit ContactRecorder(Journal& journal) : journal_(&journal) {}

    // Optional action run from the enter hook, used to change the scene in the middle of contact
    // delivery.
    std::function<void(Collider&)> onEnter;

protected:
    void OnTriggerEnter(Collider& other) override {
        // Noted before the action runs, so exits that the action causes come after this line in
        // the journal.
        Note("Enter", other);
        if (onEnter) onEnter(other);
    }
    void OnTriggerStay(Collider& other) override { Note("Stay", other); }
    void OnTriggerExit(Collider& other) override { Note("Exit", other); }

private:
    void Note(const char* hook, Collider& other) {
        journal_->push_back(GetGameObject().Name() + ":" + hook + ":" + other.GetGameObject().Name());
    }
    // Not owned, and must outlive the recorder. A copied object's recorder writes to the same
    // journal.
    Journal* journal_;
};

class Trigger : public PhysicsTest {
public:
    // A trigger ball at the origin and a solid box two metres off, both heard.
    Trigger() {
        zone.isTrigger = true;
        zone.GetGameObject().AddComponent<ContactRecorder>(journal);
        body.GetGameObject().AddComponent<ContactRecorder>(journal);
    }
    // The scene goes while the journal its exits are written to still exists.
    ~Trigger() override {
        // The runtime belongs to the base class and so outlives the journal; leaving the scene to
        // it would let exit hooks write to a destroyed journal.
        for (GameObject* root : world.Roots()) world.DestroyImmediate(*root);
    }
    void MoveBodyTo(glm::vec3 position) { body.GetGameObject().GetTransform().SetPosition(position); }
    // The journal of one frame.
    Journal Frame() {
        // Drops whatever was written between frames; a test that wants those lines must call Take
        // first.
        journal.clear();
        runtime.Tick(1.0 / 60.0);
        return Take();
    }
    // Hands over the lines and leaves the journal empty in one step.
    Journal Take() { return std::exchange(journal, {}); }

    // Declared before the colliders and filled by the recorders the constructor attaches.
    Journal journal;
    SphereCollider& zone = SphereAt("Zone", {0.0f, 0.0f, 0.0f}, 1.0f);
    BoxCollider& body = BoxAt("Body", {3.0f, 0.0f, 0.0f});
};

// The ball has radius 1 and the box half size 0.5. At x = 1.2 the box face is at 0.7 and they
// overlap; at z = 1.6 it is at 1.1 and they are apart. Moving while still overlapping gives a
// stay, not a new enter, and meeting again after an exit gives a fresh enter.
TEST_F(Trigger, EntersOnTheFirstFrameOfOverlapStaysWhileItLastsAndExitsWhenItEnds) {
    EXPECT_EQ(Frame(), Journal{});
    MoveBodyTo({1.2f, 0.0f, 0.0f});
    EXPECT_EQ(Frame(), (Journal{"Zone:Enter:Body", "Body:Enter:Zone"}));
    EXPECT_EQ(Frame(), (Journal{"Zone:Stay:Body", "Body:Stay:Zone"}));
    MoveBodyTo({0.0f, 0.5f, 0.0f});
    EXPECT_EQ(Frame(), (Journal{"Zone:Stay:Body", "Body:Stay:Zone"}));
    MoveBodyTo({0.0f, 0.0f, 1.6f});
    EXPECT_EQ(Frame(), (Journal{"Zone:Exit:Body", "Body:Exit:Zone"}));
    EXPECT_EQ(Frame(), Journal{});
    MoveBodyTo({-1.0f, 0.0f, 0.0f});
    EXPECT_EQ(Frame(), (Journal{"Zone:Enter:Body", "Body:Enter:Zone"}));
}

TEST_F(Trigger, SwitchingEitherSideOffExitsAtOnceToWhatIsStillSwitchedOn) {
    // An inactive object hears nothing, so only the other side gets the exit. Disabling just the
    // collider leaves the object's recorder active, so both hear it. Empty exits mark the case
    // whose exits come with the next tick.
    const struct {
        const char* name;
        std::function<void(Trigger&)> switchOff;
        std::function<void(Trigger&)> switchOn;
        Journal exits;
    } cases[] = {
        {"the body's object deactivated", [](Trigger& t) { t.body.GetGameObject().SetActive(false); },
         [](Trigger& t) { t.body.GetGameObject().SetActive(true); }, {"Zone:Exit:Body"}},
        {"the zone's object deactivated", [](Trigger& t) { t.zone.GetGameObject().SetActive(false); },
         [](Trigger& t) { t.zone.GetGameObject().SetActive(true); }, {"Body:Exit:Zone"}},
        {"the body's collider disabled", [](Trigger& t) { t.body.SetEnabled(false); },
         [](Trigger& t) { t.body.SetEnabled(true); }, {"Zone:Exit:Body", "Body:Exit:Zone"}},
        {"the zone no longer a trigger", [](Trigger& t) { t.zone.isTrigger = false; },
         [](Trigger& t) { t.zone.isTrigger = true; }, {}},
    };
    for (const auto& c : cases) {
        MoveBodyTo({0.5f, 0.0f, 0.0f});
        Frame();
        c.switchOff(*this);
        // Read without a tick in between, which proves the exits were delivered inside the
        // switching call.
        Journal exits = Take();
        // A flag change is noticed at the next step rather than at once.
        if (c.exits.empty()) exits = Frame();
        EXPECT_EQ(exits, c.exits.empty() ? (Journal{"Zone:Exit:Body", "Body:Exit:Zone"}) : c.exits) << c.name;
        EXPECT_EQ(Frame(), Journal{}) << c.name;
        c.switchOn(*this);
        EXPECT_EQ(Frame(), (Journal{"Zone:Enter:Body", "Body:Enter:Zone"})) << c.name;
        // Parts the two, so that the next case starts with a new contact.
        MoveBodyTo({3.0f, 0.0f, 0.0f});
        Frame();
    }
}

TEST_F(Trigger, ADestroyedBodyStillNamesItselfInTheSurvivorsExit) {
    MoveBodyTo({0.5f, 0.0f, 0.0f});
    Frame();
    world.Destroy(body.GetGameObject());
    // Destroy takes effect after this frame's contact step, so both sides still hear a stay. Then
    // the body goes, and only the zone is left to hear the exit, where the body's name can still
    // be read.
    EXPECT_EQ(Frame(), (Journal{"Zone:Stay:Body", "Body:Stay:Zone", "Zone:Exit:Body"}));
    EXPECT_EQ(Frame(), Journal{});
}

TEST_F(Trigger, AnEnterHookThatSwitchesTheOtherSideOffEndsTheContactBeforeItIsHeardThere) {
    zone.GetGameObject().GetComponent<ContactRecorder>()->onEnter = [](Collider& other) {
        other.GetGameObject().SetActive(false);
    };
    MoveBodyTo({0.5f, 0.0f, 0.0f});
    // The zone hears first, and its hook ends the contact at once. The body hears neither enter
    // nor exit, as it was inactive before its turn came.
    EXPECT_EQ(Frame(), (Journal{"Zone:Enter:Body", "Zone:Exit:Body"}));
    EXPECT_EQ(Frame(), Journal{});
}

TEST_F(Trigger, AnEnterHookThatSwitchesItsOwnColliderOffHearsExitAndTheContactStaysEnded) {
    zone.GetGameObject().GetComponent<ContactRecorder>()->onEnter = [this](Collider&) { zone.SetEnabled(false); };
    MoveBodyTo({0.5f, 0.0f, 0.0f});
    Journal heard = Frame();
    // Keeps only lines that begin with the zone's name; what the body hears in this case is left
    // open.
    std::erase_if(heard, [](const std::string& line) { return line.rfind("Zone:", 0) != 0; });
    EXPECT_EQ(heard, (Journal{"Zone:Enter:Body", "Zone:Exit:Body"}));
    EXPECT_EQ(Frame(), Journal{});
    // Cleared before switching the collider back on, or the hook would switch it off again at the
    // next enter.
    zone.GetGameObject().GetComponent<ContactRecorder>()->onEnter = nullptr;
    zone.SetEnabled(true);
    EXPECT_EQ(Frame(), (Journal{"Zone:Enter:Body", "Body:Enter:Zone"}));
}

TEST_F(Trigger, FindsContactsAmongManyCollidersOfMixedSizesAsAPairwiseTestWould) {
    // A hallway-long trigger, a crowd of small boxes and balls, and a few
    // large ones: every trigger hears exactly the colliders its shape meets.
    BoxCollider& hall = BoxAt("Hall", {0.0f, 0.0f, 20.0f}, {2.0f, 2.0f, 60.0f});
    hall.isTrigger = true;
    std::vector<Collider*> all{&zone, &body, &hall};
    // Remainders scatter the colliders the same way on every run: i = 7 gives x = 6 - 11 = -5,
    // scaled to -3.5, and z = 2 - 5 = -3, with a box of side 5.4. Other boxes have sides of 0.6 or
    // 0.8, so large and small shapes mix.
    for (int i = 0; i < 120; ++i) {
        const float x = static_cast<float>((i * 37) % 23) - 11.0f;
        const float z = static_cast<float>((i * 53) % 41) - 5.0f;
        const std::string name = "C" + std::to_string(i);
        Collider& c = i % 3 == 0 ? static_cast<Collider&>(SphereAt(name, {x * 0.7f, 0.0f, z}, 0.3f + 0.1f * (i % 4)))
                                 : static_cast<Collider&>(BoxAt(name, {x * 0.7f, 0.0f, z}, glm::vec3(0.4f + (i % 7 == 0 ? 5.0f : 0.2f * (i % 3)))));
        c.isTrigger = i % 5 == 0;
        if (i % 4 == 0) c.GetGameObject().GetTransform().SetEulerAngles({0.0f, 30.0f * (i % 3), 0.0f});
        all.push_back(&c);
    }
    // The zone and the body already have recorders; a second one would write their lines twice.
    for (Collider* c : all)
        if (!c->GetGameObject().GetComponent<ContactRecorder>()) c->GetGameObject().AddComponent<ContactRecorder>(journal);
    Journal expected;
    // Runs over ordered pairs, so an overlapping pair is listed once from each side, just as both
    // sides hear an enter.
    for (Collider* a : all) {
        for (Collider* b : all) {
            if (a == b || !(a->isTrigger || b->isTrigger)) continue;
            if (Overlaps(a->WorldShape(), b->WorldShape()))
                expected.push_back(a->GetGameObject().Name() + ":Enter:" + b->GetGameObject().Name());
        }
    }
    Journal heard = Frame();
    // Only the set of contacts is compared here, so both lists are sorted to take delivery order
    // out.
    std::sort(heard.begin(), heard.end());
    std::sort(expected.begin(), expected.end());
    // Guards against two empty lists agreeing.
    EXPECT_FALSE(expected.empty());
    EXPECT_EQ(heard, expected);
}

TEST_F(Trigger, PairsUpOnlyOverlappingShapesWithATriggerAmongThem) {
    // Two balls of radius 1 meet below a distance of 2, hence 1.9 and 2.1. The box at 1.6 has its
    // face at 1.1, but turned 45 degrees its corner reaches 1.6 - 0.707 = 0.893. The balls near x
    // = 2 also overlap the solid body at x = 3, which must stay silent because neither is a
    // trigger.
    const struct {
        const char* name;
        std::function<Collider&(Trigger&)> place;
        bool heard;
    } cases[] = {
        {"a ball overlapping the zone",
         [](Trigger& t) -> Collider& { return t.SphereAt("Other", {1.9f, 0.0f, 0.0f}, 1.0f); }, true},
        {"a ball just clear of the zone",
         [](Trigger& t) -> Collider& { return t.SphereAt("Other", {2.1f, 0.0f, 0.0f}, 1.0f); }, false},
        {"a box whose face stays clear of the zone",
         [](Trigger& t) -> Collider& { return t.BoxAt("Other", {1.6f, 0.0f, 0.0f}); }, false},
        {"the same box turned so a corner reaches into the zone",
         [](Trigger& t) -> Collider& {
             BoxCollider& box = t.BoxAt("Other", {1.6f, 0.0f, 0.0f});
             box.GetGameObject().GetTransform().SetEulerAngles({0.0f, 0.0f, 45.0f});
             return box;
         },
         true},
        {"another trigger overlapping",
         [](Trigger& t) -> Collider& {
             SphereCollider& ball = t.SphereAt("Other", {0.0f, 1.0f, 0.0f}, 0.5f);
             ball.isTrigger = true;
             return ball;
         },
         true},
    };
    for (const auto& c : cases) {
        Collider& other = c.place(*this);
        other.GetGameObject().AddComponent<ContactRecorder>(journal);
        const Journal heard = Frame();
        if (c.heard)
            EXPECT_EQ(heard, (Journal{"Zone:Enter:Other", "Other:Enter:Zone"})) << c.name;
        else
            EXPECT_EQ(heard, Journal{}) << c.name;
        world.DestroyImmediate(other.GetGameObject());
        // Discards the exits written when the object was destroyed.
        Take();
    }
}

TEST_F(Trigger, BoxesPairUpByTheirTurnedShapesNotTheirWorldBounds) {
    BoxCollider& gate = BoxAt("Gate", {10.0f, 0.0f, 0.0f}, {0.2f, 1.0f, 4.0f});
    gate.isTrigger = true;
    gate.GetGameObject().GetTransform().SetEulerAngles({0.0f, 45.0f, 0.0f});
    gate.GetGameObject().AddComponent<ContactRecorder>(journal);
    // Inside the gate's world bounds, beside its thin slab.
    MoveBodyTo({11.0f, 0.0f, -1.0f});
    // Halved so that the body fits into the empty corner of the bounds. The gate's long side runs
    // towards +x +z and its bounds reach about 1.48 each way; at (1, -1) from its centre the body
    // is 1.41 off the slab's middle plane.
    body.GetGameObject().GetTransform().SetLocalScale(glm::vec3(0.5f));
    EXPECT_EQ(Frame(), Journal{});
    // The same distance, now along the slab, whose half length is 2, so the body sits in it.
    MoveBodyTo({11.0f, 0.0f, 1.0f});
    EXPECT_EQ(Frame(), (Journal{"Gate:Enter:Body", "Body:Enter:Gate"}));
}

TEST_F(Trigger, SolidCollidersAndCollidersOfOneObjectNeverPairUp) {
    zone.isTrigger = false;
    MoveBodyTo({0.9f, 0.0f, 0.0f});
    SphereCollider& own = zone.GetGameObject().AddComponent<SphereCollider>();
    own.isTrigger = true;
    // Small enough to stay clear of the body's face at 0.4, so the only trigger overlap is with
    // the zone on the same object.
    own.radius = 0.2f;
    EXPECT_EQ(Frame(), Journal{});
}

TEST_F(Trigger, ContactsMetInANewOrderStayAndAColliderMadeWhereAnotherDiedIsMetAfresh) {
    BoxCollider& near = BoxAt("Near", {-3.0f, 0.0f, 0.0f});
    near.GetGameObject().AddComponent<ContactRecorder>(journal);
    MoveBodyTo({0.5f, 0.0f, 0.0f});
    Frame();
    // Near comes after Body in the list but is met first from now on.
    near.GetGameObject().GetTransform().SetPosition({-0.5f, 0.0f, 0.0f});
    // Running contacts keep their order and the new one is added after them, however the search
    // happens to find them.
    EXPECT_EQ(Frame(), (Journal{"Zone:Stay:Body", "Body:Stay:Zone", "Zone:Enter:Near", "Near:Enter:Zone"}));
    EXPECT_EQ(Frame(), (Journal{"Zone:Stay:Body", "Body:Stay:Zone", "Zone:Stay:Near", "Near:Stay:Zone"}));

    // The newcomer is likely to take the freed body's memory.
    world.Destroy(near.GetGameObject());
    EXPECT_EQ(Frame(), (Journal{"Zone:Stay:Body", "Body:Stay:Zone", "Zone:Stay:Near", "Near:Stay:Zone",
                                "Zone:Exit:Near"}));
    BoxCollider& newcomer = BoxAt("Newcomer", {-0.5f, 0.0f, 0.0f});
    newcomer.GetGameObject().AddComponent<ContactRecorder>(journal);
    // An enter rather than a stay: the old contact ended with its object, even if the new collider
    // has the same address.
    EXPECT_EQ(Frame(), (Journal{"Zone:Stay:Body", "Body:Stay:Zone", "Zone:Enter:Newcomer", "Newcomer:Enter:Zone"}));
}

// Components that tell, at compile time, which trigger hooks they declare.
class NoHooks : public ComponentOf<NoHooks> {
public:
    static constexpr std::string_view kTypeName = "NoHooks";
};
// Together with the private and public variants, shows that a hook's access level does not affect
// its detection.
class ProtectedStay : public ComponentOf<ProtectedStay> {
public:
    static constexpr std::string_view kTypeName = "ProtectedStay";

protected:
    void OnTriggerStay(Collider&) override {}
};
class PrivateExit : public ComponentOf<PrivateExit> {
public:
    static constexpr std::string_view kTypeName = "PrivateExit";

private:
    void OnTriggerExit(Collider&) override {}
};
class PublicEnter : public ComponentOf<PublicEnter> {
public:
    static constexpr std::string_view kTypeName = "PublicEnter";
    void OnTriggerEnter(Collider&) override {}
};
// A game's own base that hears contacts, and a class built on it.
template <class Self>
class HearingBase : public ComponentOf<Self> {
protected:
    void OnTriggerEnter(Collider&) override {}
};
// Declares no hook itself; the one it inherits from the base between it and the component must
// count.
class BuiltOnAHearingBase : public HearingBase<BuiltOnAHearingBase> {
public:
    static constexpr std::string_view kTypeName = "BuiltOnAHearingBase";
};
// A collider that listens for itself, unlike the plain box and sphere.
class HearingBox : public ColliderOf<HearingBox> {
public:
    static constexpr std::string_view kTypeName = "HearingBox";
    // An empty shape will do, since the test only asks whether the component hears triggers.
    Shape WorldShape() const override { return Shape{}; }

protected:
    void OnTriggerExit(Collider&) override {}
};

TEST(TriggerHearing, AComponentHearsContactsWhenItDeclaresAnyTriggerHookWhereverItIsDeclared) {
    // Asked of bare components with no object or scene, so the answer depends on the type alone.
    EXPECT_FALSE(NoHooks().HearsTriggers());
    EXPECT_FALSE(BoxCollider().HearsTriggers());
    EXPECT_FALSE(SphereCollider().HearsTriggers());
    EXPECT_TRUE(ProtectedStay().HearsTriggers());
    EXPECT_TRUE(PrivateExit().HearsTriggers());
    EXPECT_TRUE(PublicEnter().HearsTriggers());
    EXPECT_TRUE(BuiltOnAHearingBase().HearsTriggers());
    EXPECT_TRUE(HearingBox().HearsTriggers());
}

TEST_F(Trigger, AnObjectHearsOnceAComponentWithHooksJoinsItAndItsCopiesHearToo) {
    BoxCollider& quiet = BoxAt("Quiet", {0.5f, 0.0f, 0.0f});
    quiet.GetGameObject().AddComponent<NoHooks>();
    EXPECT_FALSE(quiet.GetGameObject().HearsTriggers());
    // The contact is tracked for the zone's sake although the other object cannot hear it.
    EXPECT_EQ(Frame(), (Journal{"Zone:Enter:Quiet"}));
    quiet.GetGameObject().AddComponent<ContactRecorder>(journal);
    EXPECT_TRUE(quiet.GetGameObject().HearsTriggers());
    // The recorder joined during a running contact, so it hears a stay and no belated enter.
    EXPECT_EQ(Frame(), (Journal{"Zone:Stay:Quiet", "Quiet:Stay:Zone"}));
    GameObject& copy = world.Instantiate(quiet.GetGameObject());
    copy.SetName("Copy");
    copy.GetTransform().SetPosition({-0.5f, 0.0f, 0.0f});
    // True straight after copying, before a frame has run.
    EXPECT_TRUE(copy.HearsTriggers());
    EXPECT_EQ(Frame(), (Journal{"Zone:Stay:Quiet", "Quiet:Stay:Zone", "Zone:Enter:Copy", "Copy:Enter:Zone"}));
}

TEST(PairIndex, FindsWhatWasPutInThroughGrowthReplacementAndReset) {
    std::vector<int> parties(3000);
    // Only the addresses matter. The vector is never resized, so they stay valid, and a lower
    // index means a lower address.
    auto key = [&](int a, int b) { return PairIndex::Key{&parties[static_cast<std::size_t>(a)], &parties[static_cast<std::size_t>(b)]}; };
    PairIndex index;
    EXPECT_EQ(index.Find(key(0, 1)), nullptr);
    for (int i = 0; i + 1 < 3000; ++i) index.Insert(key(i, i + 1), static_cast<std::size_t>(i));
    // Replaces the value stored for an existing key, so the size stays at 2999.
    index.Insert(key(7, 8), 70);
    EXPECT_EQ(index.Size(), 2999u);
    for (int i = 0; i + 1 < 3000; ++i) {
        const std::size_t* found = index.Find(key(i, i + 1));
        ASSERT_NE(found, nullptr) << i;
        EXPECT_EQ(*found, i == 7 ? 70u : static_cast<std::size_t>(i));
        // The key is ordered: the same two parties the other way round are not found.
        EXPECT_EQ(index.Find(key(i + 1, i)), nullptr) << "the lower address comes first";
    }
    // Old keys must be gone, and the table must take new ones afterwards.
    index.Reset(4);
    EXPECT_EQ(index.Size(), 0u);
    EXPECT_EQ(index.Find(key(7, 8)), nullptr);
    index.Insert(key(2, 9), 5);
    ASSERT_NE(index.Find(key(2, 9)), nullptr);
    EXPECT_EQ(*index.Find(key(2, 9)), 5u);
}

}  // namespace
}  // namespace platform
