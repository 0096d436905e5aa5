// Small helpers that author screen widgets in the 1280x720 reference frame
// (origin bottom-left; a position is the widget's centre).
#pragma once

#include <string>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/Texture.h"

namespace schoolday::scene {

inline constexpr glm::vec2 kScreenCentre{640.0f, 360.0f};
inline constexpr glm::vec2 kFullScreen{1280.0f, 720.0f};

// A screen root: a full-screen canvas drawn at `sortingOrder`.
platform::GameObject& MakeScreen(platform::World& world, const std::string& name, int sortingOrder, bool active);
platform::GameObject& MakePanel(platform::World& world, platform::GameObject& parent, const std::string& name,
                                glm::vec2 centre, glm::vec2 size, glm::vec4 color, bool blocksPointer = true);
platform::Text& MakeLabel(platform::World& world, platform::GameObject& parent, const std::string& name,
                          glm::vec2 centre, glm::vec2 size, const std::string& text, float fontSize = 36.0f);
// A button with its caption as a child label named "Label".
platform::Button& MakeButton(platform::World& world, platform::GameObject& parent, const std::string& name,
                             glm::vec2 centre, glm::vec2 size, const std::string& caption);

// A ring drawn by our code, for marks such as the cross-hair.
std::shared_ptr<const platform::Sprite> RingSprite();

}  // namespace schoolday::scene
