// FigurePose: how a figure is drawn in its animation state. The scene's
// figures are rigid parts, so a state shows as the whole figure sitting
// lower, half rising, leaning or bobbing. Only the drawn matrices change;
// the figure's transform stays as the game left it.
//
//     glm::mat4 drawn = figureWorld * PoseMatrix(PoseOf(animator));
//     // every part beneath the figure: drawn * its transform below the figure
#pragma once

#include <string_view>

#include <glm/mat4x4.hpp>

#include "platform/animation/Animator.h"

namespace schoolday::render {

struct FigurePose {
    // Metres up (negative: down), in the figure's own frame.
    float lift = 0.0f;
    // Degrees round the figure's forward axis (to its side) and its right
    // axis (a bow), pivoting at the feet.
    float sideLean = 0.0f;
    float bow = 0.0f;
};

// How far a seated figure sits below its standing height.
constexpr float kSeatDrop = 0.38f;

FigurePose PoseFor(std::string_view state, float stateTime, float stateLength);
// The current state's pose, cross-faded from the previous one.
FigurePose PoseOf(const platform::Animator& animator);
FigurePose Blend(const FigurePose& from, const FigurePose& to, float t);
glm::mat4 PoseMatrix(const FigurePose& pose);

}  // namespace schoolday::render
