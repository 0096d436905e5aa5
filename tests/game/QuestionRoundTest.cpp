// The question round: who holds the right answer, what the player sees of
// it, and what each judgement earns.
#include <memory>

#include "tasks/QuestionAnswerController.h"
#include "tasks/QuestionAnswerManager.h"
#include "tasks/QuestionsAskScreen.h"
#include "tasks/Student.h"
#include "tests/game/GameTestSupport.h"

namespace schoolday::testing {

namespace {
CustomModals::Picture MakePicture(const std::string& name) {
    return std::make_shared<const platform::Sprite>(platform::Sprite{nullptr, name});
}
}  // namespace

class QuestionRound : public GameTest {
protected:
    // Day 3 of data/days.json opens with the question round.
    void AskTheClass() {
        Store().SetInt("CurrentLevel", 3);
        ReachMainMenu();
        StartDay();
        Do("click GamePlayScreen/TapToStartBtn");
        WaitForHands();
    }
    void WaitForHands() {
        for (int frame = 0; frame < 600; ++frame) {
            const nlohmann::json task = Do("state")["task"];
            if (task.value("chooseStudent", false) && !task["handsUp"].empty()) return;
            Do("frames 1");
        }
        ADD_FAILURE() << "the hands never went up";
    }
    QuestionAnswerController& Controller() {
        return *QuestionAnswerManager::questionAnswerManager->questionAnswerController;
    }
    static Student& RecordOf(platform::GameObject& student) { return *student.GetComponentInChildren<Student>(true); }
    // A raised hand whose student holds the right answer, or the wrong one.
    platform::GameObject* RaisedHand(bool right) {
        for (platform::GameObject* student : Controller().RaisedHands())
            if (RecordOf(*student).RightAnswer == right) return student;
        return nullptr;
    }
    // Taps the student and waits for the judgement buttons.
    void Choose(platform::GameObject& student) {
        Do("tap " + student.Path());
        Do("wait 1.6");
        const nlohmann::json task = Do("state")["task"];
        ASSERT_TRUE(task["buttons"]["yes"]["active"].get<bool>());
        // The answer being judged is in plain sight, and big enough to read.
        ASSERT_TRUE(task["answer"].is_object()) << task.dump();
        EXPECT_GE(task["answer"]["visible"].get<double>(), 0.98);
        EXPECT_GE(task["answer"]["rect"][3].get<double>() - task["answer"]["rect"][1].get<double>(), 96.0);
    }
    std::string ScreenPath() { return Do("state")["task"]["screen"]; }
};

// Asked again and again, the class never has anyone but the right student
// showing the correct picture, and clearing the answers puts every picture back.
TEST_F(QuestionRound, OnlyTheRightStudentShowsTheCorrectPicture) {
    auto& manager = Rt().Scene().CreateObject("Answers").AddComponent<QuestionAnswerManager>();
    manager.CorrectAnswerSprite_Q2 = MakePicture("Right");
    for (int students = 1; students <= 6; ++students) {
        auto& room = Rt().Scene().CreateObject("Room" + std::to_string(students));
        auto& controller = room.AddComponent<QuestionAnswerController>();
        std::vector<Student*> records;
        std::vector<CustomModals::Picture> asAuthored;
        for (int s = 0; s < students; ++s) {
            auto& pupil = Rt().Scene().CreateObject("Pupil", &room);
            auto& record = pupil.AddComponent<Student>();
            record.Arrow = Rt().Scene().CreateObject("Arrow", &pupil);
            record.Answer = Rt().Scene().CreateObject("Answer", &pupil);
            asAuthored.push_back(MakePicture("Wrong" + std::to_string(s)));
            record.Answer->AddComponent<platform::SpriteRenderer>().sprite = asAuthored.back();
            controller.Arrows.push_back(record.Arrow);
            records.push_back(&record);
        }
        for (int ask = 0; ask < 30; ++ask) {
            controller.ShowArrowsandTags();
            // Hands raised twice without clearing: two right students, both showing it.
            if (ask % 5 == 0) controller.ShowArrowsandTags();
            for (Student* record : records) {
                const bool showsRight = record->Answer->GetComponent<platform::SpriteRenderer>()->sprite ==
                                        manager.CorrectAnswerSprite_Q2;
                EXPECT_EQ(showsRight, record->RightAnswer) << students << " students, ask " << ask;
                EXPECT_EQ(controller.HoldsRightAnswer(*record), record->RightAnswer);
            }
            controller.HideArrowsandTags();
            controller.WaitForAnswer();
        }
        for (int s = 0; s < students; ++s)
            EXPECT_EQ(records[s]->Answer->GetComponent<platform::SpriteRenderer>()->sprite, asAuthored[s]);
        // A picture authored to look like the correct one is judged as it looks.
        records[0]->Answer->GetComponent<platform::SpriteRenderer>()->sprite = MakePicture("Right");
        EXPECT_TRUE(controller.HoldsRightAnswer(*records[0]));
    }
}

// The class asked again after a wrong answer was rejected: whoever shows the
// correct picture now is judged right.
TEST_F(QuestionRound, AStudentShowingTheCorrectPictureAfterAskingAgainIsJudgedRight) {
    AskTheClass();
    // Reject wrong answers until the class, asked again, has a new right student.
    int rejected = 0;
    for (platform::GameObject* before = RaisedHand(true); rejected < 10 && RaisedHand(true) == before; ++rejected) {
        platform::GameObject* wrong = RaisedHand(false);
        ASSERT_NE(wrong, nullptr) << "only the right student raised a hand";
        Choose(*wrong);
        Do("click " + ScreenPath() + "/NoBtn");
        WaitForHands();
    }
    ASSERT_LT(rejected, 10);
    EXPECT_EQ(SpawnedLevel().Salary(), rejected);

    // Nobody but the right student shows the correct picture, hand up or not.
    const CustomModals::Picture correct = Controller().CorrectPicture();
    auto showsCorrect = [&](platform::GameObject& student) {
        return RecordOf(student).Answer->GetComponent<platform::SpriteRenderer>()->sprite == correct;
    };
    for (const auto& arrow : Controller().Arrows)
        EXPECT_EQ(showsCorrect(*arrow->Parent()), RecordOf(*arrow->Parent()).RightAnswer) << arrow->Parent()->Path();
    // A raised hand showing the correct picture, one not marked right if there is one.
    platform::GameObject* right = nullptr;
    for (platform::GameObject* student : Controller().RaisedHands())
        if (showsCorrect(*student) && (!right || !RecordOf(*student).RightAnswer)) right = student;
    ASSERT_NE(right, nullptr);
    Choose(*right);
    Do("click " + ScreenPath() + "/YesBtn");
    EXPECT_EQ(SpawnedLevel().Salary(), rejected + 1);
    EXPECT_TRUE(IsActive(ScreenPath() + "/RightAnswer_Text"));
}

// Every judgement moves the salary one point; only a rightly rejected wrong
// answer keeps the question open.
TEST_F(QuestionRound, EachJudgementEarnsOrCostsOnePoint) {
    struct Case {
        const char* name;
        bool studentRight;
        const char* button;
        int salary;
        const char* label;
        bool questionCloses;
    };
    const Case cases[] = {
        {"accepting the right answer", true, "YesBtn", 1, "RightAnswer_Text", true},
        {"accepting a wrong answer", false, "YesBtn", -1, "WrongAnswer_Text", true},
        {"rejecting the right answer", true, "NoBtn", -1, "WrongAnswer_Text", true},
        {"rejecting a wrong answer", false, "NoBtn", 1, "RightAnswer_Text", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AskTheClass();
        platform::GameObject* student = RaisedHand(c.studentRight);
        ASSERT_NE(student, nullptr);
        Choose(*student);
        const std::string screen = ScreenPath();
        Do("click " + screen + "/" + c.button);
        EXPECT_EQ(SpawnedLevel().Salary(), c.salary);
        EXPECT_TRUE(IsActive(screen + "/" + c.label));
        Do("wait 1.1");
        EXPECT_EQ(SpawnedLevel().QuestionIndex(), c.questionCloses ? 1 : 0);
        // Home, for a fresh day and a fresh round.
        Do("click GamePlayScreen/PauseBtn");
        Do("click GamePlayScreen/PauseMenu/HomeBtn");
        Do("click GamePlayScreen/PauseMenu/HomeConfirm/Panel/ConfirmHomeBtn");
    }
}

}  // namespace schoolday::testing
