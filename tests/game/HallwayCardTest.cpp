// The hallway card never hides the student it is about above the waist: on
// every day, from each student's authored viewpoint, at every window shape.
#include <string>

#include "platform/Runtime.h"
#include "platform/camera/Camera.h"
#include "tasks/HallMonitorScreen.h"
#include "tests/game/GameTestSupport.h"

namespace schoolday::testing {

class HallwayCard : public GameTest {};

// Poses the hallway by hand instead of playing it: the hall camera takes the authored viewpoints
// in turn, and points on the student's upper body are projected to the window and tested against
// the card's rectangle.
TEST_F(HallwayCard, NeverCoversTheStudentAboveTheWaistFromAnyViewpoint) {
    const glm::vec2 windows[] = {{1280, 720}, {800, 600}, {2340, 1080}, {844, 390}};
    ReachMainMenu();
    StartDay();
    auto& ui = Rt().Ui();
    int checked = 0;
    for (int day = 0; day < 20; ++day) {
        Store().SetInt("CurrentLevel", day);
        Gameplay().SpawnLevel();
        Do("frames 1");
        LevelManager& level = *Level();
        if (!level.HallMonitor) continue;
        level.GamePlayCam->SetActive(false);
        level.Characters_Stand_HallMonitor->SetActive(true);
        level.HallCam->SetActive(true);
        auto& screen = Rt().Scene().Instantiate(*level.HallStudentsBadHabits, level.GetGameObject());
        Do("frames 1");
        const auto& card = *screen.GetComponent<HallMonitorScreen>()->HallMonitorCanvas->GetComponent<platform::Image>();
        auto& camera = *level.HallCam->GetComponent<platform::Camera>();
        // Students and their viewpoints are two lists paired by index, so the loop stops at the
        // shorter one.
        for (std::size_t i = 0; i < level.HallStudents.size() && i < level.singleStudentHabits.size(); ++i) {
            for (const auto& view : level.singleStudentHabits[i].StudentBadHabits) {
                level.HallCam->GetTransform().SetLocalPosition(view.CamMove);
                level.HallCam->GetTransform().SetLocalEulerAngles(view.CamRotate);
                const glm::vec3 feet = level.HallStudents[i]->GetTransform().Position();
                for (const glm::vec2 window : windows) {
                    // The size is set before the card's rectangle is read, and the projection
                    // below is given the same window, so both are in the same pixels.
                    ui.SetScreenSize(window);
                    const platform::Rect rect = ui.ScreenRectOf(card);
                    SCOPED_TRACE("day " + std::to_string(day) + ", student " + std::to_string(i) + ", " +
                                 std::to_string(int(window.x)) + "x" + std::to_string(int(window.y)));
                    // Waist to the top of the head, across the shoulders.
                    for (float up = 0.85f; up <= 1.56f; up += 0.1f)
                        for (float across : {-0.2f, 0.0f, 0.2f}) {
                            // Heights run from 0.85 in steps of 0.1 to 1.55, the 1.56 limit
                            // leaving room for float rounding: eight heights by three offsets make
                            // 24 points. The offsets follow the camera's right, so they spread
                            // across the student as seen from this view.
                            const glm::vec3 seen = camera.WorldToScreenPoint(
                                feet + glm::vec3(0, up, 0) + level.HallCam->GetTransform().Right() * across, window);
                            // A point level with or behind the camera has no place on the screen
                            // to compare.
                            if (seen.z <= 0) continue;
                            EXPECT_FALSE(rect.Contains({seen.x, seen.y}))
                                << "the card covers the student " << up << " m up";
                            ++checked;
                        }
                }
            }
        }
        ui.SetScreenSize({1280, 720});
        Rt().Scene().DestroyImmediate(screen);
    }
    // Without this, a run in which no day had a hallway, or no point lay in front of the camera,
    // would pass with nothing compared.
    EXPECT_GT(checked, 0);
}

}  // namespace schoolday::testing
