// The automation interface answers as docs/automation.md promises and plays
// through the same input a player's mouse or finger gives.
#include <cmath>
#include <set>
#include <string>

#include "platform/camera/Camera.h"
#include "platform/physics/Physics.h"
#include "tasks/SmoothMouseLook.h"
#include "tests/game/GameTestSupport.h"

namespace schoolday::testing {
namespace {

using Automation = GameTest;

TEST_F(Automation, GetNamesEachReferenceByTheAddressThatLeadsBackToIt) {
    const nlohmann::json labels = Do("get GamePlayHandler")["components"]["GamePlayHandler"]["GamePlayStartBtn_Text"];
    // Without enough labels the loop and the comparison of sizes below would pass while proving
    // little.
    ASSERT_GE(labels.size(), 3u);
    std::set<std::string> distinct;
    for (const auto& label : labels) {
        distinct.insert(label.get<std::string>());
        EXPECT_EQ(Do("get " + label.get<std::string>())["path"], label);
    }
    // A set drops duplicates, so equal sizes mean that no two labels share an address.
    EXPECT_EQ(distinct.size(), labels.size()) << labels;
}

TEST_F(Automation, RefusesAnOverLongLineAndStillAnswersPatternsOfManyLevelWildcards) {
    const nlohmann::json tooLong = Try("find " + std::string(2000, 'x'));
    EXPECT_FALSE(tooLong["ok"]);
    EXPECT_NE(tooLong["error"].get<std::string>().find("too long"), std::string::npos) << tooLong;

    std::string pattern;
    for (int i = 0; i < 300; ++i) pattern += "**/";
    // 300 wildcards of 3 characters make 900, which with the command and the name gives a line of
    // 915 characters: still accepted, while the 2005 above are refused.
    EXPECT_EQ(Do("find " + pattern + "NoSuchName")["matches"], nlohmann::json::array());
    // 60 characters hold 20 wildcards, yet the match lies just one level deep, so a level wildcard
    // must also be able to match no level.
    EXPECT_EQ(Do("find " + pattern.substr(0, 60) + "PlayBtn")["matches"][0]["path"], "MainMenu/PlayBtn");
}

// The first day opens with the test: the view is the player's to turn.
class AutomationInClass : public GameTest {
protected:
    // Steps one frame at a time, up to 600, and returns the camera's look component as soon as it
    // is active. The static object exists because a reference must be returned even after the
    // recorded failure.
    SmoothMouseLook& StartTheTest() {
        Store().SetInt("CurrentLevel", 0);
        ReachMainMenu();
        StartDay();
        Do("click GamePlayScreen/TapToStartBtn");
        for (int frame = 0; frame < 600; ++frame) {
            if (SmoothMouseLook* look = ActiveLook()) return *look;
            Do("frames 1");
        }
        ADD_FAILURE() << "the view never came under the player's control";
        static SmoothMouseLook none;
        return none;
    }
    // Null when there is no main camera, when it has no such component, or when the component is
    // not active and enabled.
    SmoothMouseLook* ActiveLook() {
        platform::Camera* camera = platform::Camera::Main(Rt().Scene());
        auto* look = camera ? camera->GetGameObject().GetComponent<SmoothMouseLook>() : nullptr;
        return look && look->IsActiveAndEnabled() ? look : nullptr;
    }
};

// 300 px of a 1280 px screen is 300 / 1280 × 12 look units of 15° each.
TEST_F(AutomationInClass, APointerDragTurnsTheViewAsFarAsAPlayersDragDoes) {
    SmoothMouseLook& look = StartTheTest();
    const float before = look.rotationX;
    Do("pointer 500 360 down");
    // Ten moves of 30 px, from 530 to 800, add up to the 300 px drag; the expected turn is
    // 0.234375 × 12 × 15 = 42.1875 degrees.
    for (int x = 530; x <= 800; x += 30) Do("pointer " + std::to_string(x) + " 360 move");
    Do("pointer 800 360 up");
    // The averaged rotation trails the target, so it gets these frames to catch up before the two
    // are compared.
    Do("frames 60");
    EXPECT_NEAR(look.rotationX - before, 300.0f / 1280.0f * 12.0f * 15.0f, 0.01f);
    EXPECT_NEAR(look.rotAverageX, look.rotationX, 0.01f) << "the view has settled where the drag left it";
}

TEST_F(AutomationInClass, APointerThatMovesWithoutPressingLeavesTheViewAlone) {
    SmoothMouseLook& look = StartTheTest();
    const float before = look.rotationX;
    Do("pointer 100 100 move");
    Do("pointer 900 500 move");
    // Pressing and releasing at one point covers no distance, so the jump made before the press
    // must not count as a drag either.
    Do("pointer 900 500 down");
    Do("pointer 900 500 up");
    EXPECT_EQ(look.rotationX, before);
}

// Two boxes straight ahead of the main camera, the far one behind the near.
class AutomationTaps : public GameTest {
protected:
    AutomationTaps() {
        camera_ = platform::Camera::Main(Rt().Scene());
        if (!camera_) ADD_FAILURE() << "no main camera";
    }
    // The shift is rotated together with the distance, so it is measured along the camera's own
    // axes, and the box takes the camera's rotation to face it squarely.
    platform::GameObject& BoxAhead(const char* name, float distance, glm::vec3 size, glm::vec3 shift = glm::vec3(0.0f)) {
        const platform::Transform& eye = camera_->GetGameObject().GetTransform();
        auto& box = Rt().Scene().CreateObject(name);
        box.GetTransform().SetPosition(eye.Position() + eye.Rotation() * (glm::vec3(0, 0, distance) + shift));
        box.GetTransform().SetRotation(eye.Rotation());
        box.AddComponent<platform::BoxCollider>().size = size;
        return box;
    }
    // Names the first object hit by a ray through the given screen point, an independent check of
    // where a tap would land.
    std::string HitAt(const nlohmann::json& at) {
        platform::RaycastHit hit;
        const glm::vec2 point{at[0].get<float>(), at[1].get<float>()};
        if (!platform::Physics::Raycast(Rt().Scene(), camera_->ScreenPointToRay(point, Rt().Ui().ScreenSize()), hit))
            return "nothing";
        return hit.gameObject()->Name();
    }
    platform::Camera* camera_ = nullptr;
};

TEST_F(AutomationTaps, ATapOnAPartlyHiddenObjectPressesAPointWhereItShows) {
    BoxAhead("FrontPupil", 0.6f, {0.2f, 0.2f, 0.05f});
    // Seen from the camera, the front box reaches sideways to 0.1 / 0.575 ≈ 0.17 and the back box
    // to 0.27 / 1.175 ≈ 0.23, so a strip at its side shows while its centre, at 0.1, is covered.
    BoxAhead("BackPupil", 1.2f, {0.3f, 0.3f, 0.05f}, {0.12f, 0.0f, 0.0f});
    const nlohmann::json answer = Do("tap BackPupil");
    EXPECT_EQ(HitAt(answer["at"]), "BackPupil") << answer;
}

TEST_F(AutomationTaps, ATapOnAWhollyHiddenObjectFailsNamingWhatIsInFront) {
    BoxAhead("FrontPupil", 0.6f, {0.4f, 0.4f, 0.05f});
    // The back box now reaches only to 0.1 / 1.175 ≈ 0.09, well inside the front box's 0.2 / 0.575
    // ≈ 0.35, so no point of it can be pressed.
    BoxAhead("BackPupil", 1.2f, {0.2f, 0.2f, 0.05f});
    const nlohmann::json answer = Try("tap BackPupil");
    EXPECT_FALSE(answer["ok"]);
    EXPECT_EQ(answer["error"], "cannot tap 'BackPupil': hidden behind FrontPupil");
}

}  // namespace
}  // namespace schoolday::testing
