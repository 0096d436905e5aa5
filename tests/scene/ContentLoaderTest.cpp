// The authored days: the shipped file loads whole, and broken content is
// reported by file, day and field while the other days still load.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>

#include <nlohmann/json.hpp>

#include "scene/content/ContentLoader.h"

namespace schoolday::scene {
namespace {

using nlohmann::json;
using Task = LevelManager::GamePlayTaskState;

// Stands in the errors as the file's name. ParseDays is given the text itself, so nothing is
// opened under this path.
const std::string kFile = "data/days.json";

// Joins the errors one to a line, both for failure messages and for searching the whole report at
// once.
std::string AllErrors(const LoadedContent& content) {
    std::string text;
    for (const ContentError& error : content.errors) text += error.Text() + "\n";
    return text;
}

// The static local is loaded on the first call and then shared by the tests of the shipped days.
// They get it as const, so one test cannot change what the next one sees.
const LoadedContent& ShippedDays() {
    static const LoadedContent days =
        LoadDays(ContentSource::BuiltIn().Read("days.json", "days"), ContentLimits{});
    return days;
}

TEST(ContentShippedDays, LoadWithoutErrors) {
    const LoadedContent& content = ShippedDays();
    EXPECT_TRUE(content.errors.empty()) << AllErrors(content);
    ASSERT_GE(content.days.size(), 5u);
    // A day keeps the index of its place in the file even when another day is left out, so a gap
    // between index and position would show that a day was dropped.
    for (std::size_t i = 0; i < content.days.size(); ++i) EXPECT_EQ(content.days[i].index, static_cast<int>(i));
}

TEST(ContentShippedDays, ShowEveryTaskKindInTheFirstThreeDaysAndEachKindFirstAndLater) {
    const LoadedContent& content = ShippedDays();
    ASSERT_GE(content.days.size(), 3u);
    // Sets drop duplicates, so their sizes count the different kinds seen. `later` gathers the
    // second and third tasks together.
    std::set<Task> early, first, later;
    for (std::size_t d = 0; d < content.days.size(); ++d)
        for (std::size_t t = 0; t < 3; ++t) {
            const Task task = content.days[d].tasks[t];
            // Three days have nine task slots, enough for the six kinds with three to spare.
            if (d < 3) early.insert(task);
            (t == 0 ? first : later).insert(task);
        }
    EXPECT_EQ(early.size(), 6u);
    // A day has only one first task, so this needs at least six shipped days, more than the guard
    // above asks for.
    EXPECT_EQ(first.size(), 6u);
    EXPECT_EQ(later.size(), 6u);
}

TEST(ContentShippedDays, GiveEveryMarkingTaskBothRightAndWrongAnswers) {
    for (const DayContent& day : ShippedDays().days) {
        SCOPED_TRACE("day " + std::to_string(day.index + 1));
        // Takes the way to reach the questions as a parameter because picture papers and text
        // papers keep them under different names. Both truth values must turn up somewhere in the
        // day's whole set; a single sheet may be all right or all wrong. A day without this task
        // has no sheets and passes.
        const auto mixed = [](const auto& sheets, auto questionsOf) {
            std::set<bool> seen;
            for (const auto& sheet : sheets)
                for (const auto& question : questionsOf(sheet)) seen.insert(question.RightAnswer);
            return sheets.empty() || seen.size() == 2;
        };
        // Returns a copy of the questions. The range loop in `mixed` keeps that temporary alive
        // until the loop ends.
        const auto pictureQuestions = [](const CustomModals::SinglePaper& p) { return p.paperQuestions; };
        EXPECT_TRUE(mixed(day.papers, pictureQuestions));
        EXPECT_TRUE(mixed(day.drawings, pictureQuestions));
        EXPECT_TRUE(mixed(day.textPapers, [](const auto& p) { return p.PaperQuestionWithoutSprites; }));
        std::set<bool> decisions;
        // Taking the first habit is enough, since the loader accepts exactly one for each hallway
        // student.
        for (const auto& student : day.hallway) decisions.insert(student.StudentBadHabits.front().RightDecision);
        EXPECT_TRUE(day.hallway.empty() || decisions.size() == 2);
    }
}

TEST(ContentShippedDays, WalkTheHallwayCameraForwardFromStudentToStudent) {
    for (const DayContent& day : ShippedDays().days) {
        // Starts again at 0 for each day, so the first student must already stand beyond the
        // start. Each later one must be strictly further on: 4, 8, 12 passes, 4, 4, 8 does not.
        float lastZ = 0.0f;
        for (const auto& student : day.hallway) {
            const auto& habit = student.StudentBadHabits.front();
            EXPECT_GT(habit.CamMove.z, lastZ) << "day " << day.index + 1;
            lastZ = habit.CamMove.z;
        }
    }
}

// Two good days; each broken case spoils one of them.
json GoodDays() {
    const json text = {{"text", "7"}};
    const json question = {{"question", "3 + 4 = ?"}, {"answer", text}, {"correct", true}, {"why", "3 + 4 is 7."}};
    const json paper = {{"questions", {question, question, question}}};
    const json habit = {{"lines", {"Running", "In the hallway", "Late for class"}},
                        {"camMove", {0, 0, 4}},
                        {"camRotate", {10, 30, 0}},
                        {"letGoIsRight", false},
                        {"why", "Running in the hallway is not allowed."}};
    // The inner braces make a list holding one habit, which is the number the loader demands.
    const json student = {{"habits", {habit}}};
    // Leaves out the why, as the text question below does, so the good days also cover content
    // that loads without one.
    const json drawing = {
        {"questions", {{{"question", "Draw a house"}, {"answer", {{"drawing", "house"}}}, {"correct", true}}}}};
    const json textQuestion = {{"question", "Capital of France?"}, {"answer", "Paris"}, {"correct", true}};
    const json textPaper = {{"questions", {textQuestion, textQuestion, textQuestion}}};
    json pictures = json::array();
    // Six pictures match the default ContentLimits. The test that raises the limit to 8 relies on
    // there being no more than that.
    for (const char* n : {"1", "2", "3", "4", "5", "6"}) pictures.push_back({{"text", n}});
    const json round = {
        {"questions", {{{"question", "What is 3 + 4?"}, {"answerPictures", pictures}, {"why", "3 + 4 is 7."}}}}};
    // The first day's FindCheater has no content field beside it, while each of the other five
    // kinds brings its own. AskQuestions brings two: the rounds and the pictures of the right
    // answers.
    return {{"days",
             {{{"tasks", {"FindCheater", "CheckPapers", "HallMonitor"}},
               {"papers", {paper, paper, paper}},
               {"hallway", {student, student, student}}},
              {{"tasks", {"CheckDrawing", "AskQuestions", "CheckPapersWithoutSprites"}},
               {"drawings", {drawing, drawing, drawing}},
               {"questionRounds", {round, round}},
               {"correctAnswerPictures", {text, {{"drawing", "apple"}}}},
               {"textPapers", {textPaper, textPaper, textPaper}}}}}};
}

// Writes the document out as text first, so the tests go through the same parsing as a file's
// contents would.
LoadedContent Parse(const json& document) { return ParseDays(document.dump(), kFile, ContentLimits{}); }

TEST(ContentLoader, ReadsAGoodDayIntoTheTaskRecords) {
    json document = GoodDays();
    // These edits make one entry differ from its otherwise identical neighbours, at places other
    // than the first. A loader that mixed up papers, questions or students would then give a wrong
    // value below.
    document["days"][0]["papers"][1]["questions"][2]["correct"] = false;
    document["days"][0]["hallway"][2]["habits"][0]["letGoIsRight"] = true;
    document["days"][0]["hallway"][2]["habits"][0]["camMove"] = {0.5, 0, 12};
    const LoadedContent content = Parse(document);
    ASSERT_TRUE(content.errors.empty()) << AllErrors(content);
    ASSERT_EQ(content.days.size(), 2u);

    const DayContent& first = content.days[0];
    // Compares the order as well as the kinds, since the day plays its tasks in the order written.
    EXPECT_EQ(first.tasks, (std::array{Task::FindCheater, Task::CheckPapers, Task::HallMonitor}));
    const auto& question = first.papers[1].paperQuestions[2];
    EXPECT_EQ(question.QuestionDescription, "3 + 4 = ?");
    EXPECT_EQ(question.Why, "3 + 4 is 7.");
    // A picture's name is its kind, a colon and its value, so {"text": "7"} becomes "text:7" and
    // the apple drawing "drawing:apple".
    EXPECT_EQ(CustomModals::PictureName(question.QuestionImage), "text:7");
    EXPECT_FALSE(question.RightAnswer);
    EXPECT_TRUE(first.papers[1].paperQuestions[1].RightAnswer);
    const auto& habit = first.hallway[2].StudentBadHabits.at(0);
    EXPECT_EQ(habit.BadHabitDescription1, "Running");
    EXPECT_EQ(habit.BadHabitDescription3, "Late for class");
    // Exact comparison works because 0.5 and 12 have exact float values.
    EXPECT_EQ(habit.CamMove, glm::vec3(0.5f, 0.0f, 12.0f));
    EXPECT_EQ(habit.CamRotate, glm::vec3(10.0f, 30.0f, 0.0f));
    EXPECT_TRUE(habit.RightDecision);
    EXPECT_EQ(habit.Why, "Running in the hallway is not allowed.");
    // Lists for tasks the day does not have stay empty, which the tests of the shipped days use to
    // skip them.
    EXPECT_TRUE(first.drawings.empty() && first.questionRounds.empty() && first.textPapers.empty());

    const DayContent& second = content.days[1];
    EXPECT_EQ(second.index, 1);
    const auto& asked = second.questionRounds[1].AskTheClassQuestions.at(0);
    EXPECT_EQ(asked.QuestionsDescription, "What is 3 + 4?");
    EXPECT_EQ(asked.Why, "3 + 4 is 7.");
    // Stops the test here if the count is wrong, because the next line reads the fifth picture.
    // Counted from 0, picture 4 is the one showing "5".
    ASSERT_EQ(asked.AnswerSpritesToChange.size(), 6u);
    EXPECT_EQ(CustomModals::PictureName(asked.AnswerSpritesToChange[4]), "text:5");
    // The two entries of correctAnswerPictures land in separate fields, in the order written.
    EXPECT_EQ(CustomModals::PictureName(second.correctAnswerQ1), "text:7");
    EXPECT_EQ(CustomModals::PictureName(second.correctAnswerQ2), "drawing:apple");
    EXPECT_EQ(second.textPapers[2].PaperQuestionWithoutSprites.at(0).QuestionAnswerDescription, "Paris");
    // A question without a why still loads, with none.
    EXPECT_EQ(second.textPapers[2].PaperQuestionWithoutSprites.at(0).Why, "");
    EXPECT_EQ(CustomModals::PictureName(second.drawings[0].paperQuestions.at(0).QuestionImage), "drawing:house");
}

TEST(ContentLoader, WritesAnErrorAsFileDayFieldAndWhatToDo) {
    json document = GoodDays();
    document["days"][0]["papers"].erase(2);
    const LoadedContent content = Parse(document);
    ASSERT_EQ(content.errors.size(), 1u) << AllErrors(content);
    // The one place where the whole sentence is compared for an error inside a day. The cases
    // further down check day, field and message separately, so a change in how the parts are
    // joined shows up here.
    EXPECT_EQ(content.errors[0].Text(),
              "data/days.json, day 1, field \"papers\": needs 3 papers for CheckPapers, found 2");
}

// A way to spoil the good days and the error it should give. `day` counts from 1 as in the
// messages, while `spoil` indexes the list from 0, so an edit of d[1] expects day 2. `message`
// need only be part of the error's text.
struct Broken {
    const char* what;
    std::function<void(json& days)> spoil;
    int day;
    std::string field;
    std::string message;
};

TEST(ContentLoader, ReportsBrokenContentByDayAndFieldAndLeavesOnlyThatDayOut) {
    const Broken cases[] = {
        {"unknown task", [](json& d) { d[1]["tasks"][1] = "AskQuestion"; }, 2, "tasks[1]",
         "\"AskQuestion\" is not a task kind; use one of FindCheater, HallMonitor"},
        {"task twice", [](json& d) { d[0]["tasks"][2] = "CheckPapers"; }, 1, "tasks[2]",
         "CheckPapers is already one of the day's tasks"},
        {"two tasks", [](json& d) { d[0]["tasks"].erase(2); }, 1, "tasks", "needs 3 task kinds, found 2"},
        {"tasks not a list", [](json& d) { d[0]["tasks"] = "FindCheater"; }, 1, "tasks", "found a string"},
        {"content missing", [](json& d) { d[1].erase("drawings"); }, 2, "drawings",
         "is missing; the day's CheckDrawing task"},
        {"content of another task", [](json& d) { d[1]["hallway"] = d[0]["hallway"]; }, 2, "hallway",
         "is content for HallMonitor, which is not one of the day's tasks"},
        {"misspelt field", [](json& d) { d[0]["paper"] = json::array(); }, 1, "paper", "is not part of a day"},
        {"day not an object", [](json& d) { d[1] = json::array(); }, 2, "", "should be a day {\"tasks\""},
        {"a paper short", [](json& d) { d[0]["papers"][1]["questions"].erase(0); }, 1, "papers[1].questions",
         "needs 3 questions on a paper, found 2"},
        {"a paper long", [](json& d) { d[0]["papers"][0]["questions"].push_back(d[0]["papers"][0]["questions"][0]); },
         1, "papers[0].questions", "found 4"},
        {"drawings short", [](json& d) { d[1]["drawings"].erase(0); }, 2, "drawings",
         "needs 3 drawings for CheckDrawing, found 2"},
        {"drawing blank", [](json& d) { d[1]["drawings"][2]["questions"] = json::array(); }, 2, "drawings[2].questions",
         "needs at least 1 question"},
        {"text papers short", [](json& d) { d[1]["textPapers"] = json::array(); }, 2, "textPapers",
         "needs 3 text papers for CheckPapersWithoutSprites, found 0"},
        {"one round", [](json& d) { d[1]["questionRounds"].erase(1); }, 2, "questionRounds",
         "needs 2 question rounds for AskQuestions, found 1"},
        {"empty round", [](json& d) { d[1]["questionRounds"][1]["questions"] = json::array(); }, 2,
         "questionRounds[1].questions", "needs at least 1 question in a round"},
        {"too few answer pictures",
         [](json& d) { d[1]["questionRounds"][0]["questions"][0]["answerPictures"].erase(5); }, 2,
         "questionRounds[0].questions[0].answerPictures",
         "needs 6 answer pictures, one for each seated student, found 5"},
        {"no correct answers", [](json& d) { d[1].erase("correctAnswerPictures"); }, 2, "correctAnswerPictures",
         "is missing"},
        {"one correct answer", [](json& d) { d[1]["correctAnswerPictures"].erase(1); }, 2, "correctAnswerPictures",
         "needs 2 pictures"},
        {"hallway short", [](json& d) { d[0]["hallway"].erase(0); }, 1, "hallway",
         "needs 3 students for HallMonitor, found 2"},
        {"two habits", [](json& d) { d[0]["hallway"][2]["habits"].push_back(d[0]["hallway"][2]["habits"][0]); }, 1,
         "hallway[2].habits", "needs exactly 1 habit for a hallway student, found 2"},
        {"two lines", [](json& d) { d[0]["hallway"][0]["habits"][0]["lines"].erase(2); }, 1,
         "hallway[0].habits[0].lines", "needs 3 lines, found 2"},
        {"string for a bool", [](json& d) { d[0]["papers"][1]["questions"][0]["correct"] = "yes"; }, 1,
         "papers[1].questions[0].correct",
         "should hold true or false: whether the student's answer is right, found a string"},
        {"number for a text", [](json& d) { d[1]["textPapers"][0]["questions"][1]["answer"] = 7; }, 2,
         "textPapers[0].questions[1].answer", "should hold the student's answer, as text, found a number"},
        {"empty question", [](json& d) { d[0]["papers"][0]["questions"][0]["question"] = " "; }, 1,
         "papers[0].questions[0].question", "is empty"},
        {"missing decision", [](json& d) { d[0]["hallway"][1]["habits"][0].erase("letGoIsRight"); }, 1,
         "hallway[1].habits[0].letGoIsRight", "is missing; it should hold true or false"},
        {"short pose",
         [](json& d) {
             // Two numbers where a position needs three. Braces that start with a number make a
             // list, while those that hold a name and a value make an object, as the drawing case
             // below does.
             d[0]["hallway"][1]["habits"][0]["camMove"] = {0, 4};
         },
         1, "hallway[1].habits[0].camMove", "in metres from the hallway's start, found a list of 2"},
        {"huge pose", [](json& d) { d[0]["hallway"][1]["habits"][0]["camRotate"][1] = 1e300; }, 1,
         "hallway[1].habits[0].camRotate[1]", "should be a number between -360 and 360, found 1e+300"},
        {"unknown drawing",
         [](json& d) {
             // The shape is right and only the name is unknown, so this reaches the check of the
             // drawing's name and not the one for a picture's form.
             d[1]["drawings"][2]["questions"][0]["answer"] = {{"drawing", "horse"}};
         },
         2, "drawings[2].questions[0].answer", "not a drawing we can draw"},
        {"picture as plain text", [](json& d) { d[0]["papers"][0]["questions"][0]["answer"] = "7"; }, 1,
         "papers[0].questions[0].answer", "should be a picture such as {\"text\": \"7\"}"},
        {"bad answer picture",
         [](json& d) {
             d[1]["questionRounds"][1]["questions"][0]["answerPictures"][3] = {{"color", "teal"}};
         },
         2, "questionRounds[1].questions[0].answerPictures[3]", "not a colour we know"},
        {"stray key in a question", [](json& d) { d[0]["papers"][2]["questions"][1]["points"] = 2; }, 1,
         "papers[2].questions[1].points", "is not part of a question {\"question\": text, \"answer\": picture"},
        {"a why that is no text", [](json& d) { d[1]["textPapers"][0]["questions"][1]["why"] = 3; }, 2,
         "textPapers[0].questions[1].why", "should hold one line that explains the right call, shown after a wrong one, found a number"},
    };
    for (const Broken& broken : cases) {
        SCOPED_TRACE(broken.what);
        // A fresh document for each case, so an edit made by one is not there for the next.
        json document = GoodDays();
        broken.spoil(document["days"]);
        const LoadedContent content = Parse(document);
        // One mistake may cause several errors, so the expected one is searched for and not
        // assumed to come first.
        const auto match = std::find_if(content.errors.begin(), content.errors.end(), [&](const ContentError& e) {
            return e.day == broken.day && e.field == broken.field &&
                   e.message.find(broken.message) != std::string::npos;
        });
        EXPECT_NE(match, content.errors.end()) << AllErrors(content);
        // Whatever else is reported must still be about the spoilt day. An error on the other day
        // would mean that the damage had spread.
        for (const ContentError& error : content.errors) {
            EXPECT_EQ(error.file, kFile);
            EXPECT_EQ(error.day, broken.day) << error.Text();
        }
        ASSERT_EQ(content.days.size(), 1u);
        // The day that is left keeps its own index: with day 1 broken the survivor is index 1,
        // although it is now the first in the list. With day 2 broken it is index 0.
        EXPECT_EQ(content.days[0].index, broken.day == 1 ? 1 : 0);
    }
}

TEST(ContentLoader, ReportsAFileThatIsNoListOfDaysAndLoadsNothing) {
    // Balanced brackets 100,000 deep, used twice below. The first use never closes its outer
    // object and so is not valid JSON. The second is well formed, so the loader has to get through
    // the whole depth and then report that a day is a list.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    // The numbers sit on either side of what can be stored. 1e999 is too large for a double and
    // fails the parse, while 1e308 fits and is refused later as a task kind. 18446744073709551616
    // is one more than the largest 64-bit integer, yet still parses, as a floating-point number,
    // so the complaint is about the extra key.
    const std::pair<std::string, std::string> cases[] = {
        {"", "is empty; it should hold an object {\"days\": [...]}"},
        {" \n\t", "is empty"},
        {"{\"days\": [", "is not valid JSON (parse error at line 1, column 11"},
        {"{\"days\": [1e999]}", "is not valid JSON (number overflow"},
        {"\"\xff\"", "is not valid JSON"},
        {"{\"days\": " + deep, "is not valid JSON"},
        {"[]", "should be an object {\"days\": [...]}, found a list"},
        {"42", "found a number"},
        {"{}", "is missing; it should hold the list of days"},
        {"{\"days\": {}}", "found an object"},
        {"{\"days\": []}", "holds no days; add at least one"},
        {"{\"days\": [" + deep + "]}", "should be a day {\"tasks\": [...]"},
        {"{\"days\": [{\"tasks\": [\"FindCheater\", \"FindCheater\", 1e308]}]}", "should hold a task kind"},
        {"{\"days\": [], \"extra\": 18446744073709551616}", "is not part of an object {\"days\": [...]}"},
    };
    for (const auto& [text, message] : cases) {
        // Cuts the text short because the deeply nested cases run to 200,000 characters.
        SCOPED_TRACE(text.substr(0, 60));
        const LoadedContent content = ParseDays(text, kFile, ContentLimits{});
        EXPECT_TRUE(content.days.empty());
        // Must hold before the first error is read below.
        ASSERT_FALSE(content.errors.empty());
        // Searches all the errors together, since a file can have several: the last case has both
        // an empty list of days and a key that does not belong.
        EXPECT_NE(AllErrors(content).find(message), std::string::npos) << AllErrors(content);
        EXPECT_EQ(content.errors[0].file, kFile);
    }
}

TEST(ContentLoader, TakesTheAnswerPictureCountFromTheClass) {
    // The good round holds six pictures, so a limit of 8 makes the second day fail. The first day
    // has no rounds and still loads, which leaves one.
    const LoadedContent content = ParseDays(GoodDays().dump(), kFile, ContentLimits{8});
    EXPECT_NE(AllErrors(content).find("needs 8 answer pictures"), std::string::npos) << AllErrors(content);
    EXPECT_EQ(content.days.size(), 1u);
}

TEST(ContentLoader, NamesAFileItCannotReadAndWhatToDo) {
    const std::filesystem::path folder = std::filesystem::path(::testing::TempDir()) / "schoolday-content-test";
    std::filesystem::create_directories(folder);
    // Opening the stream already creates the file, and nothing is written to it, so it stays at
    // zero bytes.
    std::ofstream(folder / "empty.json").flush();
    std::ofstream(folder / "good.json") << GoodDays().dump();
    // Three different failures: no such path, a path that is a folder, and a file that opens but
    // holds nothing. Each has its own message.
    const std::pair<std::filesystem::path, std::string> cases[] = {
        {folder / "missing.json", "is missing; the game reads its days from this file"},
        {folder, "is not a file"},
        {folder / "empty.json", "is empty"},
    };
    for (const auto& [file, message] : cases) {
        SCOPED_TRACE(file.string());
        const LoadedContent content = LoadDays(file, ContentLimits{});
        EXPECT_TRUE(content.days.empty());
        ASSERT_EQ(content.errors.size(), 1u);
        // Searching backwards from position 0 can match only at the start, so this asks whether
        // the text begins with the path. The colon follows at once, because an error about the
        // file as a whole names no day or field.
        EXPECT_EQ(content.errors[0].Text().rfind(file.string() + ": ", 0), 0u) << content.errors[0].Text();
        EXPECT_NE(content.errors[0].message.find(message), std::string::npos) << content.errors[0].message;
    }
    // Reads a good file from the same folder, which shows that the failures above come from the
    // files themselves and not from the place they are in.
    EXPECT_EQ(LoadDays(folder / "good.json", ContentLimits{}).days.size(), 2u);
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace schoolday::scene
