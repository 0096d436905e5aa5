// UiShapes: the flat pieces a UI widget is drawn from, in screen pixels.
// A plain Image is a rounded rectangle: nine pieces over the round-corner
// picture (corners from its quarters, edges and middle from its centre), so
// corners keep their radius at any size. A fill amount below one cuts every
// piece at the same x, leaving the left part.
//
//     for (const TexturedRect& r : RoundedRect(min, max, 12, image.FillAmount())) batch.Add(r, ...);
#pragma once

#include <vector>

#include <glm/vec2.hpp>

namespace schoolday::render {

struct TexturedRect {
    glm::vec2 min, max;
    glm::vec2 uvMin, uvMax;
};

// The part of `rect` left of x, its texture coordinates cut to match;
// false when nothing is left.
bool ClipRight(TexturedRect& rect, float x);
// `fill` is 0..1 of the width from the left.
std::vector<TexturedRect> RoundedRect(glm::vec2 min, glm::vec2 max, float radius, float fill);
std::vector<TexturedRect> FilledRect(glm::vec2 min, glm::vec2 max, glm::vec2 uvMin, glm::vec2 uvMax, float fill);

}  // namespace schoolday::render
