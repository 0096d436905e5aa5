#include "scene/SceneBuilder.h"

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
platform::Ref<AudioSource> MakeSource(World& world, GameObject& parent, const std::string& name, float volume,
                                      bool loop = false) {
    auto& source = world.CreateObject(name, &parent).AddComponent<AudioSource>();
    source.volume = volume;
    source.loop = loop;
    return source;
}

void BuildSoundManager(World& world) {
    GameObject& object = world.CreateObject("SoundManager");
    auto& sound = object.AddComponent<SoundManager>();
    const SoundBank& bank = SoundBank::Get();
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
}  // namespace

void BuildGameScene(World& world, const GameContent& content) {
    world.CreateObject("GameManager").AddComponent<GameManager>();
    auto& menu = world.CreateObject("MenuManager").AddComponent<MenuManager>();
    BuildSoundManager(world);
    BuildAdsManager(world, content);
    auto& gameplay = world.CreateObject("GamePlayHandler").AddComponent<GamePlayHandler>();

    SceneParts parts{world, menu, gameplay, content};
    BuildScenery(parts);
    BuildFrontEndScreens(parts);
    BuildCareerScreens(parts);
    BuildGameplayScreen(parts);
    BuildCompletionScreens(parts);
    BuildRewardMoments(parts);
    BuildLevelTemplates(parts);
    BuildAdScreens(parts);
    BuildNoticeScreen(parts);
}

}  // namespace schoolday::scene
