// SoundManager: the game's one sound service. It holds one source per sound,
// gives each its clip when it first comes to life, starts the music at a
// quarter volume, and offers one play operation per sound. Different sounds
// overlap freely; playing a sound that is already playing restarts it.
#pragma once

#include <memory>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"

namespace schoolday {

class SoundManager : public platform::ComponentOf<SoundManager> {
public:
    static constexpr std::string_view kTypeName = "SoundManager";
    using Clip = std::shared_ptr<const platform::AudioClip>;
    using Source = platform::Ref<platform::AudioSource>;

    Clip ButtonSoundAudioClip;
    Clip GameMusicAudioClip;
    Clip CheatingSoundAudioClip;
    Clip StartCheatingAudioClip;
    Clip FemaleTeacherAudioClip;
    Clip MaleTeacherAudioClip;
    Clip TaskandDayCompleteAudioClip;
    Clip WrongAnswerAudioClip;
    Clip RightAnswerAudioClip;
    // A coin landing on the counter, a salary point counted, a star earned.
    Clip CoinAudioClip;
    Clip StarAudioClip;

    Source ButtonAudioSource;
    Source GameMusicAudioSource;
    Source CheatingSoundAudioSource;
    Source StartCheatingSoundAudioSource;
    Source FemaleTeacherAudioSource;
    Source MaleTeacherAudioSource;
    Source TaskandDayCompleteAudiosource;
    Source WrongAnswerAudioSource;
    Source RightAnswerAudioSource;
    Source CoinAudioSource;
    Source StarAudioSource;

    static platform::Ref<SoundManager> soundManager;

    void PlayButtonSound();
    void PlayGameMusic(float intensity);
    void StopMusic();
    void PlayCheatingMusic();
    void PlayCheatingStartMusic();
    void PlayFemaleTeacherSelectionMusic();
    void PlayMaleTeacherSelectionMusic();
    void PlayTaskandDayCompleteMusic();
    void PlayWrongAnswerMusic();
    void PlayRightAnswerMusic();
    void PlayCoinSound();
    void PlayStarSound();

    void Reflect(platform::FieldVisitor& v) override;

protected:
    void OnCreate() override;
    void OnStart() override;
};

// The button click, as every screen plays it; silent when no sound service exists.
void PlayButtonClick();

}  // namespace schoolday
