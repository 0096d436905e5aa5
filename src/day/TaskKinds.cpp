/*
 * Holds the table that describes the built-in kinds of task and finds the row for a given kind.
 * KindOf uses the kind's value as an index, first into the table, then into the rows added at run
 * time, and falls back to a placeholder row. Compile-time checks keep the table in the order of
 * the enumeration, since a lookup by index would otherwise return another kind's row. References
 * to added rows hold only until ForgetRegisteredTaskKinds.
 */
#include "day/TaskKinds.h"

#include <deque>

#include "tasks/FindCheaterController.h"

namespace schoolday {

using Task = LevelManager::GamePlayTaskState;

namespace {
// A marking task's band sits above the paper, a question round's under the
// question, any other at the top of the view.
constexpr BandPlace kAbovePaper{681.0f, 60.0f, 681.0f, 74.0f};
constexpr BandPlace kUnderQuestion{560.0f, 60.0f, 545.0f, 90.0f};
// The numbers are y and height for the plain words, then y and height for the hint. Here the plain
// band is at 670 and 60 high, and the longer hint gets 124 at 648.
constexpr BandPlace kTopOfView{670.0f, 60.0f, 648.0f, 124.0f};

// Groups that are not named keep their default of false, so each of these constants lists just the
// groups that stand.
constexpr TaskGroups kAtDesks{.sitChairs = true};
// The class stays at its desks while the line hands in.
constexpr TaskGroups kInLine{.sitChairs = true, .standInLine = true};
constexpr TaskGroups kSittingATest{.sitFindCheater = true};
constexpr TaskGroups kInHallway{.standHallMonitor = true};

// A call for each row of each sheet.
template <class Sheet, class Rows>
int RowsOf(const std::vector<Sheet>& sheets, Rows Sheet::*rows) {
    // `rows` is a pointer to the member that holds a sheet's rows, so one function serves sheet
    // types whose lists have different names and element types. Sheets with 4, 4 and 2 rows give
    // 10; a sheet without rows adds nothing, and no sheets give 0.
    int count = 0;
    for (const Sheet& sheet : sheets) count += static_cast<int>((sheet.*rows).size());
    return count;
}

// Shared by CheckPapers and CheckPapersWithoutSprites, so a change of wording here reaches both.
constexpr std::string_view kMarkPapers = "Mark each answer.";
constexpr std::string_view kMarkPapersHint = "Mark each answer: Yes if it is right, No if it is wrong.";
}  // namespace

// The designated initializers must follow the order in which TaskKind declares its fields, and a
// field left out takes its default there. The lambdas capture nothing, which is what lets them
// convert to the plain function pointers in the row. FindCheater names no content keys and no
// steps, and its number of calls is a fixed constant, while the other rows count theirs from the
// day's content. The table is constexpr so that the assertions below can read it.
constexpr std::array<TaskKind, LevelManager::kTaskKindCount> kTaskKinds = {{
    {.kind = Task::FindCheater,
     .name = "FindCheater",
     .contentFlag = &LevelManager::FindCheaters,
     .groups = kSittingATest,
     .aims = true,
     .startPrompt = 1,
     .instruction = "Catch the student with the gold ! over their head.",
     .hint = "Drag to look around. Cheaters cheat when they think you aren't looking, with a gold ! over their "
             "head: keep the ring on them until it fills.",
     .band = kTopOfView,
     .title = "Find the cheater",
     .setUp = [](LevelManager& level) { level.FindCheaterInClass(); },
     .calls = [](const TaskContent&) { return FindCheaterController::kCatchesToWin; }},
    {.kind = Task::HallMonitor,
     .name = "HallMonitor",
     .contentKeys = {"hallway"},
     .contentFlag = &LevelManager::HallMonitor,
     .groups = kInHallway,
     .inHallway = true,
     .verdictSound = true,
     .startPrompt = 2,
     .instruction = "Judge each student.",
     .hint = "Read what the student did. Let them go, or punish them?",
     .band = kTopOfView,
     .title = "Hallway",
     .screen = &LevelManager::HallStudentsBadHabits,
     .setUp = [](LevelManager& level) { level.StartRoutine(level.MonitorHall()); },
     .steps = TaskSteps::HallStudent,
     .calls = [](const TaskContent& day) { return static_cast<int>(day.hallway.size()); }},
    {.kind = Task::CheckPapers,
     .name = "CheckPapers",
     .contentKeys = {"papers"},
     .contentFlag = &LevelManager::ContainPaper,
     .groups = kInLine,
     .verdictSound = true,
     .startPrompt = 0,
     .instruction = kMarkPapers,
     .hint = kMarkPapersHint,
     .band = kAbovePaper,
     .title = "Papers",
     .screen = &LevelManager::SinglePaper,
     .setUp = [](LevelManager& level) { level.StartRoutine(level.SetPaper()); },
     .steps = TaskSteps::HandIn,
     .calls = [](const TaskContent& day) { return RowsOf(day.papers, &CustomModals::SinglePaper::paperQuestions); }},
    {.kind = Task::CheckDrawing,
     .name = "CheckDrawing",
     .contentKeys = {"drawings"},
     .contentFlag = &LevelManager::ContainDrawing,
     .groups = kInLine,
     .verdictSound = true,
     .startPrompt = 0,
     .instruction = "Mark the drawing.",
     .hint = "Does the drawing show what was asked? Yes if it does, No if not.",
     .band = kAbovePaper,
     .title = "Drawings",
     .screen = &LevelManager::DrawingPaper,
     .setUp = [](LevelManager& level) { level.StartRoutine(level.SetDrawing()); },
     .steps = TaskSteps::HandIn,
     .boardWord = "ART",
     .calls = [](const TaskContent& day) { return RowsOf(day.drawings, &CustomModals::SinglePaper::paperQuestions); }},
    {.kind = Task::AskQuestions,
     .name = "AskQuestions",
     .contentKeys = {"questionRounds", "correctAnswerPictures"},
     .contentFlag = &LevelManager::ContainQuestion,
     .groups = kAtDesks,
     // The question days say what they are about with a prompt of their own.
     .startPrompt = 3,
     .instruction = "Choose who answers, then judge the answer.",
     .hint = "Tap a student with a raised hand, then judge the answer.",
     .band = kUnderQuestion,
     .title = "Questions",
     .screen = &LevelManager::Question_Ask,
     .setUp = [](LevelManager& level) { level.StartRoutine(level.SetQuestions()); },
     .steps = TaskSteps::Question,
     .calls = [](const TaskContent& day) { return static_cast<int>(day.questionRounds.size()); }},
    {.kind = Task::CheckPapersWithoutSprites,
     .name = "CheckPapersWithoutSprites",
     .contentKeys = {"textPapers"},
     .contentFlag = &LevelManager::ContainPaperWithoutSprites,
     .groups = kInLine,
     .verdictSound = true,
     .startPrompt = 0,
     .instruction = kMarkPapers,
     .hint = kMarkPapersHint,
     .band = kAbovePaper,
     .title = "Written answers",
     .screen = &LevelManager::SinglePaper_WithoutSprites,
     .setUp = [](LevelManager& level) { level.StartRoutine(level.SetPaperWithoutSprites()); },
     .steps = TaskSteps::HandIn,
     .calls = [](const TaskContent& day) {
         return RowsOf(day.textPapers, &CustomModals::SinglePaperWithoutSprites::PaperQuestionWithoutSprites);
     }},
}};

namespace {
// Every kind has a filled row, at the index of its value.
constexpr bool EveryKindHasItsRow() {
    // A row that was never filled in has kind 0 and an empty name. At index 5 the kind already
    // gives it away, but at index 0 the kind would match, so the name is checked as well.
    for (std::size_t i = 0; i < kTaskKinds.size(); ++i)
        if (static_cast<std::size_t>(kTaskKinds[i].kind) != i || kTaskKinds[i].name.empty()) return false;
    return true;
}
// Relies on CheckPapersWithoutSprites being the last enumerator: its value is 5, so six rows are
// expected. A kind added after it has to take its place in this assertion.
static_assert(kTaskKinds.size() == static_cast<std::size_t>(Task::CheckPapersWithoutSprites) + 1,
              "one row for each kind of GamePlayTaskState");
static_assert(EveryKindHasItsRow(), "the rows follow GamePlayTaskState, each with its name");

// Kinds added at run time; a deque keeps the rows where they are.
std::deque<TaskKind>& Registered() {
    static std::deque<TaskKind> rows;
    return rows;
}

// What an unknown value plays: nothing, under a name that says so.
constexpr TaskKind kUnknown{.kind = Task::FindCheater,
                            .name = "Unknown",
                            .band = kTopOfView,
                            .title = "Task"};
}  // namespace

// With six rows in the table, value 2 reads the table directly, 6 is the first added row and 7 the
// second. A value past both gets kUnknown, whose setUp, calls and screen are null, so a caller
// that may meet one has to check before using them.
const TaskKind& KindOf(Task kind) {
    const auto index = static_cast<std::size_t>(kind);
    if (index < kTaskKinds.size()) return kTaskKinds[index];
    const std::size_t extra = index - kTaskKinds.size();
    return extra < Registered().size() ? Registered()[extra] : kUnknown;
}

Task RegisterTaskKind(TaskKind row) {
    // Worked out before the row is stored, while the size is still the index the row is about to
    // take: the first added kind becomes 6. Any kind the caller put in the row is overwritten. The
    // row's texts are views, so the characters behind them must outlive the registration.
    row.kind = static_cast<Task>(kTaskKinds.size() + Registered().size());
    Registered().push_back(row);
    return row.kind;
}

// Values handed out earlier now lead to kUnknown, and the next registration starts again at the
// first value after the table, so an old value may then name a different row.
void ForgetRegisteredTaskKinds() { Registered().clear(); }

}  // namespace schoolday
