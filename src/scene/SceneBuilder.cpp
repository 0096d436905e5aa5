#include "scene/SceneBuilder.h"

#include <optional>
#include <utility>

#include "ads/AdsManager.h"
#include "flow/GameManager.h"
#include "platform/audio/AudioSource.h"
#include "presentation/SoundManager.h"
#include "scene/SceneParts.h"
#include "scene/content/GameContent.h"
#include "scene/SoundBank.h"

namespace schoolday::scene {

using platform::AudioSource;
using platform::GameObject;
using platform::World;

namespace {
// Gives each source a child object of its own under `parent`, so volume and looping are set per
// sound. No clip is attached here.
platform::Ref<AudioSource> MakeSource(World& world, GameObject& parent, const std::string& name, float volume,
                                      bool loop = false) {
    auto& source = world.CreateObject(name, &parent).AddComponent<AudioSource>();
    source.volume = volume;
    source.loop = loop;
    return source;
}

void BuildSoundManager(World& world, const SoundBank& bank) {
    GameObject& object = world.CreateObject("SoundManager");
    auto& sound = object.AddComponent<SoundManager>();
    sound.ButtonSoundAudioClip = bank.buttonClick;
    sound.GameMusicAudioClip = bank.music;
    sound.CheatingSoundAudioClip = bank.caughtCheating;
    sound.StartCheatingAudioClip = bank.cheatingStarts;
    sound.FemaleTeacherAudioClip = bank.femaleTeacher;
    sound.MaleTeacherAudioClip = bank.maleTeacher;
    sound.TaskandDayCompleteAudioClip = bank.taskComplete;
    sound.WrongAnswerAudioClip = bank.wrongAnswer;
    sound.RightAnswerAudioClip = bank.rightAnswer;
    sound.CoinAudioClip = bank.coin;
    sound.StarAudioClip = bank.star;
    sound.ButtonAudioSource = MakeSource(world, object, "ButtonAudioSource", 0.8f);
    sound.GameMusicAudioSource = MakeSource(world, object, "GameMusicAudioSource", 1.0f, true);
    sound.CheatingSoundAudioSource = MakeSource(world, object, "CheatingSoundAudioSource", 0.9f);
    sound.StartCheatingSoundAudioSource = MakeSource(world, object, "StartCheatingSoundAudioSource", 0.9f);
    sound.FemaleTeacherAudioSource = MakeSource(world, object, "FemaleTeacherAudioSource", 0.9f);
    sound.MaleTeacherAudioSource = MakeSource(world, object, "MaleTeacherAudioSource", 0.9f);
    sound.TaskandDayCompleteAudiosource = MakeSource(world, object, "TaskandDayCompleteAudiosource", 0.9f);
    sound.WrongAnswerAudioSource = MakeSource(world, object, "WrongAnswerAudioSource", 0.9f);
    sound.RightAnswerAudioSource = MakeSource(world, object, "RightAnswerAudioSource", 0.9f);
    sound.CoinAudioSource = MakeSource(world, object, "CoinAudioSource", 0.7f);
    sound.StarAudioSource = MakeSource(world, object, "StarAudioSource", 0.8f);
}

// What the steps of one build share. Steps hold references into it, so it
// stays where it is until the build is over.
struct Assembly {
    explicit Assembly(World& w) : world(w) {}

    World& world;
    GameObject* splash = nullptr;
    const GameContent* content = nullptr;
    std::optional<SceneParts> parts;
};

void BuildManagers(Assembly& a) {
    World& world = a.world;
    world.CreateObject("GameManager").AddComponent<GameManager>();
    auto& menu = world.CreateObject("MenuManager").AddComponent<MenuManager>();
    menu.SplashScreen = *a.splash;
    BuildSoundManager(world, SoundBank::Get());
    BuildAdsManager(world, *a.content);
    auto& gameplay = world.CreateObject("GamePlayHandler").AddComponent<GamePlayHandler>();
    a.parts.emplace(SceneParts{world, menu, gameplay, *a.content});
}

// The sounds, a few notes a step.
void MakeSounds(BuildSteps& steps) {
    if (!SoundBank::MakeSome()) steps.push_front([&steps] { MakeSounds(steps); });
}

// Everything after the splash, in the order it is made; needs the content.
// The builders that take several steps queue theirs once the managers'
// step has made the parts they refer to; the ad screens and the notice
// strip come last.
void AddSceneSteps(Assembly& a, BuildSteps& steps) {
    steps.push_back([&steps] { MakeSounds(steps); });
    steps.push_back([&a, &steps] {
        BuildManagers(a);
        SceneParts& parts = *a.parts;
        steps.push_back([&parts] { BuildScenery(parts); });
        AddFrontEndScreenSteps(parts, steps);
        AddCareerScreenSteps(parts, steps);
        steps.push_back([&parts] { BuildGameplayScreen(parts); });
        steps.push_back([&parts] { BuildCompletionScreens(parts); });
        steps.push_back([&parts] { BuildRewardMoments(parts); });
        AddLevelTemplateSteps(parts, steps);
        steps.push_back([&parts] { BuildAdScreens(parts); });
        steps.push_back([&parts] { BuildNoticeScreen(parts); });
    });
}

void RunAll(BuildSteps& steps) {
    while (!steps.empty()) {
        std::function<void()> step = std::move(steps.front());
        steps.pop_front();
        step();
    }
}

}  // namespace

void BuildGameScene(World& world, const GameContent& content) {
    Assembly a(world);
    a.splash = &BuildSplashScreen(world);
    a.content = &content;
    BuildSteps steps;
    AddSceneSteps(a, steps);
    RunAll(steps);
}

struct SceneBuild::Underway {
    explicit Underway(World& w) : assembly(w) {}

    Assembly assembly;
    std::optional<GameContentReading> reading;
    std::shared_ptr<const GameContent> content;
    BuildSteps steps;
    // Open from the first step after the splash to the last.
    std::optional<World::LifecycleBatch> batch;
};

SceneBuild::SceneBuild(World& world, ContentSource source) : underway_(std::make_unique<Underway>(world)) {
    Underway& u = *underway_;
    {
        World::LifecycleBatch splashOnly(world);
        u.assembly.splash = &BuildSplashScreen(world);
    }
    u.batch.emplace(world);
    u.steps.push_back([&u, source = std::move(source)] {
        u.reading.emplace(source);
        u.steps.push_front([&u] { ReadContent(u); });
    });
}

// A piece of the content a step (a day of days.json, the classes, the ad
// settings); once it is all read, the rest of the scene can be queued.
void SceneBuild::ReadContent(Underway& u) {
    if (!u.reading->Done()) {
        u.reading->ReadNext();
        u.steps.push_front([&u] { ReadContent(u); });
        return;
    }
    GameContent loaded = u.reading->Take();
    u.reading.reset();
    FallBackOnBuiltInDays(loaded);
    u.content = std::make_shared<const GameContent>(std::move(loaded));
    u.assembly.content = u.content.get();
    AddSceneSteps(u.assembly, u.steps);
}

SceneBuild::~SceneBuild() { Finish(); }

bool SceneBuild::Done() const { return underway_->steps.empty(); }

std::shared_ptr<const GameContent> SceneBuild::Content() const { return underway_->content; }

void SceneBuild::Step() {
    Underway& u = *underway_;
    if (u.steps.empty()) return;
    std::function<void()> step = std::move(u.steps.front());
    u.steps.pop_front();
    step();
    // The last step closes the batch: everything made since the splash comes to life.
    if (u.steps.empty()) u.batch.reset();
}

void SceneBuild::StepFor(double seconds, const StepSlices::Clock& now) {
    slices_.Run(seconds, now, [this] { return Done(); }, [this] { Step(); });
}

void SceneBuild::Finish() {
    while (!Done()) Step();
}

}  // namespace schoolday::scene
