// Icons drawn by our code at start-up, white on clear, to be tinted by the
// Image that shows them: a padlock for a locked class, and a speaker, with
// sound waves or struck through, for the sound switch; a star for a day's
// result and a coin for the coins that fly to the counter.
#pragma once

#include <memory>

#include "platform/ui/Texture.h"

namespace schoolday::scene {

std::shared_ptr<const platform::Sprite> LockSprite();
std::shared_ptr<const platform::Sprite> SpeakerSprite(bool soundOn);
std::shared_ptr<const platform::Sprite> StarSprite();
std::shared_ptr<const platform::Sprite> CoinSprite();

}  // namespace schoolday::scene
