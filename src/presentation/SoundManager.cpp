/*
 * Gives each audio source its clip and plays a sound by calling Play on the matching source.
 * OnCreate claims the shared soundManager slot if it is free, OnStart fills the sources and starts
 * the music, and PlayButtonClick reaches the service through that slot. A source that is not set
 * turns its play call into nothing, so the callers need no check of their own.
 */
#include "presentation/SoundManager.h"

namespace schoolday {

platform::Ref<SoundManager> SoundManager::soundManager;

namespace {
// Leaves clip and volume as they stand, so the source must have been given its clip before.
void Restart(const SoundManager::Source& source) {
    if (source) source->Play();
}
// An empty clip is assigned too and replaces whatever clip the source held.
void Assign(const SoundManager::Source& source, const SoundManager::Clip& clip) {
    if (source) source->clip = clip;
}
}  // namespace

// Spares callers the check of the slot, which stays empty until a manager's OnCreate has run.
void PlayButtonClick() {
    if (SoundManager::soundManager) SoundManager::soundManager->PlayButtonSound();
}

void SoundManager::OnCreate() {
    // A manager of a reloaded scene replaces the destroyed one; a second live
    // manager stays unreachable but still sets up its own sources.
    if (!soundManager) soundManager = this;
}

// The clip fields must be filled by now: they are handed over just this once, and a clip field
// changed later does not reach its source. The music comes last because its source needs the clip
// first.
void SoundManager::OnStart() {
    Assign(ButtonAudioSource, ButtonSoundAudioClip);
    Assign(GameMusicAudioSource, GameMusicAudioClip);
    Assign(CheatingSoundAudioSource, CheatingSoundAudioClip);
    Assign(StartCheatingSoundAudioSource, StartCheatingAudioClip);
    Assign(FemaleTeacherAudioSource, FemaleTeacherAudioClip);
    Assign(MaleTeacherAudioSource, MaleTeacherAudioClip);
    Assign(TaskandDayCompleteAudiosource, TaskandDayCompleteAudioClip);
    Assign(WrongAnswerAudioSource, WrongAnswerAudioClip);
    Assign(RightAnswerAudioSource, RightAnswerAudioClip);
    Assign(CoinAudioSource, CoinAudioClip);
    Assign(StarAudioSource, StarAudioClip);
    PlayGameMusic(0.25f);
}

// These differ only in the source they restart; none sets a volume, unlike PlayGameMusic.
void SoundManager::PlayButtonSound() { Restart(ButtonAudioSource); }
void SoundManager::PlayCheatingMusic() { Restart(CheatingSoundAudioSource); }
void SoundManager::PlayCheatingStartMusic() { Restart(StartCheatingSoundAudioSource); }
void SoundManager::PlayFemaleTeacherSelectionMusic() { Restart(FemaleTeacherAudioSource); }
void SoundManager::PlayMaleTeacherSelectionMusic() { Restart(MaleTeacherAudioSource); }
void SoundManager::PlayTaskandDayCompleteMusic() { Restart(TaskandDayCompleteAudiosource); }
void SoundManager::PlayWrongAnswerMusic() { Restart(WrongAnswerAudioSource); }
void SoundManager::PlayRightAnswerMusic() { Restart(RightAnswerAudioSource); }
void SoundManager::PlayCoinSound() { Restart(CoinAudioSource); }
void SoundManager::PlayStarSound() { Restart(StarAudioSource); }

// Checks the source itself rather than using Restart, since the volume has to be set on it as
// well. The intensity is passed on without a clamp.
void SoundManager::PlayGameMusic(float intensity) {
    if (!GameMusicAudioSource) return;
    GameMusicAudioSource->Play();
    GameMusicAudioSource->SetVolume(intensity);
}

void SoundManager::StopMusic() {
    if (GameMusicAudioSource) GameMusicAudioSource->Stop();
}

void SoundManager::Reflect(platform::FieldVisitor& v) {
    // Gives a view of the clip's name, or an empty one for an unset clip. The parameter is a
    // reference to the member, which keeps the clip alive during the visit.
    auto clipName = [](const Clip& c) { return c ? std::string_view(c->name) : std::string_view(); };
    v.VisitReadOnly("ButtonSoundAudioClip", clipName(ButtonSoundAudioClip));
    v.VisitReadOnly("GameMusicAudioClip", clipName(GameMusicAudioClip));
    v.VisitReadOnly("CheatingSoundAudioClip", clipName(CheatingSoundAudioClip));
    v.VisitReadOnly("StartCheatingAudioClip", clipName(StartCheatingAudioClip));
    v.VisitReadOnly("FemaleTeacherAudioClip", clipName(FemaleTeacherAudioClip));
    v.VisitReadOnly("MaleTeacherAudioClip", clipName(MaleTeacherAudioClip));
    v.VisitReadOnly("TaskandDayCompleteAudioClip", clipName(TaskandDayCompleteAudioClip));
    v.VisitReadOnly("WrongAnswerAudioClip", clipName(WrongAnswerAudioClip));
    v.VisitReadOnly("RightAnswerAudioClip", clipName(RightAnswerAudioClip));
    v.VisitReadOnly("CoinAudioClip", clipName(CoinAudioClip));
    v.VisitReadOnly("StarAudioClip", clipName(StarAudioClip));
    Field(v, "ButtonAudioSource", ButtonAudioSource);
    Field(v, "GameMusicAudioSource", GameMusicAudioSource);
    Field(v, "CheatingSoundAudioSource", CheatingSoundAudioSource);
    Field(v, "StartCheatingSoundAudioSource", StartCheatingSoundAudioSource);
    Field(v, "FemaleTeacherAudioSource", FemaleTeacherAudioSource);
    Field(v, "MaleTeacherAudioSource", MaleTeacherAudioSource);
    Field(v, "TaskandDayCompleteAudiosource", TaskandDayCompleteAudiosource);
    Field(v, "WrongAnswerAudioSource", WrongAnswerAudioSource);
    Field(v, "RightAnswerAudioSource", RightAnswerAudioSource);
    Field(v, "CoinAudioSource", CoinAudioSource);
    Field(v, "StarAudioSource", StarAudioSource);
}

}  // namespace schoolday
