// Every pose the figures take, as the renderer draws them: for every
// animation state, faded in from standing or sitting and sampled every few
// frames, no arm or leg passes through a body, a head or the other limbs.
// Read straight from the draw list; no display needed.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <glm/matrix.hpp>

#include "platform/Runtime.h"
#include "platform/animation/Animator.h"
#include "platform/animation/FigureRig.h"
#include "render/FigurePose.h"
#include "render/SceneWalk.h"
#include "scene/Figures.h"

namespace schoolday::testing {
namespace {

using platform::GameObject;
namespace rig = platform::rig;

// A drawn part of one figure: its placement (times its size, so the unit
// primitive lies in it) and which limb it hangs from, if any.
struct DrawnPart {
    std::string name;
    std::string limb;
    glm::mat4 model;
};

std::vector<DrawnPart> PartsOf(const render::SceneDrawList& list, const GameObject& figure) {
    std::vector<DrawnPart> parts;
    for (const render::MeshDraw& m : list.meshes) {
        std::string limb;
        const GameObject* up = m.source;
        for (; up && up != &figure; up = up->Parent())
            for (std::string_view joint : {rig::kArmL, rig::kArmR, rig::kLegL, rig::kLegR})
                if (up->Name() == joint) limb = std::string(joint);
        if (up && m.source) parts.push_back({m.source->Name(), limb, m.model});
    }
    return parts;
}

// Points along a limb part's middle line, away from its rounded ends. An
// upper arm or a thigh meets the body at its top (+y, the shoulder or the
// hip), where touching it is how a body is made: only its lower part counts.
std::vector<glm::vec3> Axis(const DrawnPart& part) {
    const bool joinsTheBody = part.name == "UpperArm" || part.name == "Thigh";
    std::vector<glm::vec3> points;
    for (int i = 0; i <= 6; ++i) {
        const float y = -0.3f + 0.1f * static_cast<float>(i);
        if (joinsTheBody && y > 0.05f) break;
        points.push_back(glm::vec3(part.model * glm::vec4(0.0f, y, 0.0f, 1.0f)));
    }
    return points;
}

// Whether `point` lies deep inside the part: within the inner nine tenths
// of the ellipsoid its box holds. Touching, or a sleeve brushing the side,
// is not passing through.
bool DeepInside(const DrawnPart& part, glm::vec3 point) {
    const glm::vec3 local = glm::vec3(glm::inverse(part.model) * glm::vec4(point, 1.0f));
    return glm::length(local * 2.0f) < 0.9f;
}

bool IsLimb(const DrawnPart& p) {
    return p.name == "UpperArm" || p.name == "Forearm" || p.name == "Hand" || p.name == "Thigh" || p.name == "Shin";
}
bool IsArm(const DrawnPart& p) { return p.limb == rig::kArmL || p.limb == rig::kArmR; }

// What a limb must keep out of: the chest, the head, and any other limb;
// the legs meet the hips, so only the arms keep out of the pelvis.
bool MustAvoid(const DrawnPart& limb, const DrawnPart& other) {
    if (other.name == "Chest" || other.name == "Skull") return true;
    if (other.name == "Pelvis") return IsArm(limb);
    return IsLimb(other) && !other.limb.empty() && other.limb != limb.limb;
}

// The first clash in the figure as drawn, or "" when there is none.
std::string Clash(const std::vector<DrawnPart>& parts) {
    for (const DrawnPart& limb : parts) {
        if (!IsLimb(limb) || limb.limb.empty()) continue;
        for (const DrawnPart& other : parts) {
            if (&other == &limb || !MustAvoid(limb, other)) continue;
            for (glm::vec3 point : Axis(limb))
                if (DeepInside(other, point)) return limb.limb + " " + limb.name + " passes through " +
                                                      (other.limb.empty() ? "" : other.limb + " ") + other.name;
        }
    }
    return "";
}

struct Sitter {
    const char* who;
    scene::FigureLook look;
    scene::Placement placement;
    // The states it may come from, each faded out into the state played.
    std::vector<const char*> from;
};

class FigurePoses : public ::testing::Test {
protected:
    FigurePoses() : runtime_(Quiet()) {}
    static platform::RuntimeOptions Quiet() {
        platform::RuntimeOptions options;
        options.echoLogToStderr = false;
        return options;
    }
    platform::Runtime runtime_;
};

TEST_F(FigurePoses, NoLimbPassesThroughABodyAHeadOrAnotherLimbInAnyStateItPlays) {
    const Sitter sitters[] = {
        {"a seated pupil", scene::StudentLook(0), scene::Placement::Seated, {"Idle Sit", "Cheating", "Asking Question"}},
        {"a tall seated pupil", scene::StudentLook(2), scene::Placement::Seated, {"Idle Sit", "Caught"}},
        {"a standing pupil", scene::StudentLook(3), scene::Placement::Standing, {"Idle Stand", "Walk", "Paper Throw"}},
        {"the female teacher", scene::TeacherLook(false), scene::Placement::Standing, {"Idle"}},
        {"the male teacher", scene::TeacherLook(true), scene::Placement::Standing, {"Idle"}},
    };
    GameObject& room = runtime_.Scene().CreateObject("Room");
    for (const Sitter& sitter : sitters)
        for (const char* from : sitter.from)
        for (const platform::AnimatorStateInfo& state : platform::Animator::StandardFigureStates()) {
            GameObject& figure = scene::MakeFigure(runtime_.Scene(), room, "Figure", {0, 0, 0}, 0.0f, sitter.look,
                                                   sitter.placement);
            auto& animator = *figure.GetComponent<platform::Animator>();
            animator.Play(from);
            runtime_.Tick(0.5);
            animator.Play(state.name);
            // Through the cross-fade and the whole state, twice over for a loop,
            // every sixth frame.
            const float span = state.loop ? 2.0f * state.length : state.length + 0.3f;
            for (float t = 0.0f; t <= span; t += 0.1f) {
                render::SceneDrawList list;
                render::CollectScene(runtime_.Scene(), list);
                const std::string clash = Clash(PartsOf(list, figure));
                EXPECT_EQ(clash, "") << sitter.who << " in \"" << state.name << "\" (from \"" << from << "\") at " << t
                                     << " s";
                if (!clash.empty()) break;
                runtime_.Tick(0.1);
            }
            runtime_.Scene().DestroyImmediate(figure);
        }
}

// The check itself: an arm folded into the chest is caught.
TEST_F(FigurePoses, AnArmFoldedIntoTheChestIsCaught) {
    GameObject& room = runtime_.Scene().CreateObject("Room");
    GameObject& figure = scene::MakeFigure(runtime_.Scene(), room, "Figure", {0, 0, 0}, 0.0f, scene::StudentLook(1));
    figure.FindChild("Hips/Torso/ArmR")->GetTransform().SetLocalPosition({0.0f, 0.4f, 0.0f});
    render::SceneDrawList list;
    render::CollectScene(runtime_.Scene(), list);
    EXPECT_NE(Clash(PartsOf(list, figure)), "");
}

}  // namespace
}  // namespace schoolday::testing
