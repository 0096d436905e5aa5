// Icons drawn by our code at start-up, white on clear, to be tinted by the
// Image that shows them: a padlock for a locked class, and a speaker, with
// sound waves or struck through, for the sound switch.
#pragma once

#include <memory>

#include "platform/ui/Texture.h"

namespace schoolday::scene {

std::shared_ptr<const platform::Sprite> LockSprite();
std::shared_ptr<const platform::Sprite> SpeakerSprite(bool soundOn);

}  // namespace schoolday::scene
