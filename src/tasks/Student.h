// Student: one student of the seated class in the question round: the arrow
// over them while their hand is up, the answer picture they show, and
// whether that answer is the right one for the current question.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace schoolday {

class Student : public platform::ComponentOf<Student> {
public:
    static constexpr std::string_view kTypeName = "Student";

    platform::Ref<platform::GameObject> Arrow;
    platform::Ref<platform::GameObject> Answer;
    bool RightAnswer = false;

    void Reflect(platform::FieldVisitor& v) override {
        Field(v, "Arrow", Arrow);
        Field(v, "Answer", Answer);
        Field(v, "RightAnswer", RightAnswer);
    }
};

}  // namespace schoolday
