/*
 * Exercises copying, destroying and scene reloading against a real World, with frames stepped by
 * hand instead of by a running loop. Recorder components append their hooks to one journal owned
 * by the fixture, and the tests compare that journal with an exact list, so both the order and the
 * absence of hooks are checked. Wiring holds references and listeners, which show where a copy
 * points afterwards. Each test builds its objects, usually empties the journal, performs one
 * operation and steps frames, because deferred destruction and reloads only show once a frame has
 * ended.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <glm/gtc/epsilon.hpp>

#include "platform/core/Math.h"
#include "platform/core/World.h"
#include "platform/log/Log.h"

namespace platform {
namespace {

using Journal = std::vector<std::string>;

// Writes "label:hook" for every hook it receives.
class Recorder : public ComponentOf<Recorder> {
public:
    static constexpr std::string_view kTypeName = "Recorder";
    // Keeps a pointer to the journal, which must outlive the component. A copy made by Instantiate
    // writes to the same journal under the same label, so entries alone do not tell the original
    // from the copy.
    Recorder(Journal& journal, std::string label) : journal_(&journal), label_(std::move(label)) {}

protected:
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnUpdate() override { Note("update"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

private:
    void Note(const char* hook) { journal_->push_back(label_ + ":" + hook); }
    Journal* journal_;
    std::string label_;
};

// Authored references of every kind a copy has to re-point.
class Wiring : public ComponentOf<Wiring> {
public:
    static constexpr std::string_view kTypeName = "Wiring";
    int value = 0;
    int pings = 0;
    Ref<GameObject> node;
    Ref<Wiring> peer;
    std::vector<Ref<GameObject>> nodes;
    ActionList onPing;
    // What the reference pointed at when the copy's OnCreate ran.
    const GameObject* nodeAtCreate = nullptr;

    // Names the fields that hold authored state. The counter pings and the observation
    // nodeAtCreate are left out, since they record what happened during a test.
    void Reflect(FieldVisitor& v) override {
        Field(v, "value", value);
        Field(v, "node", node);
        Field(v, "peer", peer);
        Field(v, "nodes", nodes);
        Field(v, "onPing", onPing);
    }

protected:
    // Captures the target at hook time, so a test can tell a reference re-pointed before OnCreate
    // from one that was only corrected later.
    void OnCreate() override { nodeAtCreate = node.Get(); }
};

// Runs a test's own code from inside the update pass.
class OnUpdateDo : public ComponentOf<OnUpdateDo> {
public:
    static constexpr std::string_view kTypeName = "OnUpdateDo";
    explicit OnUpdateDo(std::function<void()> action) : action_(std::move(action)) {}

protected:
    void OnUpdate() override { action_(); }

private:
    std::function<void()> action_;
};

// Serves three suites through the aliases below. The clock and log are declared before the world
// because its initializer takes them, and members are initialized in declaration order.
class SceneFixture : public ::testing::Test {
protected:
    SceneFixture() { log.SetEchoToStderr(false); }

    // The world's part of Runtime::Tick, in its order.
    void Frame() {
        // A fixed step keeps timing independent of the machine: 60 frames make one second of
        // unscaled time.
        clock.Advance(1.0 / 60.0);
        world.RunStarts();
        world.RunUpdates();
        world.RunRoutines();
        // Comes last so that an object destroyed during the updates still gets its routine step in
        // the same frame.
        world.EndFrame();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    Recorder& Record(GameObject& object, std::string label) {
        return object.AddComponent<Recorder>(journal, std::move(label));
    }
    // Empties the journal as it returns it, so each check sees only the hooks since the previous
    // call. Calling it without using the result discards setup noise.
    Journal Take() { return std::exchange(journal, {}); }

    // Declared first so it outlives the world, whose teardown still runs hooks.
    Journal journal;
    Clock clock;
    Log log{64};
    World world{clock, log};
};

// Compares each component within 1e-4, because values that went through a rotation or a transform
// chain need not come back bit for bit.
void ExpectNear(const glm::vec3& actual, const glm::vec3& expected) {
    EXPECT_TRUE(glm::all(glm::epsilonEqual(actual, expected, 1e-4f)))
        << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") vs (" << expected.x << ", " << expected.y
        << ", " << expected.z << ")";
}

using Instantiate = SceneFixture;
using Destroy = SceneFixture;
using SceneReload = SceneFixture;

TEST_F(Instantiate, CopiesTheWholeSubtreeWithItsComponentsAndAuthoredState) {
    GameObject& crate = world.CreateTemplate("Crate");
    crate.SetTag("Loot");
    crate.AddComponent<Wiring>().value = 7;
    GameObject& lid = world.CreateObject("Lid", &crate);
    world.CreateObject("Hinge", &lid).AddComponent<Wiring>().value = 3;
    // Switches off the component and not its object, so the copy should still get OnCreate but no
    // OnEnable.
    Record(world.CreateObject("Label", &crate), "label").SetEnabled(false);

    GameObject& copy = world.Instantiate(crate);
    EXPECT_NE(&copy, &crate);
    EXPECT_EQ(copy.Name(), "Crate");
    EXPECT_EQ(copy.Tag(), "Loot");
    ASSERT_NE(copy.GetComponent<Wiring>(), nullptr);
    EXPECT_EQ(copy.GetComponent<Wiring>()->value, 7);
    // The path is relative to the copy and leaves out the copy's own name.
    GameObject* hinge = copy.FindChild("Lid/Hinge");
    ASSERT_NE(hinge, nullptr);
    EXPECT_NE(hinge, crate.FindChild("Lid/Hinge"));
    EXPECT_EQ(&hinge->Root(), &copy);
    ASSERT_NE(hinge->GetComponent<Wiring>(), nullptr);
    EXPECT_EQ(hinge->GetComponent<Wiring>()->value, 3);
    // A component disabled in the template stays so in the copy.
    ASSERT_NE(copy.FindChild("Label"), nullptr);
    EXPECT_FALSE(copy.FindChild("Label")->GetComponent<Recorder>()->IsEnabled());
    // The single entry comes from the copy. The template's own Recorder ran no hook, and the
    // disabled state held back the copy's enable.
    EXPECT_EQ(Take(), (Journal{"label:create"}));
}

TEST_F(Instantiate, RepointsReferencesIntoTheOriginalAtTheCopyAndLeavesOutsideOnesAlone) {
    GameObject& floor = world.CreateObject("Floor");
    Wiring& floorWiring = floor.AddComponent<Wiring>();
    GameObject& crate = world.CreateTemplate("Crate");
    Wiring& root = crate.AddComponent<Wiring>();
    GameObject& lid = world.CreateObject("Lid", &crate);
    Wiring& lidWiring = lid.AddComponent<Wiring>();
    root.node = lid;
    root.peer = lidWiring;
    // One target is the copied root itself and the other lies outside the subtree, so a single
    // list needs both treatments.
    root.nodes = {Ref<GameObject>(crate), Ref<GameObject>(floor)};
    root.onPing.AddListener(lidWiring, [](Wiring& w) { ++w.pings; });
    root.onPing.AddListener(floorWiring, [](Wiring& w) { ++w.pings; });
    // Closes a loop between root and lid. Neither side can be re-pointed until the copies of both
    // exist.
    lidWiring.peer = root;

    GameObject& copy = world.Instantiate(crate);
    Wiring& copyRoot = *copy.GetComponent<Wiring>();
    GameObject& copyLid = *copy.FindChild("Lid");
    Wiring& copyLidWiring = *copyLid.GetComponent<Wiring>();

    EXPECT_EQ(copyRoot.node.Get(), &copyLid);
    // OnCreate already saw the copied lid, so references have to be re-pointed before the copy's
    // first hook runs.
    EXPECT_EQ(copyRoot.nodeAtCreate, &copyLid);
    EXPECT_EQ(copyRoot.peer.Get(), &copyLidWiring);
    EXPECT_EQ(copyLidWiring.peer.Get(), &copyRoot);
    ASSERT_EQ(copyRoot.nodes.size(), 2u);
    EXPECT_EQ(copyRoot.nodes[0].Get(), &copy);
    EXPECT_EQ(copyRoot.nodes[1].Get(), &floor);
    // The template itself is untouched.
    EXPECT_EQ(root.node.Get(), &lid);
    EXPECT_EQ(root.peer.Get(), &lidWiring);

    // The lid listener now targets the copied lid while the floor listener still targets the one
    // floor. One invocation therefore gives counts of 1 for the copied lid, 0 for the template's
    // lid and 1 for the floor.
    copyRoot.onPing.Invoke();
    EXPECT_EQ(copyLidWiring.pings, 1);
    EXPECT_EQ(lidWiring.pings, 0);
    EXPECT_EQ(floorWiring.pings, 1);
}

TEST_F(Instantiate, PlacesARootCopyAtTheOriginAndAChildCopyAtTheTemplatesLocalPlacement) {
    GameObject& lamp = world.CreateTemplate("Lamp");
    lamp.GetTransform().SetLocalPosition({1.0f, 2.0f, 3.0f});
    lamp.GetTransform().SetLocalEulerAngles({0.0f, 90.0f, 0.0f});
    GameObject& bulb = world.CreateObject("Bulb", &lamp);
    bulb.GetTransform().SetLocalPosition({0.0f, 0.5f, 0.0f});
    GameObject& desk = world.CreateObject("Desk");
    desk.GetTransform().SetLocalPosition({10.0f, 0.0f, 0.0f});

    GameObject& loose = world.Instantiate(lamp);
    EXPECT_EQ(loose.Parent(), nullptr);
    // Without a parent the template's own position (1, 2, 3) and its 90 degree turn are dropped.
    // The bulb keeps its local offset and so ends up at (0, 0.5, 0).
    ExpectNear(loose.GetTransform().Position(), {0.0f, 0.0f, 0.0f});
    ExpectNear(loose.GetTransform().EulerAngles(), {0.0f, 0.0f, 0.0f});
    ExpectNear(loose.FindChild("Bulb")->GetTransform().Position(), {0.0f, 0.5f, 0.0f});

    GameObject& placed = world.Instantiate(lamp, desk);
    EXPECT_EQ(placed.Parent(), &desk);
    EXPECT_EQ(desk.FindChild("Lamp"), &placed);
    ExpectNear(placed.GetTransform().LocalPosition(), {1.0f, 2.0f, 3.0f});
    ExpectNear(placed.GetTransform().LocalEulerAngles(), {0.0f, 90.0f, 0.0f});
    // The desk is not rotated, so the positions simply add up: 10 + 1, 0 + 2 and 0 + 3.
    ExpectNear(placed.GetTransform().Position(), {11.0f, 2.0f, 3.0f});
    // The lamp's turn is about the y axis and the bulb's offset lies along it, so the offset is
    // unchanged and only the height grows, from 2 to 2.5.
    ExpectNear(placed.FindChild("Bulb")->GetTransform().Position(), {11.0f, 2.5f, 3.0f});
}

TEST_F(Instantiate, TemplatesGetNoHooksAndAreNotFoundButTheirCopiesAre) {
    GameObject& crate = world.CreateTemplate("Crate");
    Record(crate, "crate");
    Record(world.CreateObject("Lid", &crate), "lid");
    Frames(2);
    // Objects created beneath a template stay as silent as the template itself, even with frames
    // running.
    EXPECT_EQ(Take(), Journal{});
    EXPECT_FALSE(crate.ActiveInHierarchy());
    EXPECT_EQ(world.Find("Crate"), nullptr);
    EXPECT_EQ(world.Find("Crate/Lid"), nullptr);

    GameObject& copy = world.Instantiate(crate);
    EXPECT_EQ(world.Find("Crate"), &copy);
    EXPECT_EQ(world.Find("Crate/Lid"), copy.FindChild("Lid"));
    // Drops the create and enable entries that Instantiate produced, leaving only the next frame
    // to check.
    Take();
    Frame();
    // Only the copy's two components run.
    EXPECT_EQ(Take(), (Journal{"crate:start", "lid:start", "crate:update", "lid:update"}));
}

TEST_F(Instantiate, RunsTheCopysHooksAtOnceWhileInactiveChildrenWaitForTheirActivation) {
    GameObject& crate = world.CreateTemplate("Crate");
    Record(crate, "crate");
    Record(world.CreateObject("Lid", &crate), "lid");
    GameObject& secret = world.CreateObject("Secret", &crate);
    secret.SetActive(false);
    Record(secret, "secret");
    Record(world.CreateObject("Inner", &secret), "inner");

    GameObject& copy = world.Instantiate(crate);
    // The hooks have run by the time Instantiate returns. Secret is switched off and Inner sits
    // below it, so neither has been created yet.
    EXPECT_EQ(Take(), (Journal{"crate:create", "crate:enable", "lid:create", "lid:enable"}));
    Frame();
    Take();
    copy.FindChild("Secret")->SetActive(true);
    // Activation runs the postponed hooks inside SetActive, parent first, without waiting for a
    // frame.
    EXPECT_EQ(Take(), (Journal{"secret:create", "secret:enable", "inner:create", "inner:enable"}));
}

TEST_F(Instantiate, UnderAnInactiveParentWaitsForThatParentsActivation) {
    GameObject& crate = world.CreateTemplate("Crate");
    Record(crate, "crate");
    GameObject& shelf = world.CreateObject("Shelf");
    shelf.SetActive(false);
    world.Instantiate(crate, shelf);
    // The copy's own switch is on, but its parent is off, so not even OnCreate has run.
    EXPECT_EQ(Take(), Journal{});
    shelf.SetActive(true);
    EXPECT_EQ(Take(), (Journal{"crate:create", "crate:enable"}));
}

TEST_F(Destroy, AtTheEndOfTheFrameLeavesTheObjectWorkingForTheRestOfIt) {
    Ref<GameObject> victim;
    bool stillThereAfterTheCall = false;
    world.CreateObject("Killer").AddComponent<OnUpdateDo>([&] {
        // The reference is filled in only after this component exists and goes empty once the
        // victim is destroyed, so the callback has to cope with both.
        if (!victim) return;
        // Killer was created first and so updates first. The victim's own update, still expected
        // in the journal, therefore comes after this call.
        world.Destroy(*victim);
        stillThereAfterTheCall = victim && world.Find("Victim") == victim.Get();
    });
    GameObject& object = world.CreateObject("Victim");
    victim = object;
    int steps = 0;
    // The counter is passed as a parameter and not captured. A coroutine keeps its parameters in
    // its frame, while captures would live in the temporary lambda, which is gone by the time the
    // routine resumes.
    Record(object, "victim").StartRoutine([](int& n) -> Routine {
        for (;;) {
            ++n;
            co_await NextFrame();
        }
    }(steps));
    Take();

    Frame();
    EXPECT_TRUE(stillThereAfterTheCall);
    EXPECT_EQ(Take(), (Journal{"victim:start", "victim:update", "victim:disable", "victim:destroy"}));
    // One step ran when the routine was started and the second during the frame, after Destroy had
    // been called.
    EXPECT_EQ(steps, 2);
    EXPECT_FALSE(victim);
    EXPECT_EQ(world.Find("Victim"), nullptr);
}

TEST_F(Destroy, AfterADelayWaitsThatMuchScaledTime) {
    const struct {
        float timeScale;
        // A delay of 1 second takes 60 / timeScale frames, and this is one frame fewer. At scale
        // 0.5 each frame adds 1/120 second, so the object survives frame 119 and is gone after
        // frame 120.
        int lastFrameAlive;
    } cases[] = {{1.0f, 59}, {0.5f, 119}, {2.0f, 29}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.timeScale);
        clock.SetTimeScale(c.timeScale);
        const Ref<GameObject> doomed(world.CreateObject("Doomed"));
        // The clock carries on from the previous case, so the delay has to count from this call
        // and not from time zero.
        world.Destroy(*doomed, 1.0);
        Frames(c.lastFrameAlive);
        EXPECT_TRUE(doomed);
        Frame();
        EXPECT_FALSE(doomed);
    }
}

TEST_F(Destroy, ImmediateTakesEffectAtOnce) {
    GameObject& object = world.CreateObject("Gone");
    Record(object, "gone");
    const Ref<GameObject> ref(object);
    const Ref<Recorder> component(object.GetComponent<Recorder>());
    Take();
    world.DestroyImmediate(object);
    // No frame has been stepped, yet references to the object and to its component are both
    // already empty.
    EXPECT_FALSE(ref);
    EXPECT_FALSE(component);
    EXPECT_EQ(world.Find("Gone"), nullptr);
    EXPECT_EQ(Take(), (Journal{"gone:disable", "gone:destroy"}));
}

TEST_F(Destroy, OfAParentTakesItsChildrenAndLeavesItsOwnParentAlone) {
    GameObject& room = world.CreateObject("Room");
    GameObject& desk = world.CreateObject("Desk", &room);
    const Ref<GameObject> drawer(world.CreateObject("Drawer", &desk));
    const Ref<GameObject> pen(world.CreateObject("Pen", drawer.Get()));
    Record(*pen, "pen");
    const Ref<GameObject> chair(world.CreateObject("Chair", &room));
    Take();

    // Only the desk is named. The pen two levels down has to go with it, while the chair, a
    // sibling of the desk, must stay.
    world.Destroy(desk);
    Frame();
    EXPECT_FALSE(drawer);
    EXPECT_FALSE(pen);
    EXPECT_TRUE(chair);
    EXPECT_EQ(room.Children(), (std::vector<GameObject*>{chair.Get()}));
    // The pen had not started yet. It still gets its start and update in this frame, because
    // destruction waits for the frame's end.
    EXPECT_EQ(Take(), (Journal{"pen:start", "pen:update", "pen:disable", "pen:destroy"}));
}

TEST_F(SceneReload, DestroysEverythingNotKeptAndCallsTheBuilderAgain) {
    int builds = 0;
    // The world keeps this callback and runs it for the first build and again on reload, so it
    // must be able to build the scene repeatedly.
    world.SetSceneBuilder([&](World& w) {
        ++builds;
        GameObject& hud = w.CreateObject("Hud");
        Record(w.CreateObject("Score", &hud), "score");
        w.CreateTemplate("Coin");
    });
    world.BuildScene();
    Frame();
    const Ref<GameObject> oldHud(world.Find("Hud"));
    // Made outside the builder and not kept, so the reload has to remove it without the builder
    // creating it again.
    const Ref<GameObject> stray(world.CreateObject("Stray"));
    Take();

    world.RequestSceneReload();
    // The request only takes effect later, so code running in the current frame can still use the
    // old scene.
    EXPECT_TRUE(oldHud);
    Frame();
    EXPECT_EQ(builds, 2);
    // The first build counts as a load, and the reload makes it two.
    EXPECT_EQ(world.SceneLoadCount(), 2u);
    EXPECT_FALSE(oldHud);
    EXPECT_FALSE(stray);
    ASSERT_NE(world.Find("Hud/Score"), nullptr);
    // The old scene gets its last update and is torn down completely before the builder runs. The
    // new Score is created in the same frame but starts only in the next one.
    EXPECT_EQ(Take(), (Journal{"score:update", "score:disable", "score:destroy", "score:create", "score:enable"}));
    Frame();
    EXPECT_EQ(Take(), (Journal{"score:start", "score:update"}));
}

TEST_F(SceneReload, KeptObjectsSurviveWithTheirStateAndTheirRoutines) {
    world.SetSceneBuilder([&](World& w) {
        // The kept tree is still there when the builder runs again. Without this check each reload
        // would add a second Session.
        if (!w.Find("Session")) {
            GameObject& session = w.CreateObject("Session");
            Record(session, "session");
            session.AddComponent<Wiring>();
            // Keeping a child keeps its whole tree.
            w.KeepAcrossReload(w.CreateObject("Profile", &session));
        }
        // Not kept, so it is built on each run without a check. The missing Level[1] below shows
        // that the old one was removed.
        w.CreateObject("Level");
    });
    world.BuildScene();
    GameObject& session = *world.Find("Session");
    Wiring& wiring = *session.GetComponent<Wiring>();
    // Set after the build, so the value can survive only if the component itself does; a rebuilt
    // one would hold 0.
    wiring.value = 42;
    int steps = 0;
    wiring.StartRoutine([](int& n) -> Routine {
        for (;;) {
            ++n;
            co_await NextFrame();
        }
    }(steps));
    Frame();
    Take();

    world.RequestSceneReload();
    Frame();
    Frame();
    EXPECT_EQ(world.Find("Session"), &session);
    EXPECT_EQ(world.Find("Session/Profile"), session.FindChild("Profile"));
    EXPECT_EQ(wiring.value, 42);
    // One step ran when the routine was started and one in each of the three frames, including the
    // one that reloaded the scene.
    EXPECT_EQ(steps, 4);
    EXPECT_NE(world.Find("Level"), nullptr);
    EXPECT_EQ(world.Find("Level[1]"), nullptr);
    // Two plain updates and nothing else: a kept object is neither disabled and enabled again nor
    // restarted by the reload.
    EXPECT_EQ(Take(), (Journal{"session:update", "session:update"}));
}

}  // namespace
}  // namespace platform
