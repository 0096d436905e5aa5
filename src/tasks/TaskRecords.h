// The small per-object records of the tasks: components on students, and
// the rows of the task screens through which the set-up routines reach the
// widgets they fill.
#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"

namespace schoolday {

// On every student who hands in work: the paper or drawing they hold.
class PaperAndDrawingStudent : public platform::ComponentOf<PaperAndDrawingStudent> {
public:
    static constexpr std::string_view kTypeName = "PaperAndDrawingStudent";
    platform::Ref<platform::GameObject> Paper;
    void Reflect(platform::FieldVisitor& v) override { Field(v, "Paper", Paper); }
};

// On every student of the test class: the effects that show them cheating.
class StudentCheatingParticles : public platform::ComponentOf<StudentCheatingParticles> {
public:
    static constexpr std::string_view kTypeName = "StudentCheatingParticles";
    std::vector<platform::Ref<platform::GameObject>> CheatingParticles;
    void Reflect(platform::FieldVisitor& v) override { Field(v, "CheatingParticles", CheatingParticles); }
};

// One row of the paper checking screen.
struct PaperCheckQuestion {
    platform::Ref<platform::RawImage> QuestionImage;
    platform::Ref<platform::Text> QuestionDiscription;
    platform::Ref<platform::Button> YesBtn;
    platform::Ref<platform::Button> NoBtn;
    bool RightAnswer = false;
    // Shown when the row is marked wrongly.
    std::string Why;

    void Reflect(platform::FieldVisitor& v) {
        Field(v, "Why", Why);
        Field(v, "QuestionImage", QuestionImage);
        Field(v, "QuestionDiscription", QuestionDiscription);
        Field(v, "YesBtn", YesBtn);
        Field(v, "NoBtn", NoBtn);
        Field(v, "RightAnswer", RightAnswer);
    }
};

// One row of the text-only paper checking screen.
struct PaperCheckQuestionWithoutSprites {
    platform::Ref<platform::Text> QuestionDescription;
    platform::Ref<platform::Text> QuestionAnswerDescription;
    platform::Ref<platform::Button> YesBtn;
    platform::Ref<platform::Button> NoBtn;
    bool RightAnswer = false;
    // Shown when the row is marked wrongly.
    std::string Why;

    void Reflect(platform::FieldVisitor& v) {
        Field(v, "Why", Why);
        Field(v, "QuestionDescription", QuestionDescription);
        Field(v, "QuestionAnswerDescription", QuestionAnswerDescription);
        Field(v, "YesBtn", YesBtn);
        Field(v, "NoBtn", NoBtn);
        Field(v, "RightAnswer", RightAnswer);
    }
};

// One description block of the hall decision screen.
struct StudentsBadHabitsScreen {
    platform::Ref<platform::Text> BadHabit1;
    platform::Ref<platform::Text> BadHabit2;
    platform::Ref<platform::Text> BadHabit3;

    void Reflect(platform::FieldVisitor& v) {
        Field(v, "BadHabit1", BadHabit1);
        Field(v, "BadHabit2", BadHabit2);
        Field(v, "BadHabit3", BadHabit3);
    }
};

}  // namespace schoolday
