#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/World.h"
#include "platform/log/Log.h"

namespace platform {
namespace {

using FrameList = std::vector<std::uint64_t>;

// Any component can own routines; this one does nothing else.
class Host : public ComponentOf<Host> {
public:
    static constexpr std::string_view kTypeName = "Host";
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

// Sets a flag when the routine frame holding it is torn down.
struct Released {
    bool* flag;
    ~Released() { *flag = true; }
};

// Notes the frame of its first step and of each resumption.
Routine NoteFrames(const Clock& clock, FrameList& out, int nextFrames) {
    out.push_back(clock.FrameCount());
    for (int i = 0; i < nextFrames; ++i) {
        co_await NextFrame();
        out.push_back(clock.FrameCount());
    }
}

Routine AfterScaled(const Clock& clock, double seconds, FrameList& out) {
    co_await Seconds(seconds);
    out.push_back(clock.FrameCount());
}

Routine AfterReal(const Clock& clock, double seconds, FrameList& out) {
    co_await RealSeconds(seconds);
    out.push_back(clock.FrameCount());
}

Routine CountForever(int& steps, bool& released) {
    Released guard{&released};
    for (;;) {
        ++steps;
        co_await NextFrame();
    }
}

// Code of one component, run by a routine that another one owns.
class Counter : public ComponentOf<Counter> {
public:
    static constexpr std::string_view kTypeName = "Counter";
    int steps = 0;
    Routine Tick() {
        for (;;) {
            ++steps;
            co_await NextFrame();
        }
    }
};

class Routines : public ::testing::Test {
protected:
    Routines() { log.SetEchoToStderr(false); }

    // The world's part of Runtime::Tick, in its order.
    void Frame() {
        clock.Advance(1.0 / 60.0);
        world.RunStarts();
        world.RunUpdates();
        world.RunRoutines();
        world.EndFrame();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    Host& NewHost(std::string name = "Host", GameObject* parent = nullptr) {
        return world.CreateObject(std::move(name), parent).AddComponent<Host>();
    }

    // Declared before the world: routines still running at the end of a
    // test are torn down with it and write to these.
    int steps = 0;
    bool released = false;
    Clock clock;
    Log log{64};
    World world{clock, log};
};

TEST_F(Routines, RunTheirFirstStepAtOnce) {
    Frames(3);
    FrameList seen;
    NewHost().StartRoutine(NoteFrames(clock, seen, 0));
    EXPECT_EQ(seen, (FrameList{3}));
}

TEST_F(Routines, ResumeAfterNextFrameOnTheFollowingFrameWhereverTheyStarted) {
    FrameList fromSetup, fromUpdate, fromRoutine;
    Host& host = NewHost();
    host.StartRoutine(NoteFrames(clock, fromSetup, 2));
    // A routine started during the update pass must not be resumed by the
    // routine pass of that same frame, nor one started by another routine.
    world.CreateObject("Starter").AddComponent<OnUpdateDo>([&] {
        if (clock.FrameCount() == 3) host.StartRoutine(NoteFrames(clock, fromUpdate, 2));
    });
    host.StartRoutine([](const Clock& c, Host& h, FrameList& out) -> Routine {
        while (c.FrameCount() < 5) co_await NextFrame();
        h.StartRoutine(NoteFrames(c, out, 2));
    }(clock, host, fromRoutine));
    Frames(8);
    EXPECT_EQ(fromSetup, (FrameList{0, 1, 2}));
    EXPECT_EQ(fromUpdate, (FrameList{3, 4, 5}));
    EXPECT_EQ(fromRoutine, (FrameList{5, 6, 7}));
}

TEST_F(Routines, ResumeFromAOneSecondWaitOnTheFrameThatCompletesTheSecond) {
    // Summed frame lengths land a hair under or over the second depending
    // on the rate (at 30 and 120 fps under); neither may cost a frame.
    const struct {
        int fps;
        std::uint64_t startFrame;
        std::uint64_t resumeFrame;
    } cases[] = {
        {60, 0, 60}, {60, 1, 61}, {60, 7, 67}, {30, 0, 30}, {30, 2, 32}, {120, 0, 120}, {120, 5, 125},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.fps) + " fps from frame " + std::to_string(c.startFrame));
        Clock ownClock;
        World ownWorld(ownClock, log);
        Host& host = ownWorld.CreateObject("Host").AddComponent<Host>();
        FrameList resumed;
        if (c.startFrame == 0) host.StartRoutine(AfterScaled(ownClock, 1.0, resumed));
        // Later starts come from the update pass, as gameplay code does.
        ownWorld.CreateObject("Starter").AddComponent<OnUpdateDo>([&] {
            if (ownClock.FrameCount() == c.startFrame) host.StartRoutine(AfterScaled(ownClock, 1.0, resumed));
        });
        for (int frame = 0; frame < 2 * c.fps + 10; ++frame) {
            ownClock.Advance(1.0 / c.fps);
            ownWorld.RunStarts();
            ownWorld.RunUpdates();
            ownWorld.RunRoutines();
            ownWorld.EndFrame();
        }
        EXPECT_EQ(resumed, (FrameList{c.resumeFrame}));
    }
}

TEST_F(Routines, ScaledWaitsAllButStopAtATinyTimeScaleWhileRealWaitsDoNot) {
    // Half speed first, so that scaled and wall time have parted before the
    // waits begin (frame 60: half a second scaled, one second wall).
    clock.SetTimeScale(0.5f);
    Frames(60);
    FrameList scaled, real;
    Host& host = NewHost();
    host.StartRoutine(AfterScaled(clock, 1.0, scaled));
    host.StartRoutine(AfterReal(clock, 1.0, real));
    clock.SetTimeScale(0.00001f);
    Frames(600);
    EXPECT_EQ(real, (FrameList{120}));
    EXPECT_TRUE(scaled.empty());

    // Ten seconds at that scale moved the scaled clock by a thousandth of a
    // second, so the wait needs very nearly its whole second again.
    clock.SetTimeScale(1.0f);
    Frames(60);
    EXPECT_EQ(scaled, (FrameList{720}));
}

TEST_F(Routines, StopAndReleaseTheirFrameWhenTheirOwnerIsDestroyed) {
    enum class How { AtEndOfFrame, Immediately, WithItsParent };
    const struct {
        How how;
        int stepsAfterTheFrame;
    } cases[] = {
        // Destroyed at the end of the frame: still resumed during it.
        {How::AtEndOfFrame, 3},
        {How::Immediately, 2},
        {How::WithItsParent, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.how));
        steps = 0;
        released = false;
        GameObject& parent = world.CreateObject("Parent");
        const Ref<GameObject> parentRef(parent);
        Host& host = NewHost("Host", &parent);
        host.StartRoutine(CountForever(steps, released));
        Frame();
        switch (c.how) {
            case How::AtEndOfFrame: world.Destroy(host.GetGameObject()); break;
            case How::Immediately: world.DestroyImmediate(host.GetGameObject()); break;
            case How::WithItsParent: world.DestroyImmediate(parent); break;
        }
        Frames(3);
        EXPECT_EQ(steps, c.stepsAfterTheFrame);
        EXPECT_TRUE(released);
        if (parentRef) world.DestroyImmediate(*parentRef);
        Frame();
    }
}

TEST_F(Routines, StopWhenTheirObjectIsDeactivatedAndStayStoppedAfterReactivation) {
    enum class Switch { Object, Parent, ObjectWithinOneFrame };
    for (Switch which : {Switch::Object, Switch::Parent, Switch::ObjectWithinOneFrame}) {
        SCOPED_TRACE(static_cast<int>(which));
        steps = 0;
        released = false;
        GameObject& parent = world.CreateObject("Parent");
        Host& host = NewHost("Host", &parent);
        host.StartRoutine(CountForever(steps, released));
        Frame();
        GameObject& target = which == Switch::Parent ? parent : host.GetGameObject();
        target.SetActive(false);
        if (which != Switch::ObjectWithinOneFrame) Frames(2);
        target.SetActive(true);
        Frames(3);
        EXPECT_EQ(steps, 2);
        EXPECT_TRUE(released);
        world.DestroyImmediate(parent);
        Frame();
    }
}

TEST_F(Routines, DoNotResumeAfterTheirFirstStepSwitchesTheirObjectOff) {
    Host& host = NewHost();
    host.StartRoutine([](Host& h, int& n, bool& r) -> Routine {
        Released guard{&r};
        h.GetGameObject().SetActive(false);
        h.GetGameObject().SetActive(true);
        for (;;) {
            ++n;
            co_await NextFrame();
        }
    }(host, steps, released));
    Frames(3);
    EXPECT_EQ(steps, 1);
    EXPECT_TRUE(released);
}

TEST_F(Routines, AStepThatSwitchesAnotherOwnerOffStopsThatOwnersRoutineInTheSamePass) {
    Host& first = NewHost("First");
    Host& second = NewHost("Second");
    // Both due every frame; the first, which runs first, switches the
    // second's object off on its second step.
    first.StartRoutine([](Host& other) -> Routine {
        co_await NextFrame();
        co_await NextFrame();
        other.GetGameObject().SetActive(false);
        other.GetGameObject().SetActive(true);
    }(second));
    second.StartRoutine(CountForever(steps, released));
    Frames(2);
    EXPECT_EQ(steps, 2) << "its first step and the first frame's";
    EXPECT_TRUE(released);
    Frames(2);
    EXPECT_EQ(steps, 2);
}

TEST_F(Routines, AnOwnerDestroyedWhileItsRoutineWaitsLongReleasesTheFrameAtTheNextPass) {
    Host& host = NewHost();
    host.StartRoutine([](bool& r) -> Routine {
        Released guard{&r};
        co_await Seconds(1.0e9);
    }(released));
    Frame();
    world.Destroy(host.GetGameObject());
    Frame();
    Frame();
    EXPECT_TRUE(released);
    EXPECT_EQ(world.Routines().RunningCount(), 0u);
}

TEST_F(Routines, KeepRunningWhenOnlyTheirComponentIsDisabled) {
    Host& host = NewHost();
    host.StartRoutine(CountForever(steps, released));
    host.SetEnabled(false);
    Frames(3);
    EXPECT_EQ(steps, 4);
    EXPECT_FALSE(released);
}

TEST_F(Routines, OwnedByOneObjectButRunningAnotherComponentsCodeStopWithTheOwner) {
    Counter& counter = world.CreateObject("Counted").AddComponent<Counter>();
    Host& owner = NewHost("Owner");
    owner.StartRoutine(counter.Tick());
    Frame();
    world.DestroyImmediate(owner.GetGameObject());
    Frames(3);
    EXPECT_EQ(counter.steps, 2);
    ASSERT_TRUE(counter.IsAlive());
}

TEST_F(Routines, MayStartOthersEvenManyInOneStep) {
    // Enough children that the runner's storage has to grow mid-pass.
    constexpr int kChildren = 600;
    std::vector<FrameList> children(kChildren);
    Host& host = NewHost();
    host.StartRoutine([](const Clock& c, Host& h, std::vector<FrameList>& out) -> Routine {
        co_await NextFrame();
        for (auto& frames : out) h.StartRoutine(NoteFrames(c, frames, 2));
    }(clock, host, children));
    Frames(4);
    for (int i = 0; i < kChildren; ++i) {
        SCOPED_TRACE(i);
        ASSERT_EQ(children[i], (FrameList{1, 2, 3}));
    }
}

TEST_F(Routines, AThousandRunAtOnceAndEachFinishesOnItsOwnFrame) {
    constexpr int kRoutines = 1000;
    std::vector<FrameList> seen(kRoutines);
    std::vector<Host*> hosts;
    for (int i = 0; i < 10; ++i) hosts.push_back(&NewHost("Host" + std::to_string(i)));
    for (int i = 0; i < kRoutines; ++i) hosts[i % hosts.size()]->StartRoutine(NoteFrames(clock, seen[i], i % 13));
    // Removing one owner part-way takes only its own routines with it.
    Frames(5);
    world.DestroyImmediate(hosts[3]->GetGameObject());
    Frames(10);
    for (int i = 0; i < kRoutines; ++i) {
        SCOPED_TRACE(i);
        const int last = i % hosts.size() == 3 ? std::min(i % 13, 5) : i % 13;
        FrameList expected;
        for (int f = 0; f <= last; ++f) expected.push_back(static_cast<std::uint64_t>(f));
        ASSERT_EQ(seen[i], expected);
    }
}

TEST_F(Routines, DoNothingWhenStartedOnAnInactiveObjectButSayWhyInTheLog) {
    Host& host = NewHost();
    host.GetGameObject().SetActive(false);
    FrameList seen;
    host.StartRoutine(NoteFrames(clock, seen, 1));
    host.GetGameObject().SetActive(true);
    Frames(2);
    EXPECT_TRUE(seen.empty());
    ASSERT_FALSE(log.Since(0).empty());
    EXPECT_EQ(log.Since(0).back().level, LogLevel::Error);
}

}  // namespace
}  // namespace platform
