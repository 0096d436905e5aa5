/*
 * Swaps which of the two sound buttons shows and pauses or resumes the audio listener to match,
 * with a click sound at each switch.
 */
#include "presentation/Settings.h"

#include "platform/audio/AudioListener.h"
#include "presentation/SoundManager.h"

namespace schoolday {

namespace {
// Stays silent when there is no manager or it has no button source.
void StartClick() {
    if (SoundManager::soundManager && SoundManager::soundManager->ButtonAudioSource)
        SoundManager::soundManager->ButtonAudioSource->Play();
}
// An unset reference is skipped, so either button may be left out.
void Show(const platform::Ref<platform::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}
}  // namespace

void Settings::SoundON() {
    StartClick();
    Show(SoundONButton, false);
    platform::AudioListener::SetPaused(true);
    Show(SoundOFFButton, true);
}

void Settings::SoundOFF() {
    StartClick();
    Show(SoundONButton, true);
    platform::AudioListener::SetPaused(false);
    Show(SoundOFFButton, false);
}

void Settings::Reflect(platform::FieldVisitor& v) {
    Field(v, "SoundONButton", SoundONButton);
    Field(v, "SoundOFFButton", SoundOFFButton);
}

}  // namespace schoolday
