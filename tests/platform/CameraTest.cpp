/*
 * Checks how the main camera is chosen and how a camera maps between screen pixels and world
 * space. Cameras are made in a fresh world for each test and asked directly, without ticking a
 * frame. The mapping tests lean on one another: fixed directions settle the axes and the field of
 * view, a round trip from pixel to ray and back settles that the two mappings are inverses, and
 * the last test holds the matrices to the same pixels.
 */
#include "platform/camera/Camera.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include <glm/gtc/epsilon.hpp>

#include "platform/Runtime.h"
#include "platform/core/Math.h"

namespace platform {
namespace {

std::string Show(const glm::vec3& v) {
    return "(" + std::to_string(v.x) + ", " + std::to_string(v.y) + ", " + std::to_string(v.z) + ")";
}

::testing::AssertionResult Near(const glm::vec3& actual, const glm::vec3& expected, float tolerance) {
    // Each component must be within the tolerance on its own; this is not a limit on the distance
    // between the points.
    if (glm::all(glm::epsilonEqual(actual, expected, tolerance))) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << Show(actual) << " is not " << Show(expected);
}

RuntimeOptions Quiet() {
    RuntimeOptions options;
    options.echoLogToStderr = false;
    return options;
}

class CameraTest : public ::testing::Test {
protected:
    Camera& CameraAt(glm::vec3 position, glm::vec3 euler, float fieldOfView = 60.0f) {
        GameObject& object = world.CreateObject("Camera");
        object.GetTransform().SetPosition(position);
        object.GetTransform().SetEulerAngles(euler);
        Camera& camera = object.AddComponent<Camera>();
        camera.fieldOfView = fieldOfView;
        return camera;
    }
    Camera& CameraOn(GameObject& object, int depth) {
        Camera& camera = object.AddComponent<Camera>();
        camera.depth = depth;
        return camera;
    }

    Runtime runtime{Quiet()};
    World& world = runtime.Scene();
};

TEST_F(CameraTest, MainIsTheHighestDepthAmongEnabledCamerasOnActiveObjects) {
    EXPECT_EQ(Camera::Main(world), nullptr);
    Camera& low = CameraOn(world.CreateObject("Low"), 0);
    Camera& middle = CameraOn(world.CreateObject("Middle"), 2);
    GameObject& hidden = world.CreateObject("Hidden");
    Camera& hiddenTop = CameraOn(world.CreateObject("Top", &hidden), 9);
    hidden.SetActive(false);
    Camera& switchedOff = CameraOn(world.CreateObject("Off"), 7);
    switchedOff.SetEnabled(false);
    // Depth 9 is out because its parent is inactive, though its own object was never switched off,
    // and depth 7 because the component is disabled. That leaves 2 against 0.
    EXPECT_EQ(Camera::Main(world), &middle);

    hidden.SetActive(true);
    EXPECT_EQ(Camera::Main(world), &hiddenTop);
    switchedOff.SetEnabled(true);
    hidden.SetActive(false);
    EXPECT_EQ(Camera::Main(world), &switchedOff);
    world.DestroyImmediate(switchedOff.GetGameObject());
    world.DestroyImmediate(middle.GetGameObject());
    // The camera with depth 9 still exists, but under the inactive parent, so the lowest depth
    // wins.
    EXPECT_EQ(Camera::Main(world), &low);
}

TEST_F(CameraTest, MainBreaksDepthTiesTowardTheLaterOneInSceneOrder) {
    GameObject& first = world.CreateObject("First");
    GameObject& second = world.CreateObject("Second");
    Camera& onSecond = CameraOn(second, 1);
    // Made last, but it sits under the first root, so it comes earlier.
    CameraOn(world.CreateObject("Child", &first), 1);
    // Scene order walks the tree and not the order of creation: First, its child, then Second.
    EXPECT_EQ(Camera::Main(world), &onSecond);

    Camera& beneathSecond = CameraOn(world.CreateObject("Child", &second), 1);
    // A child comes after its parent in that order, so it wins the tie against the camera on the
    // parent.
    EXPECT_EQ(Camera::Main(world), &beneathSecond);
}

TEST_F(CameraTest, ARayThroughTheScreenCentreRunsAlongForwardFromTheCamera) {
    const Camera& camera = CameraAt({1.0f, 2.0f, 3.0f}, {30.0f, 45.0f, 10.0f});
    // Half of 1280 by 720. The tilt, turn and roll of this camera must not move the centre ray off
    // its forward axis.
    const Ray ray = camera.ScreenPointToRay({640.0f, 360.0f}, {1280.0f, 720.0f});
    const Transform& t = camera.GetGameObject().GetTransform();
    EXPECT_TRUE(Near(ray.origin, t.Position(), 1e-5f));
    EXPECT_TRUE(Near(ray.direction, t.Forward(), 1e-5f));
}

TEST_F(CameraTest, TheTopEdgeLiesHalfTheFieldOfViewAboveForwardAndWorldRightShowsOnTheRight) {
    const Camera& camera = CameraAt({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, 40.0f);
    // Screen y grows upward, so 600 is the top edge. The field of view is vertical: half of 40
    // degrees gives a direction of about (0, 0.342, 0.940).
    const Ray top = camera.ScreenPointToRay({400.0f, 600.0f}, {800.0f, 600.0f});
    EXPECT_TRUE(Near(top.direction, {0.0f, std::sin(glm::radians(20.0f)), std::cos(glm::radians(20.0f))}, 1e-5f));

    const glm::vec3 rightUp = camera.WorldToScreenPoint({1.0f, 1.0f, 5.0f}, {800.0f, 600.0f});
    EXPECT_GT(rightUp.x, 400.0f);
    EXPECT_GT(rightUp.y, 300.0f);
    EXPECT_FLOAT_EQ(rightUp.z, 5.0f);
    // A point behind the camera is still reported, with a negative depth to tell it apart.
    EXPECT_FLOAT_EQ(camera.WorldToScreenPoint({0.0f, 0.0f, -2.0f}, {800.0f, 600.0f}).z, -2.0f);
}

// The cases cover the centre, corners, a portrait and a square screen, wide and narrow views, and
// a camera looking almost straight down.
TEST_F(CameraTest, APointOnAScreenRayProjectsBackOntoItsPixel) {
    const struct {
        glm::vec3 position;
        glm::vec3 euler;
        float fieldOfView;
        glm::vec2 screen;
        glm::vec2 pixel;
        float distance;
    } cases[] = {
        {{0, 0, 0}, {0, 0, 0}, 60.0f, {1280, 720}, {640, 360}, 5.0f},
        {{0, 0, 0}, {0, 0, 0}, 60.0f, {1280, 720}, {0, 0}, 12.0f},
        {{4.36f, -5.15f, -14.65f}, {20, 90, 0}, 60.0f, {1920, 1080}, {1700, 200}, 3.5f},
        {{-3, 8, 2}, {-35, 200, 15}, 90.0f, {720, 1280}, {100, 1200}, 40.0f},
        {{1, 1, 1}, {10, -60, 0}, 25.0f, {1024, 768}, {1024, 768}, 0.5f},
        {{0, 50, 0}, {89, 0, 0}, 75.0f, {800, 800}, {10, 790}, 499.0f},
    };
    for (const auto& c : cases) {
        const Camera& camera = CameraAt(c.position, c.euler, c.fieldOfView);
        const Ray ray = camera.ScreenPointToRay(c.pixel, c.screen);
        const glm::vec3 back = camera.WorldToScreenPoint(ray.PointAt(c.distance), c.screen);
        EXPECT_NEAR(back.x, c.pixel.x, 0.05f) << "case at pixel " << c.pixel.x << ", " << c.pixel.y;
        EXPECT_NEAR(back.y, c.pixel.y, 0.05f) << "case at pixel " << c.pixel.x << ", " << c.pixel.y;
        // The returned z is depth along forward, not distance along the ray, and the two differ
        // away from the centre. In the second case the corner ray leans so far that a distance of
        // 12 is a depth of about 7.77.
        const float alongForward = c.distance * glm::dot(ray.direction, camera.GetGameObject().GetTransform().Forward());
        // The allowance grows with the distance, from 0.0005 at 0.5 units to about 0.5 at 499.
        EXPECT_NEAR(back.z, alongForward, 1e-3f * c.distance);
    }
}

TEST_F(CameraTest, ViewAndProjectionMatricesPutAPointOnTheSamePixelAsWorldToScreenPoint) {
    const Camera& camera = CameraAt({2.0f, -1.0f, 7.0f}, {-15.0f, 130.0f, 5.0f}, 50.0f);
    const glm::vec2 screen{1600.0f, 900.0f};
    const glm::mat4 viewProjection = camera.ProjectionMatrix(screen.x / screen.y) * camera.ViewMatrix();
    for (const glm::vec2 pixel : {glm::vec2(800, 450), glm::vec2(30, 870), glm::vec2(1500, 20)}) {
        const glm::vec3 world = camera.ScreenPointToRay(pixel, screen).PointAt(9.0f);
        const glm::vec4 clip = viewProjection * glm::vec4(world, 1.0f);
        // A positive w means the point is in front of the camera; the division below needs it to
        // be nonzero.
        ASSERT_GT(clip.w, 0.0f);
        // Dividing by w gives -1 to 1 across the screen; adding 1 and halving gives 0 to 1, which
        // the screen size turns into pixels. An x of 0 lands on pixel 800 of 1600.
        const glm::vec2 fromMatrices = (glm::vec2(clip) / clip.w + 1.0f) * 0.5f * screen;
        const glm::vec3 direct = camera.WorldToScreenPoint(world, screen);
        EXPECT_NEAR(fromMatrices.x, direct.x, 0.05f);
        EXPECT_NEAR(fromMatrices.y, direct.y, 0.05f);
        // The clip w is the same depth along forward that the direct projection returns as z.
        EXPECT_NEAR(clip.w, direct.z, 1e-3f);
    }
    // The clip planes bound the depth range.
    const Transform& t = camera.GetGameObject().GetTransform();
    const glm::vec4 nearClip = viewProjection * glm::vec4(t.Position() + t.Forward() * camera.nearClipPlane, 1.0f);
    const glm::vec4 farClip = viewProjection * glm::vec4(t.Position() + t.Forward() * camera.farClipPlane, 1.0f);
    // Depth after the division runs from -1 at the near plane to 1 at the far one, the range
    // OpenGL uses by default.
    EXPECT_NEAR(nearClip.z / nearClip.w, -1.0f, 1e-3f);
    EXPECT_NEAR(farClip.z / farClip.w, 1.0f, 1e-3f);
}

}  // namespace
}  // namespace platform
