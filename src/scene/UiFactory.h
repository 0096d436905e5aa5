// Small helpers that author screen widgets in the 1280x720 reference frame
// (origin bottom-left; a position is the widget's centre).
//
// On a screen of another shape the frame's widgets keep to the edges they
// were authored at: a widget placed directly on a screen root (an object with
// a Canvas) in the outer quarter of the frame's width is anchored to that
// side, in the outer quarter of its height to the top or the bottom, and to
// the centre otherwise; what lies beneath it moves with it. AnchorTo says so
// outright where that guess is wrong.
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

// Keeps the object, and what lies beneath it, to a point of the screen:
// {0, 0} bottom-left, {1, 1} top-right, {0.5, 0.5} the centre.
void AnchorTo(platform::GameObject& object, glm::vec2 point);
inline constexpr glm::vec2 kTopLeft{0.0f, 1.0f};
inline constexpr glm::vec2 kTopRight{1.0f, 1.0f};
inline constexpr glm::vec2 kTop{0.5f, 1.0f};
inline constexpr glm::vec2 kBottom{0.5f, 0.0f};
inline constexpr glm::vec2 kCentre{0.5f, 0.5f};

// The aiming ring of the test: thick, white, with a dark rim on both edges so
// it reads on a light wall and a dark uniform alike.
std::shared_ptr<const platform::Sprite> AimRingSprite();

}  // namespace schoolday::scene
