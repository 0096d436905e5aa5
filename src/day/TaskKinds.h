// TaskKinds: everything the game knows about one kind of task, in one row:
// its name, where its content sits in the day data, which groups stand for
// it, its start prompt, its instruction band, its title on the completion
// screens, its screen template, the step that sets it up, the word on the
// classroom's board and the calls its content asks for. The level's driver,
// the instruction band, the completion screens, the level templates, the
// classroom, the content readers and the content checker all read the row;
// none of them switch on the kind.
//
//     const TaskKind& kind = KindOf(level.CurrentState());
//     Arrange(kind.groups);
//     kind.setUp(level);
//
// docs/architecture.md says how a new kind is added.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>
#include <vector>

#include "day/LevelManager.h"
#include "day/TaskContent.h"

namespace schoolday {

// Which of the level's character groups stand while the task is played.
struct TaskGroups {
    bool sitChairs = false;         // Character_SitChairs: the class at the desks
    bool standInLine = false;       // Characters_StandinLine: handing in work
    bool sitFindCheater = false;    // Characters_Sit_FindCheater: sitting a test
    bool standHallMonitor = false;  // Characters_Stand_HallMonitor: in the hallway
};

// Where the instruction band sits, in canvas units, with the plain words
// and with the fuller hint of the first days.
struct BandPlace {
    float y, height;
    float hintY, hintHeight;
};

// What one step of a kind is, the level's count of which a screen's
// StepDone moves on: a student handing in, a question asked, a hallway
// student judged. A kind without steps ends only through EndTask.
enum class TaskSteps { None, HandIn, Question, HallStudent };

// Fields a row leaves out take the plain case: no content, no groups, in
// the classroom, no aiming, no verdict sound, no start prompt, no screen.
struct TaskKind {
    LevelManager::GamePlayTaskState kind;
    // The name days.json and the automation use.
    std::string_view name;
    // The fields of a day in days.json that hold its content; empty for none.
    std::array<std::string_view, 2> contentKeys = {};
    // The level's flag saying today's content has the kind; null for a kind
    // that needs no content of its own.
    bool LevelManager::*contentFlag = nullptr;
    TaskGroups groups = {};
    // Played in the hallway: hallway camera and teacher instead of the class's.
    bool inHallway = false;
    // The player aims with the cross-hair, which stays on before the start.
    bool aims = false;
    // A judged call plays the right or wrong sound; kinds with jingles of
    // their own (the question round, a caught cheater) only stamp.
    bool verdictSound = false;
    // Which of GamePlayStartBtn_Text shows before the tap to start; -1: none.
    int startPrompt = -1;
    std::string_view instruction = {}, hint = {};
    BandPlace band;
    // Its name on the completion screens.
    std::string_view title;
    // The level's template of the task's screen; null when it has none.
    LevelManager::ObjectRef LevelManager::*screen = nullptr;
    // Started by StartGamePlay once the groups stand; it brings the content
    // to the task's screen and ends the task when the content is done.
    // Run again for each next step once a screen says one is done.
    void (*setUp)(LevelManager& level) = nullptr;
    TaskSteps steps = TaskSteps::None;
    // The subject chalked on the classroom's board on a day with the task;
    // empty: the day's turn of the other subjects.
    std::string_view boardWord = {};
    // How many calls the task asks of the player with a day's content: the
    // content checker holds each day's length to a range. Null: none.
    int (*calls)(const TaskContent& content) = nullptr;
};

// The kinds of the game, one row each, in the order of the enumeration.
extern const std::array<TaskKind, LevelManager::kTaskKindCount> kTaskKinds;

// The row of any kind: the table's, or one added with RegisterTaskKind.
const TaskKind& KindOf(LevelManager::GamePlayTaskState kind);

// Adds a kind beyond the table (the tests' made-up kinds) and returns the
// value it is played under; its row's `kind` is set to that value.
LevelManager::GamePlayTaskState RegisterTaskKind(TaskKind row);
// Forgets every kind added with RegisterTaskKind.
void ForgetRegisteredTaskKinds();

}  // namespace schoolday
