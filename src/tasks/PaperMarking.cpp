/*
 * Turns yes and no presses into marks and, once a piece is complete, plays out its verdict.
 * OnStart binds the buttons by row number, Mark records and scores a press at once, and a routine
 * started for each accepted mark counts it a frame later. The mark that satisfies CompletesPiece
 * carries on through the verdict, the student's reaction and the queue, while the routines of
 * earlier marks end early. Subclasses supply the rows and both tests.
 */
#include "tasks/PaperMarking.h"

#include "flow/SceneHelpers.h"
#include "platform/core/World.h"
#include "platform/log/Log.h"
#include "presentation/SoundManager.h"
#include "tasks/TaskHost.h"
#include "tasks/TaskRecords.h"
#include "tasks/WhyLine.h"

namespace schoolday {

using platform::GameObject;

void PaperMarking::OnStart() {
    marked_.assign(RowCount(), false);
    saidCorrect_.assign(RowCount(), false);
    for (std::size_t i = 0; i < RowCount(); ++i)
        if (platform::Button* yes = Row(i).yes)
            yes->onClick.AddListener(*this, [i](PaperMarking& s) { s.YesBtnCalled(static_cast<int>(i)); });
    for (std::size_t i = 0; i < RowCount(); ++i)
        if (platform::Button* no = Row(i).no)
            no->onClick.AddListener(*this, [i](PaperMarking& s) { s.NoBtnCalled(static_cast<int>(i)); });
}

void PaperMarking::YesBtnCalled(int row) { Mark(row, true); }
void PaperMarking::NoBtnCalled(int row) { Mark(row, false); }

void PaperMarking::Mark(int row, bool saysCorrect) {
    if (row < 0 || static_cast<std::size_t>(row) >= RowCount()) return;
    // Covers a mark that comes before OnStart has sized the flags, or rows added since; marks
    // already made are kept.
    if (marked_.size() < RowCount()) marked_.resize(RowCount(), false);
    if (saidCorrect_.size() < RowCount()) saidCorrect_.resize(RowCount(), false);
    const auto i = static_cast<std::size_t>(row);
    if (marked_[i]) return;
    marked_[i] = true;
    saidCorrect_[i] = saysCorrect;
    if (i < RowMarks.size()) SetActive(saysCorrect ? RowMarks[i].YesChosen : RowMarks[i].NoChosen, true);
    PlayButtonClick();
    // The score rises when the mark agrees with the row: rejecting a wrong answer (false == false)
    // earns as much as accepting a right one.
    if (saysCorrect == Row(static_cast<std::size_t>(row)).rightAnswer)
        PaperMarkingNumer += 1;
    else
        GetWorld().GetLog().Info("Marked Wrong");
    StartRoutine(waitForPaperDestroy(row));
}

platform::Routine PaperMarking::waitForPaperDestroy(int row) {
    co_await platform::NextFrame();
    const RowButtons buttons = Row(static_cast<std::size_t>(row));
    if (buttons.yes) buttons.yes->interactable = false;
    if (buttons.no) buttons.no->interactable = false;
    // Raised before CompletesPiece runs, because that test may read TotalQuestion instead of the
    // count passed in.
    const int marksBefore = TotalQuestion;
    TotalQuestion = marksBefore + 1;
    if (!CompletesPiece(marksBefore)) co_return;

    const bool good = IsGood();
    const TaskHostRef level = CurrentTaskHost();
    if (!level) co_return;
    SetActive(good ? GoodMarking_Text : BadMarking_Text, true);
    if (!good) ShowWrongRows();
    level->Decide(good);
    level->PlayerWatches();
    co_await platform::Seconds(2.0);

    // Looks the student up afresh after each wait, because the level may be gone by then; in that
    // case it gives null.
    auto currentStudent = [&level]() -> GameObject* { return level ? level->HandInStudent() : nullptr; };
    SetActive(PaperCanvas, false);
    if (GameObject* student = currentStudent())
        if (auto* holder = student->GetComponent<PaperAndDrawingStudent>()) SetActive(holder->Paper, true);
    co_await platform::Seconds(1.0);

    SetRootMotion(currentStudent(), true);
    PlayAnimation(currentStudent(), good ? "SayYes" : "SayNo");
    co_await platform::Seconds(1.1);

    if (GameObject* student = currentStudent()) {
        student->GetTransform().SetEulerAngles({0.0f, 0.0f, 0.0f});
        PlayAnimation(student, "Run");
    }
    co_await platform::Seconds(1.0);

    // If the level went away during the waits, there is no queue to move up and no step to report.
    if (!level) co_return;
    SetActive(currentStudent(), false);
    // The next in line steps up into the place just left.
    const platform::Ref<GameObject> walker = level->NextInLine();
    if (walker) {
        PlayAnimation(walker.Get(), "Walk");
        co_await platform::Seconds(1.0);
        PlayAnimation(walker.Get(), "Idle Stand");
    }
    if (!level) co_return;
    level->StepDone();
    GetWorld().Destroy(GetGameObject(), 2.2);
}

void PaperMarking::ShowWrongRows() {
    std::string why;
    for (std::size_t i = 0; i < RowCount() && i < marked_.size(); ++i) {
        const RowButtons row = Row(i);
        // Skips unmarked rows and rows judged rightly; a row marked no whose right answer is yes
        // gets through and is shown as wrong.
        if (!marked_[i] || saidCorrect_[i] == row.rightAnswer) continue;
        if (i < RowMarks.size()) SetActive(RowMarks[i].MarkedWrong, true);
        // Explanations are joined by single spaces, so "A" and "B" give "A B"; an empty one adds
        // nothing, not even a space.
        if (row.why && !row.why->empty()) why += (why.empty() ? "" : " ") + *row.why;
    }
    ShowWhy(Why_Text.Get(), why);
}

void PaperMarking::ReflectMarking(platform::FieldVisitor& v) {
    Field(v, "PaperCanvas", PaperCanvas);
    Field(v, "TotalQuestion", TotalQuestion);
    Field(v, "GoodMarking_Text", GoodMarking_Text);
    Field(v, "BadMarking_Text", BadMarking_Text);
    Field(v, "Why_Text", Why_Text);
    Field(v, "PaperMarkingNumer", PaperMarkingNumer);
    Field(v, "RowMarks", RowMarks);
}

}  // namespace schoolday
