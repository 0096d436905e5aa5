// FigureRig: how a person in the game is put together, shared by whoever
// builds figures and whoever draws them. A figure is an object with an
// Animator; beneath it hang joint objects with these names, each placed at
// its pivot (a shoulder, a hip, the neck) with its parts below it. A
// renderer turns each joint by the animation state; the objects themselves
// never move.
//
//     Figure (Animator, collider, feet at its origin, facing +z)
//       Shadow               on the ground
//       Hips                 at the hip height
//         LegL / LegR        thigh, then KneeL / KneeR with the shin and shoe
//         Torso              the body, ArmL / ArmR (then ElbowL / ElbowR)
//           Head             the face; Smile, Frown, Mouth (neutral) and Gasp
//                            (surprised) are its mouths, one shown at a time
//
// The right side of a figure is +x in its own frame.
#pragma once

#include <string_view>

namespace platform::rig {

inline constexpr std::string_view kHips = "Hips";
inline constexpr std::string_view kTorso = "Torso";
inline constexpr std::string_view kHead = "Head";
inline constexpr std::string_view kArmL = "ArmL";
inline constexpr std::string_view kArmR = "ArmR";
inline constexpr std::string_view kElbowL = "ElbowL";
inline constexpr std::string_view kElbowR = "ElbowR";
inline constexpr std::string_view kLegL = "LegL";
inline constexpr std::string_view kLegR = "LegR";
inline constexpr std::string_view kKneeL = "KneeL";
inline constexpr std::string_view kKneeR = "KneeR";
inline constexpr std::string_view kSmile = "Smile";
inline constexpr std::string_view kFrown = "Frown";
inline constexpr std::string_view kFlatMouth = "Mouth";
inline constexpr std::string_view kGasp = "Gasp";
// Under the figure itself: stays flat on the ground whatever the pose.
inline constexpr std::string_view kShadow = "Shadow";

// Lengths of a figure `height` metres tall, in metres.
struct Proportions {
    float height;
    float hip;        // hip joint above the feet
    float shoulder;   // shoulder joint above the hips
    float neck;       // neck above the hips
    float headSize;   // across the head
    float upperArm, foreArm;
    float thigh, shin;
};

constexpr Proportions ProportionsOf(float height) {
    const float hip = height * 0.47f;
    return {height, hip, height * 0.30f, height * 0.35f, height * 0.17f,
            height * 0.17f, height * 0.16f, hip * 0.5f, hip * 0.5f};
}

// A seated figure's hips sit this far below their standing height, the
// thighs level; chairs are built to meet them.
inline constexpr float kSeatDrop = 0.22f;

}  // namespace platform::rig
