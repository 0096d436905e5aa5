// The rules and timings of the tasks that a whole-day test would only
// glance at.
#include "tasks/HallMonitorScreen.h"
#include "tasks/QuestionAnswerController.h"
#include "tasks/SmoothMouseLook.h"
#include "tasks/Student.h"
#include "tests/game/GameTestSupport.h"

namespace schoolday::testing {

TEST(SmoothMouseLookClamp, WrapsByTurnsThenClampsToTheLimits) {
    struct Case {
        float angle, min, max, expected;
    };
    const Case cases[] = {
        {370, -360, 360, 10}, {-70, -60, 60, -60}, {-400, -360, 360, -40},
        {720, -360, 360, 0},  {45, -60, 60, 45},   {100, -60, 60, 60},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(SmoothMouseLook::ClampAngle(c.angle, c.min, c.max), c.expected) << c.angle;
}

TEST(HallPunishment, MovesTheFieldOfViewHalfwayEachTime) {
    float fov = 60.0f;
    fov = HallMonitorScreen::HalfwayFieldOfView(fov, 80.0f);
    EXPECT_FLOAT_EQ(fov, 70.0f);  // during the punishment
    fov = HallMonitorScreen::HalfwayFieldOfView(fov, 60.0f);
    EXPECT_FLOAT_EQ(fov, 65.0f);
    EXPECT_FLOAT_EQ(HallMonitorScreen::HalfwayFieldOfView(65.0f, 60.0f), 62.5f);  // a later let-go
    EXPECT_FLOAT_EQ(HallMonitorScreen::HalfwayFieldOfView(60.0f, 60.0f), 60.0f);
    fov = HallMonitorScreen::HalfwayFieldOfView(HallMonitorScreen::HalfwayFieldOfView(fov, 80.0f), 60.0f);
    EXPECT_FLOAT_EQ(fov, 66.25f);  // two punishments in a row
}

class RaisedHands : public GameTest {};

TEST_F(RaisedHands, AlwaysIncludeTheStudentWithTheRightAnswer) {
    for (int students = 1; students <= 6; ++students) {
        auto& room = Rt().Scene().CreateObject("Room" + std::to_string(students));
        auto& controller = room.AddComponent<QuestionAnswerController>();
        std::vector<Student*> records;
        for (int s = 0; s < students; ++s) {
            auto& pupil = Rt().Scene().CreateObject("Pupil", &room);
            auto& arrow = Rt().Scene().CreateObject("Arrow", &pupil);
            arrow.SetActive(false);
            auto& record = pupil.AddComponent<Student>();
            record.Arrow = arrow;
            controller.Arrows.push_back(arrow);
            records.push_back(&record);
        }
        for (int draw = 0; draw < 40; ++draw) {
            controller.HideArrowsandTags();
            controller.WaitForAnswer();
            controller.ShowArrowsandTags();
            int right = 0, raised = 0;
            for (Student* record : records) {
                raised += record->Arrow->ActiveSelf() ? 1 : 0;
                if (record->RightAnswer) {
                    ++right;
                    EXPECT_TRUE(record->Arrow->ActiveSelf());
                    EXPECT_TRUE(record->GetGameObject().CompareTag("QuestionAnswer"));
                }
            }
            EXPECT_EQ(right, 1);
            EXPECT_GE(raised, 1);
            EXPECT_LE(raised, students);
        }
        controller.HideArrowsandTags();
        for (Student* record : records) {
            EXPECT_FALSE(record->Arrow->ActiveSelf());
            EXPECT_TRUE(record->GetGameObject().CompareTag("WaitForQuestion"));
        }
    }
}

}  // namespace schoolday::testing
