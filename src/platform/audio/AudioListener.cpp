/*
 * Holds no state of its own: both calls read or write the device's pause flag.
 */
#include "platform/audio/AudioListener.h"

#include "platform/Runtime.h"

namespace platform {

void AudioListener::SetPaused(bool paused) { Runtime::Current().Audio().SetListenerPaused(paused); }

bool AudioListener::Paused() { return Runtime::Current().Audio().ListenerPaused(); }

}  // namespace platform
