// The content checker: twenty days that keep every authoring rule draw no
// warning, each broken rule draws its own warning (or, where the game
// would go wrong, its error) naming the file, the day and the field, and
// the shipped data/ keeps every rule.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include <nlohmann/json.hpp>

#include "scene/content/ContentChecker.h"
#include "scene/content/Drawings.h"

namespace schoolday::scene {
namespace {

using nlohmann::json;

// Only a label for the parser and the warnings: the days checked under this name are built in
// memory, and no file is read from it.
const std::string kFile = "data/days.json";
// The order matters, because TwentyGoodDays picks kinds by their distance in this list.
// CheckPapers at 2 and CheckPapersWithoutSprites at 5 are three apart, a distance its offsets
// never produce within one day.
const char* const kKinds[] = {"FindCheater",  "HallMonitor",  "CheckPapers",
                              "CheckDrawing", "AskQuestions", "CheckPapersWithoutSprites"};

// Takes the day counted from 1, as the messages do, and ends in a space so that callers can append
// straight to it.
std::string Day(int d) { return "day " + std::to_string(d) + " "; }

// The answer is a picture object or a plain string, depending on the task. The why is built from
// the question, so it is never empty, and a case that needs a missing or blank one has to spoil
// it.
json Question(const std::string& text, json answer, bool correct) {
    return {{"question", text}, {"answer", std::move(answer)}, {"correct", correct}, {"why", "Because " + text}};
}

// Three questions, the second one wrong; every text names its day and place.
json Papers(int d, const std::string& what, bool pictures) {
    json papers = json::array();
    for (int p = 0; p < 3; ++p) {
        json questions = json::array();
        for (int q = 0; q < 3; ++q) {
            // Gives texts such as "day 3 paper 0 question 1". Day, place and number together keep
            // each question different from the others, so the good days draw no warning about
            // repeats.
            const std::string text = Day(d) + what + " " + std::to_string(p) + " question " + std::to_string(q);
            // Only the middle question is wrong, which gives a set of three papers six right
            // answers and three wrong ones. Marking it needs both a Yes and a No, and no paper
            // goes over three wrong answers.
            questions.push_back(Question(text, pictures ? json{{"text", "7"}} : json("seven"), q != 1));
        }
        papers.push_back({{"questions", questions}});
    }
    return papers;
}

// Each day's three drawings are new ones, going round the pictures we can draw.
json Drawings(int d) {
    std::vector<std::string> names;
    // The cat is kept out because the case about a drawing that comes back plants it on two days
    // itself. If the good days drew it too, the warning could name another day than the one
    // expected.
    for (std::string_view name : DrawingNames())
        if (name != "scribble" && name != "cat") names.emplace_back(name);
    json drawings = json::array();
    for (int p = 0; p < 3; ++p) {
        // Each day takes the next block of three names: day 1 takes 3, 4 and 5, day 2 takes 6, 7
        // and 8, and the remainder wraps round at the end of the list. Days close together thus
        // show different drawings as long as the list is long enough.
        const std::string& name = names[static_cast<std::size_t>(3 * d + p) % names.size()];
        // The first drawing is wrong and the other two are right, so this task needs both calls as
        // well.
        drawings.push_back({{"questions", {Question(Day(d) + "draw " + std::to_string(p), {{"drawing", name}}, p != 0)}}});
    }
    return drawings;
}

// Builds two rounds that share the same six pictures, one for each seated student. They show 1 to
// 6, while the right answers set in TwentyGoodDays are 7 and the apple, so no seated student holds
// a right answer.
json Rounds(int d) {
    json pictures = json::array();
    for (const char* n : {"1", "2", "3", "4", "5", "6"}) pictures.push_back({{"text", n}});
    json rounds = json::array();
    for (int r = 0; r < 2; ++r)
        rounds.push_back({{"questions",
                           {{{"question", Day(d) + "round " + std::to_string(r)},
                             {"answerPictures", pictures},
                             {"why", "The answer is 7."}}}}});
    return rounds;
}

json Hallway(int d) {
    json students = json::array();
    for (int s = 0; s < 3; ++s) {
        // The first line carries the day and the student, which keeps the three-line stories
        // distinct. The camera's z runs 4, 8, 12, and only the middle student may be let go, so
        // both decisions are right at least once.
        const json habit = {{"lines", {Day(d) + "student " + std::to_string(s), "did something", "once"}},
                            {"camMove", {0, 0, 4 * (s + 1)}},
                            {"camRotate", {10, 30, 0}},
                            {"letGoIsRight", s == 1},
                            {"why", s == 1 ? "It was once." : "It was on purpose."}};
        students.push_back({{"habits", {habit}}});
    }
    return students;
}

// Day d's first task cycles through the kinds, and the later two follow at
// offsets that change every six days: each kind twice in each position,
// no two days alike, and CheckPapers and CheckPapersWithoutSprites (three
// kinds apart) never on one day, which would be too many calls.
json TwentyGoodDays() {
    // One row serves six days, chosen by d / 6, so the last row covers only the final two days. In
    // no row is an offset 3, nor do the two offsets of a row differ by 3, and that keeps the two
    // paper kinds on separate days.
    const int offsets[][2] = {{1, 2}, {2, 4}, {4, 5}, {5, 1}};
    json days = json::array();
    for (int d = 0; d < 20; ++d) {
        // For d = 13 the first kind is 1 and the row is {4, 5}, giving kinds 1, 5 and 0:
        // HallMonitor, CheckPapersWithoutSprites, FindCheater.
        const int first = d % 6;
        const auto& offset = offsets[d / 6];
        json day = {{"tasks", {kKinds[first], kKinds[(first + offset[0]) % 6], kKinds[(first + offset[1]) % 6]}}};
        // Content keys are added to the day while its task list is being walked. That works
        // because a json object keeps its members in a map, where inserting a key does not move
        // the existing ones. FindCheater has no branch, as it takes no authored content.
        for (const std::string task : day["tasks"]) {
            if (task == "HallMonitor") day["hallway"] = Hallway(d + 1);
            if (task == "CheckPapers") day["papers"] = Papers(d + 1, "paper", true);
            if (task == "CheckDrawing") day["drawings"] = Drawings(d + 1);
            if (task == "CheckPapersWithoutSprites") day["textPapers"] = Papers(d + 1, "text paper", false);
            if (task == "AskQuestions") {
                day["questionRounds"] = Rounds(d + 1);
                // The entries go with the rounds by position: the first is the right answer of
                // round 0, the second of round 1.
                day["correctAnswerPictures"] = {{{"text", "7"}}, {{"drawing", "apple"}}};
            }
        }
        days.push_back(day);
    }
    return {{"days", days}};
}

// The first day from `from` on that has a task, counted from 0.
int DayWith(const json& document, const std::string& task, std::size_t from = 0) {
    const json& days = document["days"];
    for (std::size_t d = from; d < days.size(); ++d)
        for (const auto& t : days[d]["tasks"])
            if (t == task) return static_cast<int>(d);
    return -1;
}

// Puts one error on each line and gives an empty string for none. Comparing that with "" therefore
// prints the whole list when a test fails.
std::string AllOf(const std::vector<ContentError>& errors) {
    std::string text;
    for (const ContentError& error : errors) text += error.Text() + "\n";
    return text;
}

// Goes through the text form, as a real file would. Parse errors are separate from the warnings
// returned, and a caller sees them only by passing `errors`.
std::vector<ContentError> Warnings(const json& document, std::string* errors = nullptr) {
    const LoadedContent content = ParseDays(document.dump(), kFile, ContentLimits{});
    if (errors) *errors = AllOf(content.errors);
    return WarnAboutDays(content, kFile);
}

TEST(ContentChecker, FindsNothingToWarnAboutInDaysThatKeepEveryRule) {
    std::string errors;
    const auto warnings = Warnings(TwentyGoodDays(), &errors);
    // Checked along with the warnings because a day the parser rejects is left out, and its
    // absence could make an empty list of warnings look like a pass.
    EXPECT_EQ(errors, "");
    EXPECT_TRUE(warnings.empty()) << AllOf(warnings);
}

// A content folder of our own days, with the shipped ads and the shipped
// classes paying one reward for each of the days.
class ContentFolder {
public:
    // The process id keeps test programs that run at the same time apart. Two of these objects in
    // one process would share a path, and the first one destroyed would delete the other's files,
    // so the tests keep just one alive.
    ContentFolder() : path_(std::filesystem::temp_directory_path() / ("schoolday-checker-" + std::to_string(getpid()))) {
        std::filesystem::create_directories(path_);
    }
    ~ContentFolder() { std::filesystem::remove_all(path_); }

    // Can be called again and again: each call replaces both json files. The streams are
    // temporaries that close at the end of their statement, so the text is on disk before
    // CheckContent reads it.
    ContentReport Check(const json& days, const json& classes) const {
        std::ofstream(path_ / "days.json", std::ios::trunc) << days.dump();
        std::ofstream(path_ / "classes.json", std::ios::trunc) << classes.dump();
        // Without the overwrite option the second call would throw, because the first has already
        // left a copy here.
        std::filesystem::copy_file(std::filesystem::path(SCHOOLDAY_SOURCE_DATA) / "ads.json", path_ / "ads.json",
                                   std::filesystem::copy_options::overwrite_existing);
        return CheckContent(ContentSource::Folder(path_));
    }
    // Gives the full path, the form in which errors from a folder name their file.
    std::string File(const std::string& name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};

json ShippedClasses() {
    std::ifstream file(std::filesystem::path(SCHOOLDAY_SOURCE_DATA) / "classes.json");
    return json::parse(file);
}

// One way to break the good content, and the report it should cause. The field must match exactly,
// while the message need only contain the text given here.
struct Broken {
    const char* what;
    // Edits private copies of the list of days and of the classes, so a case cannot affect the
    // next one.
    std::function<void(json& days, json& classes)> spoil;
    // Counted from 1; 0 for the days as a whole (or another file).
    int day;
    std::string field;
    std::string message;
    // An error, which makes the check fail, rather than a warning.
    bool error = false;
    // A bare name, which ContentFolder::File turns into the full path before it is compared.
    std::string file = "days.json";
};

TEST(ContentChecker, WarnsAboutEachBrokenRuleByDayAndField) {
    const json good = TwentyGoodDays();
    const int papers = DayWith(good, "CheckPapers");
    const int textPapers = DayWith(good, "CheckPapersWithoutSprites");
    const int drawings = DayWith(good, "CheckDrawing");
    const int rounds = DayWith(good, "AskQuestions");
    const int hallway = DayWith(good, "HallMonitor");
    const int laterDrawings = DayWith(good, "CheckDrawing", static_cast<std::size_t>(drawings) + 1);
    // These three checks guard the cases below. The cat must return inside the five-day window,
    // and a repeated question is reported on the later day, so the days the cases expect hold only
    // in this order.
    ASSERT_LT(laterDrawings - drawings, 5);
    ASSERT_LT(papers, textPapers);
    ASSERT_LT(rounds, textPapers);
    const Broken cases[] = {
        {"hallway students who all deserve a punishment",
         [&](json& d, json&) {
             // Student 1 is the one who may be let go in the good days; taking that away leaves
             // three punishments.
             for (auto& student : d[hallway]["hallway"]) student["habits"][0]["letGoIsRight"] = false;
         },
         hallway + 1, "hallway", "has only students to punish, so Let go is never right"},
        {"a question without its why",
         [&](json& d, json&) { d[textPapers]["textPapers"][1]["questions"][2].erase("why"); }, textPapers + 1,
         "textPapers[1].questions[2].why", "is missing; give one line that explains the right call"},
        {"a hallway student without a why",
         [&](json& d, json&) { d[hallway]["hallway"][0]["habits"][0].erase("why"); }, hallway + 1,
         "hallway[0].habits[0].why", "is missing"},
        {"an empty why", [&](json& d, json&) { d[drawings]["drawings"][2]["questions"][0]["why"] = " "; },
         drawings + 1, "drawings[2].questions[0].why", "is empty; it should hold one line that explains the right call",
         true},
        {"a day with too many calls",
         [&](json& d, json&) {
             // Takes the rounds from two to eight on a day that already has nine paper questions
             // and three drawings to mark. The copies repeat a question too, which does no harm,
             // since a case looks for its own report among all those found.
             for (int r = 0; r < 6; ++r) d[rounds]["questionRounds"].push_back(d[rounds]["questionRounds"][0]);
         },
         rounds + 1, "tasks", "calls; a day should ask for 8 to 15"},
        {"a seated student holding the right answer",
         [&](json& d, json&) {
             // The apple is the second right answer, so it counts as one in round 1, which is the
             // round spoilt here.
             d[rounds]["questionRounds"][1]["questions"][0]["answerPictures"][3] = {{"drawing", "apple"}};
         },
         rounds + 1, "questionRounds[1].questions[0].answerPictures[3]",
         "is the round's right answer (correctAnswerPictures[1]); a seated student shows a wrong answer", true},
        {"a reward list one short of the days",
         [&](json&, json& classes) { classes["RewardPerLevel"].erase(19); }, 0, "RewardPerLevel",
         "holds 19 rewards for the 20 days of", true, "classes.json"},
        {"a chemical symbol in capitals",
         [&](json& d, json&) { d[papers]["papers"][2]["questions"][0]["answer"] = {{"text", "HG"}}; }, papers + 1,
         "papers[2].questions[0].answer", "writes \"HG\" in capitals, which is no chemical symbol; if it means Hg, write \"Hg\""},
        {"a variable in capitals",
         [&](json& d, json&) { d[papers]["papers"][0]["questions"][1]["answer"] = {{"text", "3A + 1"}}; },
         papers + 1, "papers[0].questions[1].answer", "turns the variable into a capital letter; write \"3a\""},
        {"a question asked again on a later day, in other capitals and spacing",
         [&](json& d, json&) {
             // Differs from "day 1 paper 0 question 0" only in capitals, a doubled space and
             // spaces at the ends, so the checker has to ignore all three to find the repeat.
             d[textPapers]["textPapers"][2]["questions"][0]["question"] =
                 "  DAY " + std::to_string(papers + 1) + " Paper  0 question 0 ";
         },
         textPapers + 1, "textPapers[2].questions[0].question",
         "repeats the question of day " + std::to_string(papers + 1) + ", field \"papers[0].questions[0].question\""},
        {"a later paper asks a round's question",
         [&](json& d, json&) {
             // Copies the text paper's question back into a round on an earlier day. The paper was
             // not edited, yet it gets the warning because it comes later.
             d[rounds]["questionRounds"][1]["questions"][0]["question"] =
                 d[textPapers]["textPapers"][1]["questions"][2]["question"];
         },
         textPapers + 1, "textPapers[1].questions[2].question",
         "repeats the question of day " + std::to_string(rounds + 1) +
             ", field \"questionRounds[1].questions[0].question\""},
        {"a hallway story told twice",
         [&](json& d, json&) { d[hallway]["hallway"][2] = d[hallway]["hallway"][0]; }, hallway + 1,
         "hallway[2].habits[0].lines", "repeats the hallway story of day " + std::to_string(hallway + 1)},
        {"two days with one task order", [&](json& d, json&) { d[19] = d[13]; }, 20, "tasks",
         "has the same three tasks in the same order as day 14"},
        {"a kind first on one day only",
         [&](json& d, json&) {
             // HallMonitor is first on days 2, 8, 14 and 20; move it second on the last three.
             for (int day : {7, 13, 19}) d[day]["tasks"] = {d[day]["tasks"][1], d[day]["tasks"][0], d[day]["tasks"][2]};
         },
         0, "days",
         "has HallMonitor as the first task on 1 day; over the days each kind should be each task at least twice"},
        {"papers that need no No",
         [&](json& d, json&) {
             for (auto& paper : d[papers]["papers"])
                 for (auto& question : paper["questions"]) question["correct"] = true;
         },
         papers + 1, "papers", "has only right answers, so marking it never needs a No"},
        {"drawings that need no Yes",
         [&](json& d, json&) {
             for (auto& drawing : d[drawings]["drawings"]) drawing["questions"][0]["correct"] = false;
         },
         drawings + 1, "drawings", "never needs a Yes"},
        {"text papers that need no No",
         [&](json& d, json&) {
             for (auto& paper : d[textPapers]["textPapers"])
                 for (auto& question : paper["questions"]) question["correct"] = true;
         },
         textPapers + 1, "textPapers", "never needs a No"},
        {"a drawing with four wrong answers",
         [&](json& d, json&) {
             // One wrong answer plus three new wrong ones makes four, one over the limit. The new
             // texts are all different, so they do not count as repeats.
             json& questions = d[drawings]["drawings"][1]["questions"];
             questions[0]["correct"] = false;
             for (int q = 1; q < 4; ++q)
                 questions.push_back(Question(Day(drawings + 1) + "extra " + std::to_string(q), {{"drawing", "sun"}},
                                              false));
         },
         drawings + 1, "drawings[1]", "has 4 wrong answers; a paper should have at most 3"},
        {"a drawing back within five days",
         [&](json& d, json&) {
             // Plants the cat on two drawing days less than five days apart. The later one is
             // reported, and the message names the earlier.
             d[drawings]["drawings"][1]["questions"][0]["answer"] = {{"drawing", "cat"}};
             d[laterDrawings]["drawings"][2]["questions"][0]["answer"] = {{"drawing", "cat"}};
         },
         laterDrawings + 1, "drawings[2].questions[0].answer",
         "shows the cat of day " + std::to_string(drawings + 1) + " again; a drawing should not come back within 5 days"},
        {"handwriting too small to read",
         [&](json& d, json&) {
             d[papers]["papers"][1]["questions"][2]["answer"] = {{"text", "INTERNATIONALISATION"}};
         },
         papers + 1, "papers[1].questions[2].answer", "too small to read; give a shorter answer"},
        {"an answer picture too small to read",
         [&](json& d, json&) {
             d[rounds]["questionRounds"][0]["questions"][0]["answerPictures"][4] = {{"text", "PHOTOSYNTHESISING"}};
         },
         rounds + 1, "questionRounds[0].questions[0].answerPictures[4]", "too small to read"},
        {"fewer days than the game has",
         [&](json& d, json& classes) {
             // Days and rewards are cut to five together. Cutting the days alone would also raise
             // the error about the reward list, and a warning case must have no errors at all.
             d.erase(d.begin() + 5, d.end());
             classes["RewardPerLevel"].erase(classes["RewardPerLevel"].begin() + 5, classes["RewardPerLevel"].end());
         },
         0, "days",
         "holds 5 good days; the game has 20, so the days come round again after day 5"},
    };
    const ContentFolder folder;
    json classes = ShippedClasses();
    // The shipped rewards are replaced by twenty equal ones, so the list fits the twenty good days
    // however many rewards the shipped file holds.
    classes["RewardPerLevel"] = json::array();
    for (int day = 0; day < 20; ++day) classes["RewardPerLevel"].push_back(10);
    for (const Broken& broken : cases) {
        SCOPED_TRACE(broken.what);
        json document = good;
        json spoiltClasses = classes;
        broken.spoil(document["days"], spoiltClasses);
        const ContentReport report = folder.Check(document, spoiltClasses);
        // A broken rule that only deserves a warning must not make the check fail, so the error
        // list has to stay empty. Cases marked as errors skip this.
        if (!broken.error) {
            EXPECT_EQ(AllOf(report.errors), "") << "a warning is not an error";
        }
        const auto& found = broken.error ? report.errors : report.warnings;
        // Day 0 in a case means the reported day is not compared. Field and file must be equal,
        // and the message must contain the expected part. Other reports may stand beside the
        // match.
        const auto match = std::find_if(found.begin(), found.end(), [&](const ContentError& w) {
            return (broken.day == 0 || w.day == broken.day) && w.field == broken.field &&
                   w.message.find(broken.message) != std::string::npos && w.file == folder.File(broken.file);
        });
        EXPECT_NE(match, found.end()) << AllOf(found);
    }
}

TEST(ContentChecker, KeepsReadableHandwritingQuiet) {
    // The longest answers the days use still write large enough.
    // Nor do capitals that change nothing.
    for (const char* text : {"7", "11", "RECIEVE", "The blue whale swims", "3/4", "H2O", "Hg", "3a", "NaCl", "NO ENTRY"}) {
        SCOPED_TRACE(text);
        json document = TwentyGoodDays();
        const int papers = DayWith(document, "CheckPapers");
        // Replaces the answer to a question marked right on the first CheckPapers day, leaving the
        // rest of the twenty days good, so any warning comes from this text.
        document["days"][papers]["papers"][0]["questions"][0]["answer"] = {{"text", text}};
        EXPECT_TRUE(Warnings(document).empty()) << AllOf(Warnings(document));
    }
}

TEST(ContentChecker, FindsNoErrorAndNoWarningInTheShippedData) {
    const ContentReport report = CheckContent(ContentSource::Folder(SCHOOLDAY_SOURCE_DATA));
    EXPECT_EQ(AllOf(report.errors), "");
    EXPECT_EQ(AllOf(report.warnings), "");
    // Empty lists alone would not show that the days were there, so the count is pinned as well.
    // Adding or removing a shipped day means changing this number.
    EXPECT_EQ(report.goodDays, 20);
}

}  // namespace
}  // namespace schoolday::scene
