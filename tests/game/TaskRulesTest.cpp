// The rules and timings of the tasks that a whole-day test would only
// glance at.
#include <cmath>

#include "tasks/FindCheaterController.h"
#include "tasks/HallMonitorScreen.h"
#include "tasks/PaperCheckScreen.h"
#include "tasks/QuestionAnswerController.h"
#include "tasks/SmoothMouseLook.h"
#include "tasks/Student.h"
#include "tests/game/GameTestSupport.h"

namespace schoolday::testing {

// Full turns come off before the limits apply: 370 loses one turn and gives 10, and -400 gains one
// and gives -40. 720 must give 0, although 360 would also lie within the limits. -70 is less than
// a turn, so it is only clamped, to -60.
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

// Each call returns the midpoint of the current and the target angle: (60 + 80) / 2 = 70, then (70
// + 60) / 2 = 65. Letting go therefore does not restore 60, and the view stays a little wider
// after each punishment.
TEST(HallPunishment, MovesTheFieldOfViewHalfwayEachTime) {
    float fov = 60.0f;
    fov = HallMonitorScreen::HalfwayFieldOfView(fov, 80.0f);
    EXPECT_FLOAT_EQ(fov, 70.0f);  // during the punishment
    fov = HallMonitorScreen::HalfwayFieldOfView(fov, 60.0f);
    EXPECT_FLOAT_EQ(fov, 65.0f);
    // This result is checked but not stored, so fov is still 65 for the double call below: (65 +
    // 80) / 2 = 72.5, then (72.5 + 60) / 2 = 66.25.
    EXPECT_FLOAT_EQ(HallMonitorScreen::HalfwayFieldOfView(65.0f, 60.0f), 62.5f);  // a later let-go
    EXPECT_FLOAT_EQ(HallMonitorScreen::HalfwayFieldOfView(60.0f, 60.0f), 60.0f);
    fov = HallMonitorScreen::HalfwayFieldOfView(HallMonitorScreen::HalfwayFieldOfView(fov, 80.0f), 60.0f);
    EXPECT_FLOAT_EQ(fov, 66.25f);  // two punishments in a row
}

class DragLook : public GameTest {};

// A finger's drag stops where it lifts; a mouse's glides on to its end.
TEST_F(DragLook, StopsTheViewWhereAFingerLiftsAndLetsAMouseGlideOn) {
    for (const bool touch : {true, false}) {
        auto& view = Rt().Scene().CreateObject(touch ? "FingerLook" : "MouseLook");
        auto& look = view.AddComponent<SmoothMouseLook>();
        Do("frames 1");
        Do(std::string("pointer 200 100 down") + (touch ? " touch" : ""));
        for (int x = 240; x <= 400; x += 40) Do("pointer " + std::to_string(x) + " 100 move");
        Do("pointer 420 100 up");
        // rotationX is the full turn the drag asked for, and rotAverageX the smoothed one that
        // trails it. The gap between them at release is what tells the two pointers apart.
        const float turned = look.rotationX;
        ASSERT_GT(turned, 10.0f);
        const float onRelease = look.rotAverageX;
        Do("frames 5");
        if (touch) {
            EXPECT_FLOAT_EQ(onRelease, turned);
            EXPECT_FLOAT_EQ(look.rotAverageX, turned);
        } else {
            EXPECT_LT(onRelease, turned - 1.0f);
            EXPECT_GT(look.rotAverageX, onRelease);
        }
        // After 35 frames both kinds must rest exactly on the turn noted at release, so the
        // mouse's glide may neither fall short nor run past it.
        Do("frames 30");
        EXPECT_FLOAT_EQ(look.rotAverageX, turned);
        // Switched off so that the finger's view does not take part in the mouse's pass.
        view.SetActive(false);
    }
}

class RaisedHands : public GameTest {};

// The draw is random, so each class size from one to six is drawn forty times. With a single
// student the bounds leave one outcome: that student is right and has the arrow up.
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
            // The record and the controller share the same arrow object, and both lists are filled
            // in the same order, so index s means the same student in each.
            record.Arrow = arrow;
            controller.Arrows.push_back(arrow);
            records.push_back(&record);
        }
        for (int draw = 0; draw < 40; ++draw) {
            // Hiding first clears the arrows of the draw before, so that raised counts this draw
            // alone.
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
            // Exactly one also catches a RightAnswer mark left standing from an earlier draw, not
            // just a missing one.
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

namespace schoolday::testing {

// Days of data/days.json by index, as the level templates are built from them.
class TaskScreens : public GameTest {
protected:
    // From the main menu into day `day`, tapped to start.
    void PlayDay(int day) {
        // The day is stored before the main menu is reached, so that it is already in place when
        // StartDay runs.
        Store().SetInt("CurrentLevel", day);
        ReachMainMenu();
        StartDay();
        Do("click GamePlayScreen/TapToStartBtn");
    }
    // Looks at the state once a frame, at 60 frames a second, so 3 seconds means 180 looks. The
    // key tells the kinds of screen apart: "rows" for a paper, "rightDecision" for the hall. A
    // timeout records a failure and returns null without ending the calling test.
    nlohmann::json WaitForScreen(const char* key, double seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            nlohmann::json task = Do("state")["task"];
            if (task.is_object() && task["screen"].is_string() && task.contains(key)) return task;
            Do("frames 1");
        }
        ADD_FAILURE() << "no task screen with " << key;
        return {};
    }
    // Frames until the object at `path` is gone.
    int FramesUntilGone(const std::string& path, int limit) {
        // Looked up once and then tested through the Ref, which turns false when the object is
        // removed. A limit that runs out gives -1, which is far from any expected frame count.
        platform::Ref<platform::GameObject> object = Rt().Scene().Find(path);
        EXPECT_TRUE(object) << path;
        for (int frame = 1; frame <= limit; ++frame) {
            Do("frames 1");
            if (!object) return frame;
        }
        return -1;
    }
};

TEST_F(TaskScreens, ASecondPressOnAMarkedRowCountsNothing) {
    PlayDay(1);  // drawings first
    const nlohmann::json task = WaitForScreen("rows", 3);
    auto* sheet = Find(task["screen"].get<std::string>()).GetComponent<PaperCheckScreen>();
    ASSERT_NE(sheet, nullptr);
    // Read before the presses, because the expected mark and pay both depend on it.
    const bool right = sheet->paperCheckQuestions[0].RightAnswer;
    // Both presses land before the row's buttons are switched off.
    sheet->YesBtnCalled(0);
    sheet->YesBtnCalled(0);
    sheet->NoBtnCalled(0);
    Do("frames 2");
    // Three presses count as one question, and the first press decides. Yes on a right answer
    // gives a mark of 1 and a salary of 1; yes on a wrong one gives 0 and -1.
    EXPECT_EQ(sheet->TotalQuestion, 1);
    EXPECT_EQ(sheet->PaperMarkingNumer, right ? 1 : 0);
    EXPECT_EQ(SpawnedLevel().Salary(), right ? 1 : -1);
}

TEST_F(TaskScreens, ASecondHallDecisionStartsNoSecondReaction) {
    PlayDay(2);  // the hallway first
    const nlohmann::json task = WaitForScreen("rightDecision", 6);
    auto* screen = Find(task["screen"].get<std::string>()).GetComponent<HallMonitorScreen>();
    ASSERT_NE(screen, nullptr);
    screen->LetGoBtnCalled();
    screen->PunishBtnCalled();
    Do("frames 2");
    EXPECT_FALSE(screen->Punish);
    // The first call was to let go, so pay rises by 1 if RightDecision is true and falls by 1 if
    // not. The punishment that followed must not change it.
    EXPECT_EQ(SpawnedLevel().Salary(), screen->RightDecision ? 1 : -1);
    // Long enough for the one reaction to finish. An index of 2 would mean that the second
    // decision had moved the hall on as well.
    Do("wait 4");
    EXPECT_EQ(SpawnedLevel().HallIndex(), 1);
}

TEST_F(TaskScreens, APaperScreenGoesTwoPointTwoSecondsAfterHandingBack) {
    PlayDay(1);
    const nlohmann::json task = WaitForScreen("rows", 3);
    const std::string screen = task["screen"];
    Do("click " + task["rows"][0]["yes"]["path"].get<std::string>());
    // One frame to judge, 6.1 s of verdict, return, reaction, run and the
    // next student's walk, then 2.2 s until the screen is removed.
    const int frames = FramesUntilGone(screen, 600);
    // 8.3 s at 60 frames a second is 498 frames, with 3 to spare either way.
    EXPECT_NEAR(frames, (6.1 + 2.2) * 60, 3);
}

TEST_F(TaskScreens, AHallScreenGoesFourPointSixSecondsAfterHandingBack) {
    PlayDay(2);
    const nlohmann::json task = WaitForScreen("rightDecision", 6);
    const std::string screen = task["screen"];
    Do("click " + task["buttons"]["letGo"].get<std::string>());
    // Let go: one frame, 3 s of reaction and camera, then 4.6 s.
    EXPECT_NEAR(FramesUntilGone(screen, 600), (3.0 + 4.6) * 60, 3);
}

TEST_F(TaskScreens, AQuestionScreenGoesThreePointNineSecondsAfterHandingBack) {
    PlayDay(1);
    // Mark the three drawings to reach the question round.
    for (int drawing = 0; drawing < 3; ++drawing) {
        const nlohmann::json task = WaitForScreen("rows", 9);
        Do("click " + task["rows"][0]["yes"]["path"].get<std::string>());
        // The next drawing comes 7.1 s later; the day's first task ends 5.1 s after the last.
        Do("wait 7.2");
    }
    Do("click TaskCompleteScreen/CollectBtn");
    nlohmann::json task;
    // Polled by hand because WaitForScreen only asks whether a key exists, while this step needs a
    // hand that is really up.
    for (int frame = 0; frame < 400; ++frame) {
        task = Do("state")["task"];
        if (task.value("chooseStudent", false) && !task["handsUp"].empty()) break;
        Do("frames 1");
    }
    ASSERT_FALSE(task["handsUp"].empty());
    const std::string screen = task["screen"];
    Do("tap " + task["handsUp"][0].get<std::string>());
    Do("wait 1.6");
    // Read again, since the earlier state describes the moment before the tap.
    task = Do("state")["task"];
    Do("click " + task["buttons"]["yes"]["path"].get<std::string>());
    // Closing takes 3.1 s, then the screen stays 3.9 s more.
    EXPECT_NEAR(FramesUntilGone(screen, 600), (3.1 + 3.9) * 60, 3);
}

TEST_F(TaskScreens, TheCrossHairFillsExactlyAfterAHundredFramesOnTheCheater) {
    PlayDay(0);
    nlohmann::json task = Do("state")["task"];
    for (int frame = 0; frame < 300 && !task["cheater"].is_object(); ++frame) {
        Do("frames 1");
        task = Do("state")["task"];
    }
    ASSERT_TRUE(task["cheater"].is_object());
    Do("aim " + task["cheater"]["path"].get<std::string>());
    // Read after aiming, because the aim itself may already have filled part of the ring.
    const float start = Do("state")["task"]["fill"];
    int frames = 0;
    while (Do("state")["task"]["caught"] == 0 && frames < 200) {
        Do("frames 1");
        ++frames;
    }
    // The fill grows by a hundredth a frame, so what was there at the start and the frames counted
    // must add up to 100: from 0.01 it takes 99 more.
    EXPECT_EQ(static_cast<int>(std::lround(start * 100)) + frames, 100);
    EXPECT_EQ(Do("state")["task"]["fill"], 0.0);
    EXPECT_TRUE(IsActive("GamePlayScreen/GetOut_Text"));
}

TEST_F(TaskScreens, ATestClassOfFewerThanFiveStillDrawsOnlyStudentsItHas) {
    for (int size : {0, 2}) {
        auto& group = Rt().Scene().CreateObject("SmallClass" + std::to_string(size));
        auto& controller = group.AddComponent<FindCheaterController>();
        for (int s = 0; s < size; ++s) controller.StudentsInClass.push_back(Rt().Scene().CreateObject("Pupil", &group));
        EXPECT_EQ(controller.CandidateCount(), size);
        Do("wait 30");
        // The lower bound of 1 lets index stay 0 in the empty class; with two students it must be
        // 0 or 1.
        EXPECT_LT(controller.index, std::max(size, 1));
    }
}

}  // namespace schoolday::testing
