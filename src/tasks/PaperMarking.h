// PaperMarking: what the two paper checking screens share. Each handed-in
// piece gets a fresh screen; every yes or no mark is judged against the
// row's right answer, and the mark that completes the piece shows the
// verdict, gives the work back, lets the student react and run off, brings
// the next student forward and hands control back to the hand-in routine.
// A marked row keeps the player's choice in sight (the chosen button shows
// its tick or cross), and a piece marked badly shows which rows were wrong.
#pragma once

#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace schoolday {

class TaskHost;

// What a row shows once marked: the chosen button's mark, and the cross
// over a row marked wrongly, shown with a bad verdict.
struct PaperRowMarks {
    platform::Ref<platform::GameObject> YesChosen;
    platform::Ref<platform::GameObject> NoChosen;
    platform::Ref<platform::GameObject> MarkedWrong;

    void Reflect(platform::FieldVisitor& v) {
        Field(v, "YesChosen", YesChosen);
        Field(v, "NoChosen", NoChosen);
        Field(v, "MarkedWrong", MarkedWrong);
    }
};

class PaperMarking : public platform::Component {
public:
    platform::Ref<platform::GameObject> PaperCanvas;
    int TotalQuestion = 0;
    platform::Ref<platform::GameObject> GoodMarking_Text;
    platform::Ref<platform::GameObject> BadMarking_Text;
    // Under a bad verdict: why each wrongly marked row was wrong.
    platform::Ref<platform::Text> Why_Text;
    int PaperMarkingNumer = 0;
    // One per row, in row order.
    std::vector<PaperRowMarks> RowMarks;

    void YesBtnCalled(int row);
    void NoBtnCalled(int row);

protected:
    struct RowButtons {
        platform::Button* yes;
        platform::Button* no;
        bool rightAnswer;
        // The line that explains a wrong mark on the row.
        const std::string* why;
    };
    virtual std::size_t RowCount() const = 0;
    virtual RowButtons Row(std::size_t row) const = 0;
    // Whether the mark that found `marksBefore` earlier marks completes the piece.
    virtual bool CompletesPiece(int marksBefore) const = 0;
    virtual bool IsGood() const = 0;

    void OnStart() override;
    void ReflectMarking(platform::FieldVisitor& v);

private:
    void Mark(int row, bool saysCorrect);
    void ShowWrongRows();
    platform::Routine waitForPaperDestroy(int row);
    // A row takes one mark: a second press before its buttons are switched
    // off (they go a frame later) is ignored.
    std::vector<bool> marked_;
    // The row was marked as answered correctly (its yes button).
    std::vector<bool> saidCorrect_;
};

}  // namespace schoolday
