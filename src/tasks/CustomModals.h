// The content records of the classroom tasks: which papers the students hand
// in, which questions the teacher asks, what each hallway student did. They
// are plain values; the level holds lists of them, and the set-up routines
// copy one at a time into a fresh task screen. Pictures are shared by
// reference, text and flags are copied by value.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/core/Reflect.h"
#include "platform/ui/Texture.h"

namespace schoolday::CustomModals {

using Picture = std::shared_ptr<const platform::Sprite>;

inline std::string_view PictureName(const Picture& picture) { return picture ? std::string_view(picture->name) : ""; }

// One question on a paper or drawing: the student's answer is a picture.
struct PaperQuestion {
    Picture QuestionImage;
    std::string QuestionDescription;
    // True when the student's answer is correct, so the yes mark is right.
    bool RightAnswer = false;
    // One line shown after a wrong call ("It is spelled Eight."); empty when
    // the content gives none, and the screen makes a line from the record.
    std::string Why;

    void Reflect(platform::FieldVisitor& v) {
        v.VisitReadOnly("QuestionImage", PictureName(QuestionImage));
        Field(v, "QuestionDescription", QuestionDescription);
        Field(v, "RightAnswer", RightAnswer);
        Field(v, "Why", Why);
    }
};

// One handed-in paper (three questions) or drawing (one).
struct SinglePaper {
    std::vector<PaperQuestion> paperQuestions;
    SinglePaper() { paperQuestions.reserve(3); }
    void Reflect(platform::FieldVisitor& v) { Field(v, "paperQuestions", paperQuestions); }
};

struct PaperQuestionWithoutSprites {
    std::string QuestionDescription;
    std::string QuestionAnswerDescription;
    bool RightAnswer = false;
    // As on a picture paper: the line that explains a wrong call, or empty.
    std::string Why;

    void Reflect(platform::FieldVisitor& v) {
        Field(v, "QuestionDescription", QuestionDescription);
        Field(v, "QuestionAnswerDescription", QuestionAnswerDescription);
        Field(v, "RightAnswer", RightAnswer);
        Field(v, "Why", Why);
    }
};

struct SinglePaperWithoutSprites {
    std::vector<CustomModals::PaperQuestionWithoutSprites> PaperQuestionWithoutSprites;
    SinglePaperWithoutSprites() { PaperQuestionWithoutSprites.reserve(3); }
    void Reflect(platform::FieldVisitor& v) { Field(v, "PaperQuestionWithoutSprites", PaperQuestionWithoutSprites); }
};

// One question of a round; entry i of AnswerSpritesToChange goes on answer
// picture i of the class.
struct AskTheClassQuestions {
    std::string QuestionsDescription;
    std::vector<Picture> AnswerSpritesToChange;
    // The line that explains a wrong judgement of this question, or empty.
    std::string Why;

    void Reflect(platform::FieldVisitor& v) {
        Field(v, "QuestionsDescription", QuestionsDescription);
        Field(v, "Why", Why);
        v.BeginList("AnswerSpritesToChange", AnswerSpritesToChange.size());
        for (const auto& picture : AnswerSpritesToChange) v.VisitReadOnly("", PictureName(picture));
        v.EndList();
    }
};

struct SingleQuestion {
    std::vector<CustomModals::AskTheClassQuestions> AskTheClassQuestions;
    void Reflect(platform::FieldVisitor& v) { Field(v, "AskTheClassQuestions", AskTheClassQuestions); }
};

// One thing a hallway student did, the camera pose that shows it, and
// whether letting the student go is the right decision.
struct StudentBadHabits {
    std::string BadHabitDescription1;
    std::string BadHabitDescription2;
    std::string BadHabitDescription3;
    glm::vec3 CamMove{0.0f};
    glm::vec3 CamRotate{0.0f};
    bool RightDecision = false;
    // Why the right decision is right ("They said sorry at once, so letting
    // them go was right."), or empty.
    std::string Why;

    void Reflect(platform::FieldVisitor& v) {
        Field(v, "BadHabitDescription1", BadHabitDescription1);
        Field(v, "BadHabitDescription2", BadHabitDescription2);
        Field(v, "BadHabitDescription3", BadHabitDescription3);
        Field(v, "CamMove", CamMove);
        Field(v, "CamRotate", CamRotate);
        Field(v, "RightDecision", RightDecision);
        Field(v, "Why", Why);
    }
};

struct SingleStudentHabit {
    std::vector<CustomModals::StudentBadHabits> StudentBadHabits;
    void Reflect(platform::FieldVisitor& v) { Field(v, "StudentBadHabits", StudentBadHabits); }
};

}  // namespace schoolday::CustomModals
