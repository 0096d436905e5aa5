// Frame cost of the runtime: a busy scene's Tick, the round trip of a
// routine, and one tween step. Heap allocations are counted by replacing the
// global allocation functions, so a frame that should allocate nothing can
// be seen to.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "platform/Runtime.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/tween/TweenRunner.h"

namespace {

std::atomic<std::uint64_t> gAllocations{0};

void* CountedAlloc(std::size_t size) {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}

void* CountedAlignedAlloc(std::size_t size, std::align_val_t align) {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    const std::size_t alignment = static_cast<std::size_t>(align);
    // aligned_alloc wants the size to be a multiple of the alignment.
    const std::size_t rounded = (size + alignment - 1) / alignment * alignment;
    if (void* p = std::aligned_alloc(alignment, rounded ? rounded : alignment)) return p;
    throw std::bad_alloc();
}

}  // namespace

void* operator new(std::size_t size) { return CountedAlloc(size); }
void* operator new[](std::size_t size) { return CountedAlloc(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return CountedAlloc(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void* operator new(std::size_t size, std::align_val_t align) { return CountedAlignedAlloc(size, align); }
void* operator new[](std::size_t size, std::align_val_t align) { return CountedAlignedAlloc(size, align); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }

namespace {

using namespace platform;

constexpr double kFrame = 1.0 / 60.0;

// The kind of per-frame work most game components do: a little arithmetic.
class Idler : public ComponentOf<Idler> {
public:
    static constexpr std::string_view kTypeName = "Idler";
    float phase = 0.0f;
    Routine WaitLong() { co_await Seconds(1.0e9); }

protected:
    void OnUpdate() override { phase += 0.25f; }
};

class Host : public ComponentOf<Host> {
public:
    static constexpr std::string_view kTypeName = "Host";
};

Routine FinishAtOnce() { co_return; }
Routine FinishNextFrame() { co_await NextFrame(); }

RuntimeOptions QuietOptions() {
    RuntimeOptions options;
    options.echoLogToStderr = false;
    return options;
}

void BM_FrameOf1000Objects(benchmark::State& state) {
    constexpr int kObjects = 1000;
    constexpr int kTweens = 100;
    // Long enough that tweens rarely finish; restarted ahead of their end so
    // every measured frame runs all of them.
    constexpr float kTweenSeconds = 600.0f;
    constexpr std::uint64_t kRestartEvery = 30000;

    Runtime runtime(QuietOptions());
    World& world = runtime.Scene();
    std::vector<GameObject*> objects;
    objects.reserve(kObjects);
    GameObject* group = nullptr;
    for (int i = 0; i < kObjects; ++i) {
        // Groups of ten, so activity checks walk a real parent chain.
        GameObject& object = world.CreateObject("Object" + std::to_string(i), i % 10 == 0 ? nullptr : group);
        if (i % 10 == 0) group = &object;
        Idler& idler = object.AddComponent<Idler>();
        idler.StartRoutine(idler.WaitLong());
        objects.push_back(&object);
    }
    auto startTweens = [&] {
        for (int i = 0; i < kTweens; ++i) {
            const Ease ease = i % 3 == 0 ? Ease::Linear : i % 3 == 1 ? Ease::InSine : Ease::OutQuart;
            const Space space = i % 2 == 0 ? Space::World : Space::Local;
            runtime.Tweens().Move(*objects[static_cast<std::size_t>(i) * 7], {static_cast<float>(i), 5.0f, -3.0f},
                                  kTweenSeconds, ease, space);
        }
    };
    startTweens();
    // Settle: the first frame runs every OnStart and the pools reach size.
    for (int i = 0; i < 3; ++i) runtime.Tick(kFrame);

    std::uint64_t allocations = 0;
    std::uint64_t framesSinceRestart = 0;
    for (auto _ : state) {
        if (++framesSinceRestart == kRestartEvery) {
            state.PauseTiming();
            startTweens();
            framesSinceRestart = 0;
            state.ResumeTiming();
        }
        const std::uint64_t before = gAllocations.load(std::memory_order_relaxed);
        runtime.Tick(kFrame);
        allocations += gAllocations.load(std::memory_order_relaxed) - before;
    }
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
    state.counters["tweens"] = static_cast<double>(runtime.Tweens().ActiveCount());
    state.counters["routines"] = static_cast<double>(world.Routines().RunningCount());
}
BENCHMARK(BM_FrameOf1000Objects)->Unit(benchmark::kMicrosecond);

// The cost of a frame per object as the scene grows: every object has a
// waiting routine and a box collider, one in ten of them a trigger that
// overlaps a neighbour. Arg 1 nests the objects in chains ten deep (each the child of the one before) instead
// of leaving them all at the top, so activity and placement walk real
// parent chains.
void BM_FrameOfManyObjects(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const bool nested = state.range(1) != 0;
    constexpr int kChain = 10;

    Runtime runtime(QuietOptions());
    World& world = runtime.Scene();
    const int side = static_cast<int>(std::sqrt(static_cast<double>(count) / 2.0)) + 1;
    GameObject* previous = nullptr;
    for (int i = 0; i < count; ++i) {
        const bool startsChain = !nested || i % kChain == 0;
        GameObject& object = world.CreateObject("Object" + std::to_string(i), startsChain ? nullptr : previous);
        previous = &object;
        // Pairs share a cell two metres wide and overlap by half a metre.
        const int cell = i / 2;
        const glm::vec3 spot{2.0f * static_cast<float>(cell % side), 0.0f, 2.0f * static_cast<float>(cell / side)};
        const glm::vec3 place = spot + glm::vec3(0.5f * static_cast<float>(i % 2), 0.0f, 0.0f);
        if (startsChain) {
            object.GetTransform().SetLocalPosition(place);
        } else {
            object.GetTransform().SetPosition(place);
        }
        Idler& idler = object.AddComponent<Idler>();
        idler.StartRoutine(idler.WaitLong());
        BoxCollider& box = object.AddComponent<BoxCollider>();
        box.isTrigger = i % 10 == 0;
    }
    for (int i = 0; i < 3; ++i) runtime.Tick(kFrame);

    std::uint64_t allocations = 0;
    for (auto _ : state) {
        const std::uint64_t before = gAllocations.load(std::memory_order_relaxed);
        runtime.Tick(kFrame);
        allocations += gAllocations.load(std::memory_order_relaxed) - before;
    }
    state.counters["ns_per_object"] = benchmark::Counter(static_cast<double>(count) * static_cast<double>(state.iterations()),
                                                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_FrameOfManyObjects)
    ->ArgNames({"objects", "nested"})
    ->ArgsProduct({{1000, 10000, 100000}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

// Switching colliders off one at a time, and back on.
void BM_SwitchCollidersOffAndOn(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    Runtime runtime(QuietOptions());
    World& world = runtime.Scene();
    std::vector<GameObject*> objects;
    for (int i = 0; i < count; ++i) {
        GameObject& object = world.CreateObject("Object" + std::to_string(i));
        object.GetTransform().SetLocalPosition({2.0f * static_cast<float>(i), 0.0f, 0.0f});
        object.AddComponent<BoxCollider>();
        objects.push_back(&object);
    }
    runtime.Tick(kFrame);
    for (auto _ : state) {
        for (GameObject* object : objects) object->SetActive(false);
        for (GameObject* object : objects) object->SetActive(true);
    }
    state.counters["ns_per_object"] = benchmark::Counter(static_cast<double>(count) * static_cast<double>(state.iterations()),
                                                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_SwitchCollidersOffAndOn)->ArgName("objects")->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// Starting a tween while many others run.
void BM_StartTweenAmongMany(benchmark::State& state) {
    const int running = static_cast<int>(state.range(0));
    Clock clock;
    Log log(16);
    log.SetEchoToStderr(false);
    World world(clock, log);
    TweenRunner tweens;
    for (int i = 0; i < running; ++i)
        tweens.Move(world.CreateObject("Mover" + std::to_string(i)), {1.0f, 0.0f, 0.0f}, 600.0f, Ease::Linear);
    GameObject& target = world.CreateObject("Target");
    float x = 0.0f;
    for (auto _ : state) {
        x += 1.0f;
        tweens.Move(target, {x, 0.0f, 0.0f}, 600.0f, Ease::Linear);
    }
    if (tweens.ActiveCount() != static_cast<std::size_t>(running) + 1) state.SkipWithError("tweens were lost");
}
BENCHMARK(BM_StartTweenAmongMany)->ArgName("running")->Arg(100)->Arg(10000)->Arg(100000);

// Arg 0: the routine ends in its first step; arg 1: it waits one frame,
// so the figure includes one Tick of an otherwise empty scene.
void BM_StartAndFinishRoutine(benchmark::State& state) {
    const bool waitsAFrame = state.range(0) != 0;
    Runtime runtime(QuietOptions());
    Host& host = runtime.Scene().CreateObject("Host").AddComponent<Host>();
    runtime.Tick(kFrame);

    std::uint64_t allocations = 0;
    for (auto _ : state) {
        const std::uint64_t before = gAllocations.load(std::memory_order_relaxed);
        if (waitsAFrame) {
            host.StartRoutine(FinishNextFrame());
            runtime.Tick(kFrame);
        } else {
            host.StartRoutine(FinishAtOnce());
        }
        allocations += gAllocations.load(std::memory_order_relaxed) - before;
    }
    if (runtime.Scene().Routines().RunningCount() != 0) state.SkipWithError("a routine did not finish");
    state.counters["allocs"] = benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_StartAndFinishRoutine)->ArgName("waits_a_frame")->Arg(0)->Arg(1);

void BM_TweenStep(benchmark::State& state) {
    constexpr float kSeconds = 600.0f;
    constexpr std::uint64_t kRestartEvery = 30000;
    Clock clock;
    Log log(16);
    log.SetEchoToStderr(false);
    World world(clock, log);
    GameObject& object = world.CreateObject("Mover");
    TweenRunner tweens;
    tweens.Move(object, {3.0f, 1.0f, -2.0f}, kSeconds, Ease::OutQuart);

    std::uint64_t steps = 0;
    for (auto _ : state) {
        if (++steps == kRestartEvery) {
            state.PauseTiming();
            tweens.Move(object, {3.0f, 1.0f, -2.0f}, kSeconds, Ease::OutQuart);
            steps = 0;
            state.ResumeTiming();
        }
        tweens.Advance(static_cast<float>(kFrame));
    }
    benchmark::DoNotOptimize(object.GetTransform().Position());
    if (!tweens.IsTweening(object)) state.SkipWithError("the tween ended early");
}
BENCHMARK(BM_TweenStep);

}  // namespace

BENCHMARK_MAIN();
