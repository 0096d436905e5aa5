// Tick and cross marks drawn by our code, so that every right or wrong
// signal has a shape as well as a colour: a verdict text carries its mark,
// a chosen paper button shows it, a wrongly marked row is crossed.
#pragma once

#include <memory>
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "platform/core/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace schoolday::scene {

enum class Mark { Tick, Cross };

// White on clear, so an image's colour tints it.
std::shared_ptr<const platform::Sprite> MarkSprite(Mark mark);

// An image of the mark that never takes a click.
platform::Image& MakeMark(platform::World& world, platform::GameObject& parent, const std::string& name,
                          glm::vec2 centre, float size, Mark mark, glm::vec4 color);

// A one-line verdict in `color` with its mark just before the words (a
// child named "Mark"); it starts hidden. Over the room it lies on a light
// card (`onCard`): the object named `name` is then the card, its words a
// child named "Label".
platform::GameObject& MakeVerdictLabel(platform::World& world, platform::GameObject& parent, const std::string& name,
                                       glm::vec2 centre, const std::string& text, float fontSize, Mark mark,
                                       glm::vec4 color, bool onCard = false);

// Roughly how wide a line of `text` is drawn at `fontSize`, for placing a
// mark beside centred words.
float EstimatedTextWidth(const std::string& text, float fontSize);

}  // namespace schoolday::scene
