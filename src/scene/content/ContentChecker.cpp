/*
 * Gathers all findings about a content source into one report of errors and warnings. CheckContent
 * loads the content, takes over the loaders' errors, turns the problems of the career and ads
 * files into the same form and compares the reward list with the days. The days that loaded then
 * go through one DayWarnings object, which remembers texts, drawings and task orders from day to
 * day. It needs Check for each day in file order, then Finish for the rules about the whole list,
 * then Take.
 */
#include "scene/content/ContentChecker.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <map>

#include "day/TaskKinds.h"
#include "flow/GameConstants.h"
#include "scene/content/CapitalsCheck.h"
#include "scene/content/FieldReader.h"
#include "scene/content/GameContent.h"
#include "scene/content/PictureFactory.h"
#include "scene/content/StrokeFont.h"

namespace schoolday::scene {

namespace {

using Task = LevelManager::GamePlayTaskState;

// The warning in Finish spells this number out as "twice", so change both together.
constexpr int kLeastPerPosition = 2;
// The limit is for one sheet, not for the day: 3 wrong answers pass and 4 are warned about.
constexpr int kMostWrongOnAPaper = 3;
// A drawing may come back once this many days have passed.
constexpr int kDaysBetweenDrawings = 5;
// Indexed by the same 0 to 2 as DayContent::tasks and positions_.
constexpr const char* kPositionNames[] = {"first", "second", "third"};
// A day asks for this many calls at least and at most, so that no day is
// over in a minute or drags on (two tasks of marked papers are 18).
constexpr int kFewestCalls = 8;
constexpr int kMostCalls = 15;

// "Capital of  France?" and "capital of france?" are the same question.
std::string Normalised(const std::string& text) {
    // White space at the start is dropped because `out` is still empty, and a run inside becomes
    // one blank. Punctuation stays, so "France" and "France?" differ. The casts to unsigned char
    // are needed because the cctype functions are undefined for negative values, which bytes of
    // non-ASCII text can be.
    std::string out;
    for (char c : text) {
        if (std::isspace(static_cast<unsigned char>(c))) {
            if (!out.empty() && out.back() != ' ') out += ' ';
        } else {
            out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
    }
    // Runs were already cut to one blank, so at most one is left at the end.
    if (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

// Once stores this text as the place of a first use, so that a later repeat can point back to it.
std::string Where(int day, const std::string& field) {
    return "day " + std::to_string(day) + ", field \"" + field + "\"";
}

class DayWarnings {
public:
    explicit DayWarnings(const std::string& file) : file_(file) {}

    void Check(const DayContent& day) {
        // The index is the day's place in the file, so a day left out for an error does not shift
        // the numbers: with day 2 broken, the next one is still day 3. The checks below read day_,
        // so it has to be set first.
        day_ = day.index + 1;
        CheckTaskOrder(day);
        CheckCalls(day);
        CheckSheets(day.papers, "papers");
        CheckSheets(day.drawings, "drawings");
        CheckDrawingsRest(day);
        CheckTextPapers(day);
        CheckRounds(day);
        CheckHallway(day);
    }

    // Runs after the last Check, since it judges the totals of all days. Its warnings carry day 0,
    // which stands for the file as a whole.
    void Finish(std::size_t days) {
        for (std::size_t p = 0; p < 3; ++p)
            for (const TaskKind& kind : kTaskKinds) {
                const Task task = kind.kind;
                // A kind that was never seen in this position gets a fresh 0 from the map, so it
                // is reported as being there on 0 days.
                const int count = positions_[p][task];
                if (count < kLeastPerPosition)
                    Warn(0, "days",
                         "has " + std::string(EnumName(task)) + " as the " + kPositionNames[p] + " task on " +
                             std::to_string(count) + (count == 1 ? " day" : " days") +
                             "; over the days each kind should be each task at least twice");
            }
        if (days < static_cast<std::size_t>(GameConstants::TotalLevelsInGame))
            Warn(0, "days",
                 "holds " + std::to_string(days) + " good days; the game has " +
                     std::to_string(GameConstants::TotalLevelsInGame) + ", so the days come round again after day " +
                     std::to_string(days));
    }

    // Moves the list out, so this comes last.
    std::vector<ContentError> Take() { return std::move(warnings_); }

private:
    void Warn(int day, const std::string& field, std::string message) {
        warnings_.push_back({file_, day, field, std::move(message)});
    }

    void CheckTaskOrder(const DayContent& day) {
        for (std::size_t p = 0; p < 3; ++p) ++positions_[p][day.tasks[p]];
        // The key is the array in order, so the same three kinds in another order are a new entry.
        // emplace keeps the entry already there, so a third day with the same order is also
        // compared with the first one, not the second.
        const auto [first, isNew] = orders_.emplace(day.tasks, day_);
        if (!isNew)
            Warn(day_, "tasks",
                 "has the same three tasks in the same order as day " + std::to_string(first->second) +
                     "; change their order or their kinds");
    }

    // A text asked (or a story told) twice anywhere in the days.
    void Once(std::map<std::string, std::string>& seen, const std::string& text, const std::string& field,
              const char* what) {
        // As with the task orders, the first use stays in the map and each later repeat names that
        // one.
        const auto [first, isNew] = seen.emplace(Normalised(text), Where(day_, field));
        if (!isNew)
            Warn(day_, field,
                 "repeats the " + std::string(what) + " of " + first->second +
                     "; nothing should repeat across the days, so write a new one");
    }

    void Readable(const CustomModals::Picture& picture, const std::string& field) {
        // The name tells what kind of picture this is; one that is not handwriting has no letters
        // to measure and is passed over.
        const std::string_view name = CustomModals::PictureName(picture);
        if (!name.starts_with("text:")) return;
        // Skips the 5 characters of "text:".
        const std::string_view text = name.substr(5);
        const float height = HandwritingLetterHeight(text, kPictureSize);
        // Independent of the size check below, so one answer can get both warnings.
        if (auto hint = CapitalsHint(text)) Warn(day_, field, std::move(*hint));
        // Compares the height before rounding, and a letter of exactly the smallest height passes.
        // Rounding is for the message only.
        if (height < kSmallestReadableLetter)
            Warn(day_, field,
                 "writes \"" + std::string(text) + "\" in letters " + std::to_string(std::lround(height)) +
                     " pixels tall, too small to read; give a shorter answer (letters should be at least " +
                     std::to_string(std::lround(kSmallestReadableLetter)) + " pixels)");
    }

    // Every call a player can get wrong is explained after it; an empty
    // `why` never loads, so here it is one left out.
    void Explained(const std::string& why, const std::string& at) {
        if (why.empty())
            Warn(day_, FieldPath(at, "why"),
                 "is missing; give one line that explains the right call, shown to a player who gets it wrong");
    }

    void CheckCalls(const DayContent& day) {
        // Both limits are allowed: 8 and 15 calls pass, 7 and 16 are warned about.
        const int calls = CallsOf(day);
        if (calls < kFewestCalls || calls > kMostCalls)
            Warn(day_, "tasks",
                 "asks for " + std::to_string(calls) + " calls; a day should ask for " + std::to_string(kFewestCalls) +
                     " to " + std::to_string(kMostCalls) +
                     " (a call for each paper row, drawing, question round and hallway student, 3 for catching the "
                     "cheater), so change a task");
    }

    // Marking needs both marks: all right needs no No, all wrong no Yes.
    void BothMarks(int right, int wrong, const std::string& field) {
        // With nothing to mark, both counts are 0 and both warnings below would appear.
        if (right + wrong == 0) return;
        if (wrong == 0)
            Warn(day_, field, "has only right answers, so marking it never needs a No; make some answers wrong");
        if (right == 0)
            Warn(day_, field, "has only wrong answers, so marking it never needs a Yes; make some answers right");
    }

    void WrongOnASheet(int wrong, const std::string& field) {
        if (wrong > kMostWrongOnAPaper)
            Warn(day_, field,
                 "has " + std::to_string(wrong) + " wrong answers; a paper should have at most " +
                     std::to_string(kMostWrongOnAPaper));
    }

    // Serves the papers and the drawings alike. The limit on wrong answers is held against each
    // sheet, but the need for both marks against all sheets of the day together: a paper with no
    // wrong answer is fine when another paper of that day has one.
    void CheckSheets(const std::vector<CustomModals::SinglePaper>& sheets, const std::string& key) {
        int right = 0, wrong = 0;
        for (std::size_t s = 0; s < sheets.size(); ++s) {
            const std::string sheet = ItemPath(key, s);
            int wrongHere = 0;
            const auto& questions = sheets[s].paperQuestions;
            for (std::size_t q = 0; q < questions.size(); ++q) {
                const std::string at = ItemPath(FieldPath(sheet, "questions"), q);
                // Papers, drawings, text papers and question rounds share questions_, so a
                // question that moves from one kind of task to another still counts as repeated.
                Once(questions_, questions[q].QuestionDescription, FieldPath(at, "question"), "question");
                Readable(questions[q].QuestionImage, FieldPath(at, "answer"));
                Explained(questions[q].Why, at);
                (questions[q].RightAnswer ? right : wrong) += 1;
                // Counted beside the day's total because WrongOnASheet needs the number for this
                // sheet alone.
                wrongHere += questions[q].RightAnswer ? 0 : 1;
            }
            WrongOnASheet(wrongHere, sheet);
        }
        BothMarks(right, wrong, key);
    }

    // The same drawing on a student's paper only after a few days' rest
    // (a scribble is no subject).
    void CheckDrawingsRest(const DayContent& day) {
        for (std::size_t s = 0; s < day.drawings.size(); ++s) {
            const auto& questions = day.drawings[s].paperQuestions;
            for (std::size_t q = 0; q < questions.size(); ++q) {
                const std::string name(CustomModals::PictureName(questions[q].QuestionImage));
                if (!name.starts_with("drawing:") || name == "drawing:scribble") continue;
                const std::string field = FieldPath(ItemPath(FieldPath(ItemPath("drawings", s), "questions"), q), "answer");
                const auto last = drawnOn_.find(name);
                // The same drawing twice on one day is let through. After day 2, day 6 is warned
                // about (4 is less than 5) and day 7 is not. Days left out for an error still
                // count towards the gap, as day_ is the place in the file.
                if (last != drawnOn_.end() && last->second != day_ && day_ - last->second < kDaysBetweenDrawings)
                    Warn(day_, field,
                         "shows the " + name.substr(8) + " of day " + std::to_string(last->second) +
                             " again; a drawing should not come back within " + std::to_string(kDaysBetweenDrawings) +
                             " days, so draw something else");
                // Noted even after a warning, so the gap runs from the latest showing: with days
                // 1, 4 and 7, day 4 is held against day 1 and day 7 against day 4. This relies on
                // the days coming in rising order.
                drawnOn_[name] = day_;
            }
        }
    }

    // Follows the rules of CheckSheets for papers whose questions have another type and no
    // picture, so there is no handwriting to check.
    void CheckTextPapers(const DayContent& day) {
        int right = 0, wrong = 0;
        for (std::size_t s = 0; s < day.textPapers.size(); ++s) {
            const std::string sheet = ItemPath("textPapers", s);
            int wrongHere = 0;
            const auto& questions = day.textPapers[s].PaperQuestionWithoutSprites;
            for (std::size_t q = 0; q < questions.size(); ++q) {
                const std::string at = ItemPath(FieldPath(sheet, "questions"), q);
                Once(questions_, questions[q].QuestionDescription, FieldPath(at, "question"), "question");
                Explained(questions[q].Why, at);
                (questions[q].RightAnswer ? right : wrong) += 1;
                wrongHere += questions[q].RightAnswer ? 0 : 1;
            }
            WrongOnASheet(wrongHere, sheet);
        }
        BothMarks(right, wrong, "textPapers");
    }

    // These questions are not tallied as right or wrong, so BothMarks and WrongOnASheet have no
    // part here.
    void CheckRounds(const DayContent& day) {
        for (std::size_t r = 0; r < day.questionRounds.size(); ++r) {
            const auto& questions = day.questionRounds[r].AskTheClassQuestions;
            for (std::size_t q = 0; q < questions.size(); ++q) {
                const std::string at = ItemPath(FieldPath(ItemPath("questionRounds", r), "questions"), q);
                Once(questions_, questions[q].QuestionsDescription, FieldPath(at, "question"), "question");
                Explained(questions[q].Why, at);
                const auto& pictures = questions[q].AnswerSpritesToChange;
                for (std::size_t p = 0; p < pictures.size(); ++p)
                    Readable(pictures[p], ItemPath(FieldPath(at, "answerPictures"), p));
            }
        }
        // The two pictures of correct answers belong to the day, not to a round, so they are
        // checked once, after the loop.
        if (!day.questionRounds.empty()) {
            Readable(day.correctAnswerQ1, "correctAnswerPictures[0]");
            Readable(day.correctAnswerQ2, "correctAnswerPictures[1]");
        }
    }

    void CheckHallway(const DayContent& day) {
        // Tallied over all habits of all students of the day. A day with a single habit can hold
        // just one verdict, so the check at the end needs more than one.
        int letGo = 0, punish = 0;
        for (std::size_t s = 0; s < day.hallway.size(); ++s)
            for (std::size_t h = 0; h < day.hallway[s].StudentBadHabits.size(); ++h) {
                const auto& habit = day.hallway[s].StudentBadHabits[h];
                const std::string at = ItemPath(FieldPath(ItemPath("hallway", s), "habits"), h);
                // The three lines are compared as one text, so moving a line break does not make a
                // story new: "Sam ran" and "away" match "Sam" and "ran away". Blanks from empty
                // lines vanish in Normalised.
                const std::string story =
                    habit.BadHabitDescription1 + " " + habit.BadHabitDescription2 + " " + habit.BadHabitDescription3;
                Once(stories_, story, FieldPath(at, "lines"), "hallway story");
                Explained(habit.Why, at);
                (habit.RightDecision ? letGo : punish) += 1;
            }
        // A walk where every student gets the same verdict is learnt on day one.
        if (letGo + punish > 1 && (letGo == 0 || punish == 0))
            Warn(day_, "hallway",
                 letGo == 0 ? "has only students to punish, so Let go is never right; let one of them go"
                            : "has only students to let go, so Punish is never right; make one deserve a punishment");
    }

    // A reference, so the caller's string has to outlive this object.
    const std::string& file_;
    int day_ = 0;
    std::vector<ContentError> warnings_;
    // For each position, the number of days that have a given kind there.
    std::array<std::map<Task, int>, 3> positions_;
    // Each task order with the first day that used it.
    std::map<std::array<Task, 3>, int> orders_;
    // Normalised text with the place of its first use. Stories have their own map, so they are not
    // compared with questions.
    std::map<std::string, std::string> questions_, stories_;
    // Each drawing's full picture name with the latest day that showed it.
    std::map<std::string, int> drawnOn_;
};

// classes.json and ads.json give each problem as "FILE: [field ]F should
// ...", which becomes the file, the field and the rest.
void AddFileErrors(const std::vector<std::string>& problems, std::vector<ContentError>& errors) {
    for (const std::string& problem : problems) {
        // The first ": " ends the file name; later ones stay in the message. A problem without any
        // is kept whole, with no file.
        const std::size_t colon = problem.find(": ");
        if (colon == std::string::npos) {
            errors.push_back({"", 0, "", problem});
            continue;
        }
        // For example, "ads.json: field VideoReward should hold a number" ends as file "ads.json",
        // field "VideoReward" and message "should hold a number".
        ContentError error{problem.substr(0, colon), 0, "", problem.substr(colon + 2)};
        if (error.message.starts_with("field ")) error.message.erase(0, 6);
        const std::size_t space = error.message.find(' ');
        // "VideoReward should hold ...": a field path, then what it should hold.
        if (space != std::string::npos && error.message.compare(space + 1, 7, "should ") == 0) {
            // Copied before the next line erases it from the message.
            error.field = error.message.substr(0, space);
            error.message.erase(0, space + 1);
        }
        errors.push_back(std::move(error));
    }
}

// The days a file holds: those that loaded and those left out for an error.
std::size_t AuthoredDays(const LoadedContent& days) {
    // A day can have several errors but counts once, and errors with day 0 are about the file.
    // With 10 days loaded and errors on days 3, 3 and 7, the file holds 12. The sum works because
    // a day with an error is not among those loaded.
    std::vector<int> broken;
    for (const ContentError& error : days.errors)
        if (error.day > 0 && std::find(broken.begin(), broken.end(), error.day) == broken.end())
            broken.push_back(error.day);
    return days.days.size() + broken.size();
}

// Each day pays its own reward; with a short list the last days pay nothing.
void CheckRewardPerDay(const GameContent& content, std::vector<ContentError>& errors) {
    const std::size_t days = AuthoredDays(content.days);
    const std::size_t rewards = content.career.RewardPerLevel.size();
    // A career file with errors of its own is not judged on top of them, and without days there is
    // nothing to compare. Too many rewards are reported just as too few are.
    if (!content.careerErrors.empty() || days == 0 || rewards == days) return;
    errors.push_back({content.careerFile, 0, "RewardPerLevel",
                      "holds " + std::to_string(rewards) + " rewards for the " + std::to_string(days) +
                          " days of " + content.daysFile + "; give each day one reward, in the order of the days"});
}

}  // namespace

// A kind without a counter adds nothing, and a kind that stands twice in the day is counted twice.
int CallsOf(const DayContent& day) {
    int calls = 0;
    for (const Task task : day.tasks)
        if (const auto count = KindOf(task).calls) calls += count(day);
    return calls;
}

std::vector<ContentError> WarnAboutDays(const LoadedContent& days, const std::string& file) {
    DayWarnings warnings(file);
    for (const DayContent& day : days.days) warnings.Check(day);
    // Gets the number of days that loaded, not of those in the file.
    warnings.Finish(days.days.size());
    return warnings.Take();
}

ContentReport CheckContent(const ContentSource& source) {
    const GameContent content = LoadGameContent(source);
    ContentReport report;
    report.errors = content.days.errors;
    report.goodDays = static_cast<int>(content.days.days.size());
    AddFileErrors(content.careerErrors, report.errors);
    AddFileErrors(content.adsErrors, report.errors);
    CheckRewardPerDay(content, report.errors);
    // A days file that is not a list of days at all has nothing to warn about.
    const bool fileReadable = std::none_of(report.errors.begin(), report.errors.end(),
                                           [](const ContentError& e) { return e.day == 0 && e.file.ends_with("days.json"); });
    // Errors in single days do not stop the warnings, which then cover the days that loaded.
    // Without this condition, an unreadable file would also be told that each task kind is missing
    // from each position.
    if (fileReadable) report.warnings = WarnAboutDays(content.days, content.daysFile);
    return report;
}

}  // namespace schoolday::scene
