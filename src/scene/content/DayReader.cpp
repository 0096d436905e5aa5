/*
 * Turns one day's JSON into a DayContent, or into nothing once the FieldReader has recorded a
 * failure. The three tasks are read first, because they decide which content fields the day must
 * have and which it may not. Each content field then goes to a reader for its shape, and a last
 * check compares the class's answers with the right ones. Mistakes are collected in the shared
 * FieldReader while reading goes on where it can, so an author sees several at once; half-filled
 * values may exist on the way but are dropped at the end.
 */
#include "scene/content/DayReader.h"

#include <algorithm>
#include <cstdint>
#include <functional>

#include <nlohmann/json.hpp>

#include "day/TaskKinds.h"

namespace schoolday::scene {

using nlohmann::json;
using Task = LevelManager::GamePlayTaskState;

namespace {

// Matches the three description fields of a habit; ReadHabit uses it to bound its array of
// targets, so the two have to change together.
constexpr std::size_t kHabitLines = 3;
// Beyond these the camera leaves the hallway or spins for nothing.
constexpr float kFarthestCamMove = 50.0f;
constexpr float kLargestCamTurn = 360.0f;

// These phrases describe the expected value and are handed to the FieldReader along with the
// field; the picture papers, text papers and question rounds share them.
constexpr std::string_view kCorrect = "true or false: whether the student's answer is right";
constexpr std::string_view kQuestion = "the question, as text";
constexpr std::string_view kWhy = "one line that explains the right call, shown after a wrong one";

// `why` may be left out (the screen then makes a line from the record), but
// one that is there has to say something.
void ReadWhy(FieldReader& r, const json& object, const std::string& at, std::string& out) {
    // Without the key, `out` keeps its default and nothing is recorded as wrong.
    if (object.contains("why")) r.Text(object, at, "why", kWhy, out);
}

std::string TaskNames() {
    std::string names;
    // The separator goes in front of every name but the first, so the list has no trailing comma.
    for (const TaskKind& kind : kTaskKinds) names += (names.empty() ? "" : ", ") + std::string(kind.name);
    return names;
}

// The fields a day may have: its tasks and the content of every kind.
std::vector<std::string_view> DayKeys() {
    // Built from the task table, so a content key added there is accepted in a day without a
    // change here. Empty entries in `contentKeys` are unused slots and are skipped.
    std::vector<std::string_view> keys = {"tasks"};
    for (const TaskKind& kind : kTaskKinds)
        for (std::string_view key : kind.contentKeys)
            if (!key.empty()) keys.push_back(key);
    return keys;
}

// The tail of the count messages, as in "needs 3 task kinds, found 2".
std::string Found(std::size_t count) { return ", found " + std::to_string(count); }

// Papers, drawings and question rounds share a shape: a list of sheets,
// each {"questions": [...]}.
struct SheetRules {
    std::string key;  // "papers"
    Task task;
    // A minimum only: a list with more sheets than this is accepted and read in full.
    std::size_t leastSheets;
    std::string sheets;  // "papers", as in "needs 3 papers for CheckPapers"
    std::string sheetShape;
    // When the two are equal the count has to match exactly. Otherwise only the minimum is
    // checked, and SIZE_MAX in `mostQuestions` marks a list without an upper bound.
    std::size_t leastQuestions, mostQuestions;
    std::string where;  // "on a paper", as in "needs 3 questions on a paper"
    std::string questionShape;
    // The fields a question object may have; they should name the same fields as `questionShape`
    // and those the question callback reads.
    std::vector<std::string_view> questionKeys;
};

// Lives for a single ReadDay call. It keeps references to the caller's reader and limits, so it
// must not outlive either.
class DayReader {
public:
    DayReader(FieldReader& reader, const ContentLimits& limits) : r_(reader), limits_(limits) {}

    // `index` is stored as given. Only a value that yields no day object ends the reading at once;
    // other failures are noted in the reader and make the result empty at the end.
    std::optional<DayContent> Read(const json& value, int index) {
        const json* day = r_.Object(value, "", R"(a day {"tasks": [...], plus the content of those tasks})", DayKeys());
        if (!day) return std::nullopt;
        DayContent content;
        content.index = index;
        // False when the tasks are in doubt. The content is still read then, but fields are not
        // called missing or unwanted on the strength of a broken task list.
        const bool tasksRead = ReadTasks(*day, content);
        for (const TaskKind& kind : kTaskKinds)
            for (std::string_view key : kind.contentKeys)
                if (!key.empty()) ReadContentOf(*day, kind, std::string(key), tasksRead, content);
        // Has to follow the loop: it compares the question rounds with the correct answer
        // pictures, two separate fields that must both have been read.
        RefuseRightAnswersInTheClass(content);
        if (r_.HasFailed()) return std::nullopt;
        return content;
    }

private:
    // One content field of a kind: read when present, an error when the
    // day's tasks need it and it is missing, or have no use for it.
    void ReadContentOf(const json& day, const TaskKind& kind, const std::string& key, bool tasksRead,
                       DayContent& content) {
        // Means something only if the tasks were read: otherwise `content.tasks` may still hold
        // default values. That is why both checks below also ask for `tasksRead`.
        const bool needed = std::find(content.tasks.begin(), content.tasks.end(), kind.kind) != content.tasks.end();
        const bool present = day.contains(key);
        const std::string task(kind.name);
        if (tasksRead && !needed && present)
            r_.Fail(key, "is content for " + task + ", which is not one of the day's tasks; remove it or add the task");
        if (tasksRead && needed && !present)
            r_.Fail(key, "is missing; the day's " + task + " task takes its content from here");
        // Content the day has no use for is read as well, so mistakes inside it show up together
        // with the complaint that it does not belong.
        if (present) ReadContent(day, key, content);
    }

    // Gives true only for three known and different kinds. A wrong entry does not end the loop, so
    // errors in the later entries are reported too.
    bool ReadTasks(const json& day, DayContent& content) {
        const json* tasks =
            r_.List(day, "", "tasks", R"(the day's 3 task kinds, e.g. ["FindCheater", "CheckPapers", "HallMonitor"])");
        if (!tasks) return false;
        // Comes before the loop, which indexes the JSON list by the size of `content.tasks`; a
        // shorter list would be read past its end.
        if (tasks->size() != content.tasks.size()) {
            r_.Fail("tasks", "needs 3 task kinds" + Found(tasks->size()));
            return false;
        }
        bool good = true;
        // Holds just the kinds recognised so far. Searching `content.tasks` instead would also
        // meet slots not yet filled, whose default value could pass for a real kind.
        std::vector<Task> earlier;
        for (std::size_t i = 0; i < content.tasks.size(); ++i) {
            const std::string field = ItemPath("tasks", i);
            std::string name;
            if (!r_.Text((*tasks)[i], field, "a task kind: one of " + TaskNames(), name)) {
                good = false;
                continue;
            }
            const auto row = std::find_if(kTaskKinds.begin(), kTaskKinds.end(),
                                          [&name](const TaskKind& kind) { return kind.name == name; });
            if (row == kTaskKinds.end()) {
                r_.Fail(field, "\"" + name + "\" is not a task kind; use one of " + TaskNames());
                good = false;
                continue;
            }
            const Task kind = row->kind;
            // For CheckPapers, CheckPapers, HallMonitor the second entry is reported, since the
            // first is already in `earlier`. The repeated kind is still stored, but `good` is
            // false, so the caller does not rely on the set.
            if (std::find(earlier.begin(), earlier.end(), kind) != earlier.end()) {
                r_.Fail(field, name + " is already one of the day's tasks; a day's three tasks are different kinds");
                good = false;
            }
            earlier.push_back(kind);
            content.tasks[i] = kind;
        }
        return good;
    }

    // Picks the reader by key. A content key added to the task table needs a branch here too;
    // without one it would be allowed in a day and its content never read.
    void ReadContent(const json& day, const std::string& key, DayContent& content) {
        if (key == "papers") content.papers = ReadPictureSheets(day, PaperRules());
        if (key == "drawings") content.drawings = ReadPictureSheets(day, DrawingRules());
        if (key == "textPapers") content.textPapers = ReadTextPapers(day);
        if (key == "questionRounds") content.questionRounds = ReadRounds(day);
        if (key == "correctAnswerPictures") ReadCorrectAnswers(day, content);
        if (key == "hallway") content.hallway = ReadHallway(day);
    }

    // Checks the list and each sheet's question count, then hands every
    // question object (and its path) to `readQuestion`.
    template <class Sheet>
    std::vector<Sheet> ReadSheets(const json& day, const SheetRules& rules,
                                  const std::function<void(const json&, const std::string&, Sheet&)>& readQuestion) {
        // Stays empty when the field is not a usable list. The callback adds to one Sheet at a
        // time, which lets papers, text papers and rounds share the counting and the paths while
        // each fills its own type.
        std::vector<Sheet> sheets;
        const json* list = r_.List(
            day, "", rules.key,
            "a list of " + std::to_string(rules.leastSheets) + " " + rules.sheets + ", each " + rules.sheetShape);
        if (!list) return sheets;
        // Too few sheets is an error, but the ones present are still read so that their own
        // mistakes are reported in the same run.
        if (list->size() < rules.leastSheets)
            r_.Fail(rules.key, "needs " + std::to_string(rules.leastSheets) + " " + rules.sheets + " for " +
                                   std::string(EnumName(rules.task)) + Found(list->size()));
        for (std::size_t s = 0; s < list->size(); ++s) {
            const std::string path = ItemPath(rules.key, s);
            const json* sheet = r_.Object((*list)[s], path, rules.sheetShape, {"questions"});
            const json* questions =
                sheet ? r_.List(*sheet, path, "questions", "a list of questions, each " + rules.questionShape)
                      : nullptr;
            // A sheet without a usable question list adds nothing to the result; the loop goes on
            // with the next one.
            if (!questions) continue;
            const std::string questionsPath = FieldPath(path, "questions");
            const std::size_t count = questions->size();
            // Papers have 3 and 3, so two questions give "needs 3 questions on a paper, found 2".
            // Drawings have 1 and SIZE_MAX, so they take the second branch, where only an empty
            // list is refused.
            if (rules.leastQuestions == rules.mostQuestions && count != rules.leastQuestions)
                r_.Fail(questionsPath,
                        "needs " + std::to_string(rules.leastQuestions) + " questions " + rules.where + Found(count));
            else if (count < rules.leastQuestions)
                r_.Fail(questionsPath, "needs at least " + std::to_string(rules.leastQuestions) + " question " +
                                           rules.where + Found(count));
            Sheet read;
            for (std::size_t q = 0; q < count; ++q) {
                // The path carries the sheet's and the question's position, so a message about a
                // field can point to the exact question.
                const std::string at = ItemPath(questionsPath, q);
                // The callback sees only values accepted as question objects, so it can look up
                // fields without checking the type again.
                if (const json* question =
                        r_.Object((*questions)[q], at, "a question " + rules.questionShape, rules.questionKeys))
                    readQuestion(*question, at, read);
            }
            sheets.push_back(std::move(read));
        }
        return sheets;
    }

    // Equal question counts make this an exact rule: three questions on every paper, while extra
    // papers are allowed.
    static SheetRules PaperRules() {
        return {.key = "papers",
                .task = Task::CheckPapers,
                .leastSheets = 3,
                .sheets = "papers",
                .sheetShape = R"(a paper {"questions": [3 questions]})",
                .leastQuestions = 3,
                .mostQuestions = 3,
                .where = "on a paper",
                .questionShape = R"({"question": text, "answer": picture, "correct": true/false, "why": text})",
                .questionKeys = {"question", "answer", "correct", "why"}};
    }

    // Shares the question format of the papers and ReadPictureSheets with them, but a drawing
    // needs just one question and may have more.
    static SheetRules DrawingRules() {
        return {.key = "drawings",
                .task = Task::CheckDrawing,
                .leastSheets = 3,
                .sheets = "drawings",
                .sheetShape = R"(a drawing {"questions": [1 question]})",
                .leastQuestions = 1,
                .mostQuestions = SIZE_MAX,
                .where = "on a drawing",
                .questionShape = R"({"question": text, "answer": picture, "correct": true/false, "why": text})",
                .questionKeys = {"question", "answer", "correct", "why"}};
    }

    // Serves both papers and drawings; `rules` alone tells them apart. The callback runs only
    // during this call, so capturing `this` is enough.
    std::vector<CustomModals::SinglePaper> ReadPictureSheets(const json& day, const SheetRules& rules) {
        return ReadSheets<CustomModals::SinglePaper>(
            day, rules, [this](const json& question, const std::string& at, CustomModals::SinglePaper& paper) {
                CustomModals::PaperQuestion read;
                r_.Text(question, at, "question", kQuestion, read.QuestionDescription);
                r_.Picture(question, at, "answer", read.QuestionImage);
                r_.Bool(question, at, "correct", kCorrect, read.RightAnswer);
                ReadWhy(r_, question, at, read.Why);
                // Added even if one of its fields failed. The failure is already in the reader and
                // keeps the whole day from being returned, so no half-read question gets out.
                paper.paperQuestions.push_back(std::move(read));
            });
    }

    std::vector<CustomModals::SinglePaperWithoutSprites> ReadTextPapers(const json& day) {
        // The counts are those of the picture papers, but the answer is text, which is why the
        // sheets have their own type and callback.
        const SheetRules rules{.key = "textPapers",
                               .task = Task::CheckPapersWithoutSprites,
                               .leastSheets = 3,
                               .sheets = "text papers",
                               .sheetShape = R"(a paper {"questions": [3 questions]})",
                               .leastQuestions = 3,
                               .mostQuestions = 3,
                               .where = "on a paper",
                               .questionShape =
                                   R"({"question": text, "answer": text, "correct": true/false, "why": text})",
                               .questionKeys = {"question", "answer", "correct", "why"}};
        return ReadSheets<CustomModals::SinglePaperWithoutSprites>(
            day, rules,
            [this](const json& question, const std::string& at, CustomModals::SinglePaperWithoutSprites& paper) {
                CustomModals::PaperQuestionWithoutSprites read;
                r_.Text(question, at, "question", kQuestion, read.QuestionDescription);
                r_.Text(question, at, "answer", "the student's answer, as text", read.QuestionAnswerDescription);
                r_.Bool(question, at, "correct", kCorrect, read.RightAnswer);
                ReadWhy(r_, question, at, read.Why);
                // The member has the same name as the type of its elements: on `paper` it is the
                // list, after `CustomModals::` it is one question.
                paper.PaperQuestionWithoutSprites.push_back(std::move(read));
            });
    }

    std::vector<CustomModals::SingleQuestion> ReadRounds(const json& day) {
        // At least two rounds, with one or more questions each. A question here has a list of
        // pictures in place of a single answer, and no "correct" field.
        const SheetRules rules{.key = "questionRounds",
                               .task = Task::AskQuestions,
                               .leastSheets = 2,
                               .sheets = "question rounds",
                               .sheetShape = R"(a round {"questions": [1 or more questions]})",
                               .leastQuestions = 1,
                               .mostQuestions = SIZE_MAX,
                               .where = "in a round",
                               .questionShape = R"({"question": text, "answerPictures": [pictures], "why": text})",
                               .questionKeys = {"question", "answerPictures", "why"}};
        // Raised to zero before the cast: -1 would turn into a huge unsigned number and every list
        // would count as too short. With zero, a list of any length passes.
        const std::size_t pictures = static_cast<std::size_t>(std::max(limits_.answerPictures, 0));
        const std::string count = std::to_string(pictures);
        // Captures `pictures` and `count` by reference, which holds because ReadSheets calls the
        // callback before it returns and keeps no copy.
        return ReadSheets<CustomModals::SingleQuestion>(
            day, rules, [&](const json& question, const std::string& at, CustomModals::SingleQuestion& round) {
                CustomModals::AskTheClassQuestions asked;
                r_.Text(question, at, "question", kQuestion, asked.QuestionsDescription);
                ReadWhy(r_, question, at, asked.Why);
                const json* answers = r_.List(question, at, "answerPictures",
                                              "a list of " + count + " pictures, one for each seated student's answer");
                if (answers) {
                    const std::string answersPath = FieldPath(at, "answerPictures");
                    // Only a shortage is an error; with a limit of 5, four pictures are refused
                    // while six are all read and kept.
                    if (answers->size() < pictures)
                        r_.Fail(answersPath, "needs " + count + " answer pictures, one for each seated student" +
                                                 Found(answers->size()));
                    for (std::size_t p = 0; p < answers->size(); ++p) {
                        CustomModals::Picture picture;
                        r_.Picture((*answers)[p], ItemPath(answersPath, p), picture);
                        asked.AnswerSpritesToChange.push_back(std::move(picture));
                    }
                }
                round.AskTheClassQuestions.push_back(std::move(asked));
            });
    }

    void ReadCorrectAnswers(const json& day, DayContent& content) {
        const json* list = r_.List(day, "", "correctAnswerPictures",
                                   "a list of 2 pictures: the right answer of round 1, then of the later rounds");
        if (!list) return;
        // The early return protects the two fixed indexes below. Exactly two are needed, however
        // many rounds the day has.
        if (list->size() != 2) {
            r_.Fail("correctAnswerPictures",
                    "needs 2 pictures, the right answer of round 1 and of the later rounds" + Found(list->size()));
            return;
        }
        r_.Picture((*list)[0], "correctAnswerPictures[0]", content.correctAnswerQ1);
        r_.Picture((*list)[1], "correctAnswerPictures[1]", content.correctAnswerQ2);
    }

    // The seated students show the wrong answers; one holding the right
    // answer would make the class give it before the picked student does.
    void RefuseRightAnswersInTheClass(const DayContent& content) {
        for (std::size_t r = 0; r < content.questionRounds.size(); ++r) {
            // The first round has its own right answer and all later ones share the second: round
            // index 0 uses `correctAnswerQ1`, indexes 1 and 2 both use `correctAnswerQ2`.
            const CustomModals::Picture& right = r == 0 ? content.correctAnswerQ1 : content.correctAnswerQ2;
            const std::string_view rightName = CustomModals::PictureName(right);
            // A right answer without a name cannot be compared. Going on would make every nameless
            // picture in the round look like a match.
            if (rightName.empty()) continue;
            const auto& questions = content.questionRounds[r].AskTheClassQuestions;
            for (std::size_t q = 0; q < questions.size(); ++q) {
                const auto& pictures = questions[q].AnswerSpritesToChange;
                // Goes through all the pictures and does not stop at the first match, so each
                // offending one is reported under its own path.
                for (std::size_t p = 0; p < pictures.size(); ++p)
                    if (CustomModals::PictureName(pictures[p]) == rightName)
                        r_.Fail(ItemPath(FieldPath(ItemPath(FieldPath(ItemPath("questionRounds", r), "questions"), q),
                                                   "answerPictures"),
                                         p),
                                "is the round's right answer (correctAnswerPictures[" + std::to_string(r == 0 ? 0 : 1) +
                                    "]); a seated student shows a wrong answer, so draw another");
            }
        }
    }

    // Follows the pattern of ReadSheets, but has its own loop because a student holds "habits" and
    // not "questions", and the habits have other fields.
    std::vector<CustomModals::SingleStudentHabit> ReadHallway(const json& day) {
        std::vector<CustomModals::SingleStudentHabit> students;
        constexpr std::string_view kShape = R"(a student {"habits": [1 habit]})";
        const json* list = r_.List(day, "", "hallway", "a list of 3 students, each " + std::string(kShape));
        if (!list) return students;
        // Three is the minimum: further students are read and kept, and with fewer the ones
        // present are still checked.
        if (list->size() < 3) r_.Fail("hallway", "needs 3 students for HallMonitor" + Found(list->size()));
        for (std::size_t s = 0; s < list->size(); ++s) {
            const std::string path = ItemPath("hallway", s);
            const json* student = r_.Object((*list)[s], path, kShape, {"habits"});
            const json* habits =
                student ? r_.List(*student, path, "habits", "a list with the student's 1 habit") : nullptr;
            if (!habits) continue;
            const std::string habitsPath = FieldPath(path, "habits");
            // Exact, unlike the number of students: none and two are both errors. The loop below
            // still reads each habit listed, to report what is wrong inside it.
            if (habits->size() != 1)
                r_.Fail(habitsPath, "needs exactly 1 habit for a hallway student" + Found(habits->size()));
            CustomModals::SingleStudentHabit read;
            for (std::size_t h = 0; h < habits->size(); ++h)
                if (auto habit = ReadHabit((*habits)[h], ItemPath(habitsPath, h)))
                    read.StudentBadHabits.push_back(*habit);
            students.push_back(std::move(read));
        }
        return students;
    }

    // Empty only when the value is not a usable habit object. If single fields fail, the habit
    // comes back partly filled and the reader's recorded failure stops the day.
    std::optional<CustomModals::StudentBadHabits> ReadHabit(const json& value, const std::string& at) {
        const json* habit = r_.Object(
            value, at,
            R"(a habit {"lines": [3 texts], "camMove": [x, y, z], "camRotate": [x, y, z], )"
            R"("letGoIsRight": true/false, "why": text})",
            {"lines", "camMove", "camRotate", "letGoIsRight", "why"});
        if (!habit) return std::nullopt;
        CustomModals::StudentBadHabits read;
        if (const json* lines = r_.List(*habit, at, "lines", "a list of 3 lines telling what the student did")) {
            const std::string linesPath = FieldPath(at, "lines");
            if (lines->size() != kHabitLines) r_.Fail(linesPath, "needs 3 lines" + Found(lines->size()));
            std::string* targets[] = {&read.BadHabitDescription1, &read.BadHabitDescription2,
                                      &read.BadHabitDescription3};
            // Bounded on both sides, since a wrong count has been reported but not returned on:
            // with two lines the third target stays untouched, with five the last two are ignored
            // and nothing is written past `targets`.
            for (std::size_t i = 0; i < lines->size() && i < kHabitLines; ++i)
                r_.Text((*lines)[i], ItemPath(linesPath, i), "a line telling what the student did", *targets[i]);
        }
        // The constant is the largest move the reader is told to accept, in metres; the turn below
        // passes its own limit in degrees.
        r_.Vector(*habit, at, "camMove",
                  "[x, y, z]: where the hallway camera stops, in metres from the hallway's start", kFarthestCamMove,
                  read.CamMove);
        r_.Vector(*habit, at, "camRotate", "[x, y, z]: how the camera turns there to look at the student, in degrees",
                  kLargestCamTurn, read.CamRotate);
        // The field's sense carries over unchanged: true in `RightDecision` means that letting the
        // student go is right.
        r_.Bool(*habit, at, "letGoIsRight", "true or false: whether letting the student go is the right decision",
                read.RightDecision);
        ReadWhy(r_, *habit, at, read.Why);
        return read;
    }

    FieldReader& r_;
    const ContentLimits& limits_;
};

}  // namespace

// An empty result goes with errors held in `reader`, so the caller finds the reasons there.
std::optional<DayContent> ReadDay(const json& value, int index, FieldReader& reader, const ContentLimits& limits) {
    return DayReader(reader, limits).Read(value, index);
}

}  // namespace schoolday::scene
