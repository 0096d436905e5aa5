// FigurePose: how a figure is drawn in its animation state. The whole
// figure can sit lower, lean or bow, pivoting at its feet, and each joint of
// its rig (platform/animation/FigureRig.h) turns on its own: legs fold to
// sit, arms write, wave or swing, the head nods, the mouth smiles or frowns.
// Only the drawn matrices change; the figure's transforms stay as the game
// left them.
//
//     const FigurePose pose = PoseOf(animator);
//     glm::mat4 drawn = figureWorld * PoseMatrix(pose);
//     // a joint beneath it: parentDrawn * jointLocal * *JointMatrix(pose, jointName)
#pragma once

#include <optional>
#include <string_view>

#include <glm/mat4x4.hpp>

#include "platform/animation/Animator.h"
#include "platform/animation/FigureRig.h"

namespace schoolday::render {

// Angles in degrees. Limbs swing forward (towards the figure's facing) for
// positive values; elbows and knees bend the natural way for positive ones.
struct FigurePose {
    // Metres up (negative: down), in the figure's own frame.
    float lift = 0.0f;
    // Round the figure's forward axis (to its side) and its right axis (a
    // bow), pivoting at the feet.
    float sideLean = 0.0f;
    float bow = 0.0f;

    float torsoBow = 0.0f, torsoSide = 0.0f, torsoTurn = 0.0f;
    // Nod is down, turn is to the figure's right, tilt rolls the head.
    float headNod = 0.0f, headTurn = 0.0f, headTilt = 0.0f;
    float armLForward = 0.0f, armLOut = 6.0f, elbowL = 8.0f;
    float armRForward = 0.0f, armROut = 6.0f, elbowR = 8.0f;
    float legLForward = 0.0f, kneeL = 0.0f;
    float legRForward = 0.0f, kneeR = 0.0f;
    // 1 a smile, -1 a frown; near 0 a calm, level mouth.
    float mood = 0.5f;
    // 1 an open, surprised mouth, whatever the mood.
    float surprise = 0.0f;
};

// The face a pose shows: the one mouth of the head that is drawn.
enum class Face { Neutral, Happy, Sad, Surprised };
Face FaceOf(const FigurePose& pose);

// How far a seated figure sits below its standing height.
constexpr float kSeatDrop = platform::rig::kSeatDrop;

FigurePose PoseFor(std::string_view state, float stateTime, float stateLength);
// The current state's pose, cross-faded from the previous one.
FigurePose PoseOf(const platform::Animator& animator);
FigurePose Blend(const FigurePose& from, const FigurePose& to, float t);
// The same pose left for right: leans and turns the other way, the arms and
// the legs swapped.
FigurePose Mirrored(const FigurePose& pose);
glm::mat4 PoseMatrix(const FigurePose& pose);
// The turn of the joint called `joint` at its pivot; nothing for a name
// that is not a joint. A mouth the face does not show is scaled away.
std::optional<glm::mat4> JointMatrix(const FigurePose& pose, std::string_view joint);

}  // namespace schoolday::render
