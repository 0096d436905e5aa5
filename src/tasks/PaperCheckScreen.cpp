/*
 * Gives the shared marking code its rows, completion test and pass mark, with QuestionPaper
 * choosing between a three-mark and a one-mark rule.
 */
#include "tasks/PaperCheckScreen.h"

#include "tasks/TaskHost.h"

namespace schoolday {

PaperMarking::RowButtons PaperCheckScreen::Row(std::size_t row) const {
    const PaperCheckQuestion& r = paperCheckQuestions[row];
    return {r.YesBtn.Get(), r.NoBtn.Get(), r.RightAnswer, &r.Why};
}

// TotalQuestion already includes the current mark here: the third arrives with marksBefore 2 and
// TotalQuestion 3.
bool PaperCheckScreen::CompletesPiece(int marksBefore) const {
    return QuestionPaper ? TotalQuestion == 3 : marksBefore == 0;
}

bool PaperCheckScreen::IsGood() const { return PaperMarkingNumer == (QuestionPaper ? 3 : 1); }

void PaperCheckScreen::Reflect(platform::FieldVisitor& v) {
    ReflectMarking(v);
    Field(v, "QuestionPaper", QuestionPaper);
    Field(v, "paperCheckQuestions", paperCheckQuestions);
}

}  // namespace schoolday
