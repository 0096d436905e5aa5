/*
 * Pins down when component hooks run and in which order, and how objects are activated, batched,
 * found by path and re-parented. The fixture owns a journal, a clock, a log and a World, and steps
 * frames by hand. Recorders write each hook to the journal, while other components run a test's
 * lambda from inside the start or update pass to change the world mid-pass. Create, enable and
 * disable hooks are expected inside the call that causes them, unless a batch is open; start and
 * update need a frame. Checks compare whole journals, so an extra hook fails a test just as a
 * missing one does.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/World.h"
#include "platform/log/Log.h"

namespace platform {
namespace {

using Journal = std::vector<std::string>;

// Writes "label:hook" for every hook it receives.
class Recorder : public ComponentOf<Recorder> {
public:
    static constexpr std::string_view kTypeName = "Recorder";
    // Holds the journal by pointer, so the journal must outlive the component and its last hooks.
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

// Runs a test's own code from inside the start pass, which lets a test add components while that
// pass is under way.
class OnStartDo : public ComponentOf<OnStartDo> {
public:
    static constexpr std::string_view kTypeName = "OnStartDo";
    explicit OnStartDo(std::function<void()> action) : action_(std::move(action)) {}

protected:
    void OnStart() override { action_(); }

private:
    std::function<void()> action_;
};

// Notes, in OnCreate, what its reference points at.
class LinkReader : public ComponentOf<LinkReader> {
public:
    static constexpr std::string_view kTypeName = "LinkReader";
    explicit LinkReader(Journal& journal) : journal_(&journal) {}
    Ref<GameObject> link;
    void Reflect(FieldVisitor& v) override { Field(v, "link", link); }

protected:
    // Writes "none" for an empty link, so the entry shows whether the link was set before or after
    // the hook ran.
    void OnCreate() override { journal_->push_back("link:" + (link ? link->Name() : std::string("none"))); }

private:
    Journal* journal_;
};

// Gives each test a fresh world and backs four suites, three of them through the aliases below.
// The world comes last because its initializer takes the clock and the log.
class Lifecycle : public ::testing::Test {
protected:
    Lifecycle() { log.SetEchoToStderr(false); }

    // The world's part of Runtime::Tick, in its order.
    void Frame() {
        clock.Advance(1.0 / 60.0);
        // Starts run before updates, so a component enabled before the frame gets OnStart ahead of
        // its first OnUpdate.
        world.RunStarts();
        world.RunUpdates();
        world.RunRoutines();
        world.EndFrame();
    }
    Recorder& Record(GameObject& object, std::string label) {
        return object.AddComponent<Recorder>(journal, std::move(label));
    }
    // Switches the object off before returning it. Components added afterwards therefore run no
    // hook until it is activated; added before the switch, they would already have been created.
    GameObject& Inactive(std::string name, GameObject* parent = nullptr) {
        GameObject& object = world.CreateObject(std::move(name), parent);
        object.SetActive(false);
        return object;
    }
    // Returns the entries since the last call and leaves the journal empty for the next check.
    Journal Take() { return std::exchange(journal, {}); }

    // Declared first so it outlives the world, whose teardown still runs hooks.
    Journal journal;
    Clock clock;
    Log log{64};
    World world{clock, log};
};

using Activation = Lifecycle;
using Batch = Lifecycle;
using Hierarchy = Lifecycle;

TEST_F(Lifecycle, RunsCreateThenEnableAtOnceAndStartThenUpdateOnTheNextFrame) {
    Record(world.CreateObject("A"), "a");
    // Both hooks ran inside AddComponent, before any frame.
    EXPECT_EQ(Take(), (Journal{"a:create", "a:enable"}));
    Frame();
    EXPECT_EQ(Take(), (Journal{"a:start", "a:update"}));
    Frame();
    EXPECT_EQ(Take(), (Journal{"a:update"}));
}

TEST_F(Lifecycle, ASecondEnableDoesNotCreateOrStartAgain) {
    GameObject& object = world.CreateObject("A");
    Recorder& recorder = Record(object, "a");
    Frame();
    Take();

    object.SetActive(false);
    object.SetActive(true);
    recorder.SetEnabled(false);
    recorder.SetEnabled(true);
    Frame();
    // Toggling the object and toggling the component each give one disable and enable pair. No
    // create or start follows, because both happen once in a component's life.
    EXPECT_EQ(Take(), (Journal{"a:disable", "a:enable", "a:disable", "a:enable", "a:update"}));
}

TEST_F(Lifecycle, AnObjectCreatedInactiveIsCreatedAtItsFirstActivation) {
    GameObject& object = Inactive("A");
    Record(object, "a");
    Frame();
    // The frame passes the object by: no hook is postponed to a frame, only to the activation.
    EXPECT_EQ(Take(), Journal{});

    object.SetActive(true);
    EXPECT_EQ(Take(), (Journal{"a:create", "a:enable"}));
    Frame();
    EXPECT_EQ(Take(), (Journal{"a:start", "a:update"}));
}

TEST_F(Lifecycle, ADisabledComponentIsCreatedButNotEnabledOrStarted) {
    GameObject& object = Inactive("A");
    Recorder& recorder = Record(object, "a");
    // Separates two conditions. OnCreate needs only an active object, while OnEnable and OnStart
    // also need the component's own switch to be on.
    recorder.SetEnabled(false);
    object.SetActive(true);
    Frame();
    Frame();
    EXPECT_EQ(Take(), (Journal{"a:create"}));

    recorder.SetEnabled(true);
    EXPECT_EQ(Take(), (Journal{"a:enable"}));
    Frame();
    EXPECT_EQ(Take(), (Journal{"a:start", "a:update"}));
}

TEST_F(Lifecycle, OnStartWaitsForTheFrameAfterAnEnableThatHappensDuringUpdates) {
    GameObject* late = nullptr;
    bool fired = false;
    // The switch sits before the late object in update order, so the rest of
    // this very update pass would reach it.
    world.CreateObject("Switch").AddComponent<OnUpdateDo>([&] {
        // Acts on the first update only, as the callback runs again in the second frame and would
        // spawn another object.
        if (std::exchange(fired, true)) return;
        late->SetActive(true);
        Record(world.CreateObject("Spawned"), "spawned");
    });
    // Assigned after the callback was made. The callback captures the variable by reference, so it
    // reads the pointer when it runs.
    late = &Inactive("Late");
    Record(*late, "late");
    Frame();
    // Both objects come after Switch in update order, yet neither is updated in this pass, because
    // an update must not come before OnStart.
    EXPECT_EQ(Take(), (Journal{"late:create", "late:enable", "spawned:create", "spawned:enable"}));
    Frame();
    // Both starts run before either update, in the order in which the components were enabled.
    EXPECT_EQ(Take(), (Journal{"late:start", "spawned:start", "late:update", "spawned:update"}));
}

TEST_F(Lifecycle, AComponentEnabledFromAnotherOnStartStartsInThatSameStartPass) {
    // The component is added while the start pass is running, so the pass has to pick up entries
    // that appear after it began. The update pass then follows in the same frame.
    world.CreateObject("Spawner").AddComponent<OnStartDo>([&] { Record(world.CreateObject("Spawned"), "spawned"); });
    Frame();
    EXPECT_EQ(Take(), (Journal{"spawned:create", "spawned:enable", "spawned:start", "spawned:update"}));
}

TEST_F(Lifecycle, DestroyRunsOnDisableThenOnDestroyOnce) {
    GameObject& parent = world.CreateObject("Parent");
    Record(parent, "parent");
    Record(world.CreateObject("Child", &parent), "child");
    Frame();
    Take();

    world.Destroy(parent);
    // A second request before the frame ends must not lead to a second round of hooks.
    world.Destroy(parent);
    Frame();
    // Both objects still update first. Then the whole subtree is disabled before any part of it is
    // destroyed, so an OnDisable never meets a relative whose OnDestroy has already run.
    EXPECT_EQ(Take(), (Journal{"parent:update", "child:update", "parent:disable", "child:disable", "parent:destroy",
                               "child:destroy"}));
    Frame();
    EXPECT_EQ(Take(), Journal{});
}

TEST_F(Lifecycle, DestroyImmediateRunsOnDisableThenOnDestroyOnce) {
    GameObject& object = world.CreateObject("A");
    Record(object, "a");
    Take();
    world.DestroyImmediate(object);
    // Uses the object again after its destruction. This relies on its storage lasting until the
    // frame ends, and both further calls must do nothing.
    world.DestroyImmediate(object);
    world.Destroy(object);
    Frame();
    EXPECT_EQ(Take(), (Journal{"a:disable", "a:destroy"}));
}

TEST_F(Lifecycle, UpdatesKeepTheirOrderAsComponentsLeaveDieAndComeBack) {
    Recorder& a = Record(world.CreateObject("A"), "a");
    Recorder& b = Record(world.CreateObject("B"), "b");
    GameObject& c = world.CreateObject("C");
    Record(c, "c");
    Recorder& d = Record(world.CreateObject("D"), "d");
    Frame();
    Take();

    b.SetEnabled(false);
    // Removes an entry from the middle of the update order, next to the one that was just
    // disabled.
    world.DestroyImmediate(c);
    // Off and on again before the next pass: it keeps its place.
    d.SetEnabled(false);
    d.SetEnabled(true);
    Take();
    Frame();
    // With b disabled and c destroyed, a and d are left in their old order. The quick toggle of d
    // did not move it to the end.
    EXPECT_EQ(Take(), (Journal{"a:update", "d:update"}));
    // A full pass ran without b, so it has lost its place and rejoins at the end: a, d, b. It does
    // not start again, since it started in the first frame.
    b.SetEnabled(true);
    Frame();
    EXPECT_EQ(Take(), (Journal{"b:enable", "a:update", "d:update", "b:update"}));
    // One destroyed during the pass after its turn is freed with the frame
    // and never visited again.
    GameObject* doomed = &a.GetGameObject();
    // Created last, so it updates after a. That is why a still has its update in this frame before
    // it is disabled and destroyed.
    world.CreateObject("Killer").AddComponent<OnUpdateDo>([&] {
        // Clears the pointer along with the call, so later frames do not touch an object that has
        // been freed.
        if (doomed) world.Destroy(*std::exchange(doomed, nullptr));
    });
    Frame();
    EXPECT_EQ(Take(), (Journal{"a:update", "d:update", "b:update", "a:disable", "a:destroy"}));
    Frame();
    EXPECT_EQ(Take(), (Journal{"d:update", "b:update"}));
}

TEST_F(Lifecycle, AComponentThatWasNeverCreatedGetsNoOnDestroy) {
    GameObject& object = Inactive("A");
    Record(object, "a");
    world.DestroyImmediate(object);
    // OnDestroy pairs with OnCreate. A component that was never activated gets neither, and no
    // OnDisable either.
    EXPECT_EQ(Take(), Journal{});
}

TEST_F(Activation, RunsParentsBeforeChildrenAndSkipsChildrenThatAreThemselvesInactive) {
    GameObject& root = Inactive("Root");
    Record(root, "root");
    GameObject& a = world.CreateObject("A", &root);
    Record(a, "a");
    Record(world.CreateObject("A1", &a), "a1");
    GameObject& b = Inactive("B", &root);
    Record(b, "b");
    Record(world.CreateObject("B1", &b), "b1");
    // A is switched on itself but lies beneath an inactive root, which is enough to hold back its
    // hooks.
    EXPECT_EQ(Take(), Journal{});

    root.SetActive(true);
    // Each object finishes its create and enable before its children begin. B has its own switch
    // off, so B and B1 are skipped.
    EXPECT_EQ(Take(), (Journal{"root:create", "root:enable", "a:create", "a:enable", "a1:create", "a1:enable"}));
    b.SetActive(true);
    EXPECT_EQ(Take(), (Journal{"b:create", "b:enable", "b1:create", "b1:enable"}));
}

TEST_F(Activation, DeactivatingRunsOnDisableParentsBeforeChildrenAndOnlyWhereEnabled) {
    GameObject& root = world.CreateObject("Root");
    Record(root, "root");
    GameObject& a = world.CreateObject("A", &root);
    Record(a, "a");
    Record(world.CreateObject("A1", &a), "a1");
    Record(Inactive("B", &root), "b");
    Take();

    root.SetActive(false);
    // The component on B was never enabled, so it has nothing to disable.
    EXPECT_EQ(Take(), (Journal{"root:disable", "a:disable", "a1:disable"}));
    Frame();
    EXPECT_EQ(Take(), Journal{});
    root.SetActive(true);
    // Coming back gives only the enable hooks, because these components were created when they
    // were added.
    EXPECT_EQ(Take(), (Journal{"root:enable", "a:enable", "a1:enable"}));
}

TEST_F(Activation, MovingUnderAnInactiveParentDisablesAndMovingBackEnables) {
    GameObject& shelf = Inactive("Shelf");
    GameObject& item = world.CreateObject("Item");
    Record(item, "item");
    Take();
    // Neither object's own switch changes here. Moving beneath an inactive parent alone is enough
    // to disable, and the hook runs inside the call.
    item.SetParent(&shelf);
    EXPECT_EQ(Take(), (Journal{"item:disable"}));
    item.SetParent(nullptr);
    EXPECT_EQ(Take(), (Journal{"item:enable"}));
}

TEST_F(Activation, ASubtreeMovedUnderAnInactiveParentReadsInactiveDownToItsLeavesAndBackWhenMovedOut) {
    GameObject& shelf = Inactive("Shelf");
    GameObject& box = world.CreateObject("Box");
    GameObject& lid = world.CreateObject("Lid", &box);
    GameObject& hinge = world.CreateObject("Hinge", &lid);
    GameObject& spare = Inactive("Spare", &box);
    box.SetParent(&shelf);
    // The state has to reach the whole moved subtree, down to Hinge two levels below Box, and not
    // only the object that was moved.
    for (GameObject* o : {&box, &lid, &hinge, &spare}) EXPECT_FALSE(o->ActiveInHierarchy()) << o->Name();
    shelf.SetActive(true);
    for (GameObject* o : {&box, &lid, &hinge}) EXPECT_TRUE(o->ActiveInHierarchy()) << o->Name();
    EXPECT_FALSE(spare.ActiveInHierarchy()) << "its own switch is still off";
    // Hinge travels along with Lid. Spare is off, so Hinge reads inactive although its own switch
    // and that of Lid are on.
    lid.SetParent(&spare);
    EXPECT_FALSE(hinge.ActiveInHierarchy());
    // Shelf and Box are already active, so Spare was the last switch holding Hinge back.
    spare.SetActive(true);
    EXPECT_TRUE(hinge.ActiveInHierarchy());
}

TEST_F(Activation, ObjectsBeneathATemplateAndCopiesOfItReadTheirOwnState) {
    GameObject& original = world.CreateTemplate("Desk");
    GameObject& drawer = world.CreateObject("Drawer", &original);
    GameObject& pen = world.CreateObject("Pen", &drawer);
    // Pen was made with CreateObject, not CreateTemplate. Being a template follows from the root
    // it lies beneath.
    EXPECT_TRUE(pen.IsTemplate());
    EXPECT_FALSE(pen.ActiveInHierarchy());
    GameObject& parent = world.CreateObject("Room");
    GameObject& copy = world.Instantiate(original, parent);
    GameObject* copiedPen = copy.FindChild("Drawer/Pen");
    ASSERT_NE(copiedPen, nullptr);
    // A copy sits under an ordinary parent and must not inherit the template state of its
    // original.
    EXPECT_FALSE(copiedPen->IsTemplate());
    EXPECT_TRUE(copiedPen->ActiveInHierarchy());
    parent.SetActive(false);
    EXPECT_FALSE(copiedPen->ActiveInHierarchy());
    world.DestroyImmediate(copy);
    // Reads the object after its destruction but before a frame has ended, which relies on its
    // storage still being there.
    EXPECT_FALSE(copiedPen->ActiveInHierarchy());
}

TEST_F(Batch, DefersHooksUntilItClosesSoLaterReferencesAreSeenInOnCreate) {
    {
        // The inner scope matters: the batch closes in its destructor, so the hooks run at the
        // closing brace and the check after it can see them.
        World::LifecycleBatch batch(world);
        GameObject& reader = world.CreateObject("Reader");
        LinkReader& link = reader.AddComponent<LinkReader>(journal);
        Record(reader, "reader");
        GameObject& target = world.CreateObject("Target");
        Record(target, "target");
        // Set only after AddComponent has returned. Without the batch OnCreate would already have
        // run and noted "none".
        link.link = target;
        EXPECT_EQ(journal, Journal{});
    }
    // Components run in the order in which they were added. LinkReader leaves a single entry
    // because it records only its OnCreate.
    EXPECT_EQ(Take(), (Journal{"link:Target", "reader:create", "reader:enable", "target:create", "target:enable"}));
}

TEST_F(Batch, OnlyTheOutermostBatchRunsTheHooks) {
    {
        World::LifecycleBatch outer(world);
        {
            World::LifecycleBatch inner(world);
            Record(world.CreateObject("A"), "a");
        }
        // The inner batch has closed by now, but the outer one is still open, so nothing may have
        // run.
        EXPECT_EQ(journal, Journal{});
    }
    EXPECT_EQ(Take(), (Journal{"a:create", "a:enable"}));
}

TEST_F(Batch, AnObjectSwitchedOffInsideTheBatchIsNotCreatedWhenItCloses) {
    GameObject* child = nullptr;
    {
        World::LifecycleBatch batch(world);
        GameObject& parent = world.CreateObject("Parent");
        Record(parent, "parent");
        child = &world.CreateObject("Child", &parent);
        Record(*child, "child");
        // Active when the components were added, inactive when the batch closes. The state at
        // closing decides, so no hook runs for either object.
        parent.SetActive(false);
    }
    EXPECT_EQ(Take(), Journal{});
    child->Parent()->SetActive(true);
    // The hooks skipped at closing are not lost; the first activation runs them in the usual
    // order, parent first.
    EXPECT_EQ(Take(), (Journal{"parent:create", "parent:enable", "child:create", "child:enable"}));
}

TEST_F(Batch, AComponentAddedToAnExistingObjectWaitsToo) {
    GameObject& existing = world.CreateObject("Existing");
    {
        World::LifecycleBatch batch(world);
        LinkReader& link = existing.AddComponent<LinkReader>(journal);
        // Existing was active before the batch opened, so without the batch OnCreate would have
        // run during AddComponent, ahead of this assignment.
        link.link = world.CreateObject("Target");
        EXPECT_EQ(journal, Journal{});
    }
    EXPECT_EQ(Take(), (Journal{"link:Target"}));
}

TEST_F(Hierarchy, FindResolvesPathsWithIndexedDuplicatesAndRejectsUnknownSegments) {
    GameObject& menu = world.CreateObject("Menu");
    GameObject& firstPanel = world.CreateObject("Panel", &menu);
    GameObject& firstButton = world.CreateObject("Button", &firstPanel);
    GameObject& secondPanel = world.CreateObject("Panel", &menu);
    GameObject& secondButton = world.CreateObject("Button", &secondPanel);
    GameObject& label = world.CreateObject("Label", &menu);
    GameObject& otherMenu = world.CreateObject("Menu");
    // The brackets hold no number, so the segment has to be taken as a plain name and not as an
    // index.
    GameObject& oddName = world.CreateObject("Slot[x]", &otherMenu);

    // An index counts siblings of the same name from zero, and a segment without one means the
    // first, so "Menu/Panel" and "Menu/Panel[0]" lead to the same object. A path starts at a root,
    // which is why "Panel" alone finds nothing.
    const struct {
        const char* path;
        GameObject* expected;
    } cases[] = {
        {"Menu", &menu},
        {"Menu/Panel/Button", &firstButton},
        {"Menu/Panel[0]/Button", &firstButton},
        {"Menu/Panel[1]/Button", &secondButton},
        {"Menu/Label", &label},
        {"Menu[1]", &otherMenu},
        {"Menu[1]/Slot[x]", &oddName},
        {"Menu/Panel[2]", nullptr},
        {"Menu[2]", nullptr},
        {"Menu/Missing", nullptr},
        {"Menu/Missing/Button", nullptr},
        {"Menu/Panel/Button/Deeper", nullptr},
        {"Panel", nullptr},
        {"", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(world.Find(c.path), c.expected);
    }
    EXPECT_EQ(menu.FindChild("Panel[1]/Button"), &secondButton);
    // The path carries no indexes, so both buttons share this text. Passing it back to Find gives
    // the first button, not this one.
    EXPECT_EQ(secondButton.Path(), "Menu/Panel/Button");
}

TEST_F(Hierarchy, FindStillSeesAnObjectDueForDestructionUntilTheFrameEnds) {
    GameObject& menu = world.CreateObject("Menu");
    GameObject& first = world.CreateObject("Item", &menu);
    GameObject& second = world.CreateObject("Item", &menu);
    world.Destroy(first);
    // The first Item still occupies index 0 until the frame ends, so the second keeps index 1.
    EXPECT_EQ(world.Find("Menu/Item[1]"), &second);
    Frame();
    // With the first one gone the second moves up to index 0, so an indexed path can change its
    // meaning across a frame.
    EXPECT_EQ(world.Find("Menu/Item"), &second);
    EXPECT_EQ(world.Find("Menu/Item[1]"), nullptr);
}

TEST_F(Hierarchy, RootIsTheTopmostAncestor) {
    GameObject& top = world.CreateObject("Top");
    GameObject& middle = world.CreateObject("Middle", &top);
    GameObject& leaf = world.CreateObject("Leaf", &middle);
    EXPECT_EQ(&leaf.Root(), &top);
    EXPECT_EQ(&middle.Root(), &top);
    // An object without a parent is its own root, so Root always has an object to return.
    EXPECT_EQ(&top.Root(), &top);
    // Detaching makes Middle a root, and Leaf has to report it although Leaf itself was not moved.
    middle.SetParent(nullptr);
    EXPECT_EQ(&leaf.Root(), &middle);
}

TEST_F(Hierarchy, SetParentRefusesToMakeACycle) {
    GameObject& top = world.CreateObject("Top");
    GameObject& leaf = world.CreateObject("Leaf", &top);
    // The request is ignored and both objects keep their places. A cycle would leave neither with
    // a topmost ancestor.
    top.SetParent(&leaf);
    EXPECT_EQ(top.Parent(), nullptr);
    EXPECT_EQ(&leaf.Root(), &top);
}

}  // namespace
}  // namespace platform
