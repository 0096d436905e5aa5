// The content inside the game, through the real program: the checker's
// report and exit status for broken content folders and for data/, and a
// copy of the program playing day 1 with the source tree out of reach.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include <nlohmann/json.hpp>

#include "tests/support/Driving.h"

namespace schoolday::testing {
namespace {

using nlohmann::json;
namespace fs = std::filesystem;

// Runs the program in two ways and judges what it makes of its content. RunGame starts it for one
// check and keeps the exit status and text, while DayPlayer steers a running game command by
// command. ContentFolder supplies a temporary folder, which the tests fill with the days of
// TwoGoodDays and then spoil: the checker must name the faults, and the game must leave out the
// bad day and play the other. The last test hides the source tree from a copied binary and has
// DayPlayer play a whole day, taking the right decisions from the game's own reports.
struct Outcome {
    // Stays -1 when the program could not be started or did not exit normally, which matches none
    // of the statuses the tests expect (0, 1 and 2).
    int status = -1;
    std::string output;
};

// The program with `args`, its standard output and error together.
Outcome RunGame(const std::string& args) {
    Outcome run;
    // The command goes through the shell, which splits args at spaces and, with 2>&1, sends errors
    // into the same pipe as the output.
    std::FILE* pipe = popen((std::string(SCHOOLDAY_BINARY) + " " + args + " 2>&1").c_str(), "r");
    if (!pipe) return run;
    char chunk[4096];
    while (std::size_t n = std::fread(chunk, 1, sizeof chunk, pipe)) run.output.append(chunk, n);
    const int status = pclose(pipe);
    // WEXITSTATUS means something only after a normal exit, so WIFEXITED is asked first.
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// A folder holding the shipped ads, the shipped classes paying two days'
// rewards, and a days.json of our own.
class ContentFolder {
public:
    // The process id keeps test processes running side by side out of each other's folder. Within
    // one process the path is the same each time, so only one ContentFolder may live at once:
    // building a second would wipe the first.
    ContentFolder() : path_(fs::temp_directory_path() / ("schoolday-content-" + std::to_string(getpid()))) {
        fs::remove_all(path_);
        fs::create_directories(path_);
        fs::copy_file(fs::path(SCHOOLDAY_SOURCE_DATA) / "ads.json", path_ / "ads.json");
        // One reward for each of the two days.
        json classes = json::parse(std::ifstream(fs::path(SCHOOLDAY_SOURCE_DATA) / "classes.json"));
        classes["RewardPerLevel"] = {10, 10};
        Write("classes.json", classes.dump());
    }
    ~ContentFolder() { fs::remove_all(path_); }

    void Write(const std::string& name, const std::string& text) const {
        // Replaces the whole file, so the last Write of a name wins. The stream is a temporary
        // that closes at the end of the statement, so the text is written out before the program
        // is started.
        std::ofstream(path_ / name, std::ios::binary | std::ios::trunc) << text;
    }
    const fs::path& Path() const { return path_; }
    std::string Days() const { return (path_ / "days.json").string(); }

private:
    fs::path path_;
};

// Each day carries content only for the tasks that read it: papers for CheckPapers, drawings for
// CheckDrawing and hallway for HallMonitor, three entries each. The six hallway stories differ,
// because a repeated story draws a warning.
json TwoGoodDays() {
    const json question = {{"question", "3 + 4 = ?"}, {"answer", {{"text", "7"}}}, {"correct", true}};
    // The flag tells whether the answer shown is right, so a wrong sum marked false is still good
    // content.
    const json wrong = {{"question", "5 + 5 = ?"}, {"answer", {{"text", "11"}}}, {"correct", false}};
    const json drawing = {
        {"questions", {{{"question", "Draw a house"}, {"answer", {{"drawing", "house"}}}, {"correct", true}}}}};
    // The story becomes the first of the habit's three lines; the check reports a habit with
    // fewer.
    const auto student = [](const char* story, bool letGo) {
        return json{{"habits",
                     {{{"lines", {story, "In the hallway", "Late for class"}},
                       {"camMove", {-0.3, 0, 4}},
                       {"camRotate", {10, 30, 0}},
                       {"letGoIsRight", letGo}}}}};
    };
    return {{"days",
             {{{"tasks", {"FindCheater", "CheckPapers", "HallMonitor"}},
               {"papers", {{{"questions", {question, wrong, question}}}, {{"questions", {question, question, wrong}}},
                           {{"questions", {wrong, question, question}}}}},
               {"hallway", {student("Running", false), student("Shouting", true), student("Litter", false)}}},
              {{"tasks", {"CheckDrawing", "FindCheater", "HallMonitor"}},
               {"drawings", {drawing, drawing, drawing}},
               {"hallway", {student("Chewing gum", true), student("Graffiti", false), student("A phone", true)}}}}}};
}

// One case of the check. A spoil function either edits the days in memory, which the test then
// writes out, or changes the folder's files itself and leaves the days alone.
struct Broken {
    const char* what;
    // Writes the folder's files; the days start out good.
    std::function<void(const ContentFolder&, json& days)> spoil;
    // 1 when the report holds an error, 0 when it holds warnings only.
    int status;
    // Lines the report must hold (see Expand).
    std::vector<std::string> lines;
};

// "DAYS" stands for the days file's path, "FOLDER" for the folder's.
std::string Expand(std::string line, const ContentFolder& folder) {
    // Replaces the first place of each marker only. With the folder /tmp/schoolday-content-42,
    // "error: DAYS, day 1" becomes "error: /tmp/schoolday-content-42/days.json, day 1".
    for (const auto& [marker, path] : {std::pair<std::string, std::string>{"DAYS", folder.Days()},
                                       std::pair<std::string, std::string>{"FOLDER", folder.Path().string()}})
        if (const std::size_t at = line.find(marker); at != std::string::npos) line.replace(at, marker.size(), path);
    return line;
}

TEST(ContentCheck, ReportsEachFaultWithItsFileDayAndFieldAndExitsWithOne) {
    // The report counts days from 1 but keeps the json's own indexes inside a day: a fault put in
    // days[0], papers[1], questions[2] is expected as day 1, papers[1].questions[2].
    const Broken cases[] = {
        {"a missing field", [](const ContentFolder&, json& d) { d["days"][0].erase("hallway"); }, 1,
         {"error: DAYS, day 1, field \"hallway\": is missing; the day's HallMonitor task takes its content from here"}},
        {"a wrong count", [](const ContentFolder&, json& d) { d["days"][0]["papers"].erase(1); }, 1,
         {"error: DAYS, day 1, field \"papers\": needs 3 papers for CheckPapers, found 2"}},
        {"an unknown picture",
         [](const ContentFolder&, json& d) { d["days"][1]["drawings"][2]["questions"][0]["answer"] = {{"drawing", "horse"}}; },
         1,
         {"error: DAYS, day 2, field \"drawings[2].questions[0].answer\": \"drawing\" is \"horse\", which is not a "
          "drawing we can draw; use one of house,"}},
        {"a character the handwriting cannot draw",
         [](const ContentFolder&, json& d) { d["days"][0]["papers"][1]["questions"][2]["answer"] = {{"text", "7 # 3"}}; },
         1,
         {"error: DAYS, day 1, field \"papers[1].questions[2].answer\": \"text\" uses '#', which the handwriting has "
          "no shape for"}},
        {"two tasks of one kind", [](const ContentFolder&, json& d) { d["days"][1]["tasks"][1] = "CheckDrawing"; }, 1,
         {"error: DAYS, day 2, field \"tasks[1]\": CheckDrawing is already one of the day's tasks; a day's three tasks "
          "are different kinds"}},
        {"every fault of a day, not the first only",
         [](const ContentFolder&, json& d) {
             // Two faults in one day, a text in place of true or false and a line too few, must
             // both be reported. The other day stays good, hence "1 good day, 2 errors".
             d["days"][0]["papers"][0]["questions"][0]["correct"] = "yes";
             d["days"][0]["hallway"][2]["habits"][0]["lines"].erase(0);
         },
         1,
         {"error: DAYS, day 1, field \"papers[0].questions[0].correct\": should hold true or false",
          "error: DAYS, day 1, field \"hallway[2].habits[0].lines\": needs 3 lines, found 2",
          "1 good day, 2 errors"}},
        {"bad JSON", [](const ContentFolder& f, json&) { f.Write("days.json", "{\"days\": [{\"tasks\": }"); }, 1,
         {"error: DAYS: is not valid JSON (parse error at line 1, column 21"}},
        {"an empty file", [](const ContentFolder& f, json&) { f.Write("days.json", ""); }, 1,
         {"error: DAYS: is empty; it should hold an object {\"days\": [...]}", "0 good days, 1 error"}},
        {"a missing file", [](const ContentFolder& f, json&) { fs::remove(f.Path() / "days.json"); }, 1,
         {"error: DAYS: is missing; the game reads its days from this file"}},
        {"every fault of the classes",
         [](const ContentFolder& f, json&) { f.Write("classes.json", R"({"VideoReward": -5, "RewardPerLevel": [1]})"); },
         1,
         {"error: FOLDER/classes.json, field \"VideoReward\": should hold the coins of one rewarded video",
          "error: FOLDER/classes.json, field \"GoodMarking_RewardPerTask\": should hold a list of whole numbers",
          "error: FOLDER/classes.json, field \"classes\": should hold the list of classes, at least one"}},
        {"every fault of the ad settings",
         [](const ContentFolder& f, json&) { f.Write("ads.json", R"({"AppleStoreAppId": 5, "EnableTestMode": false})"); },
         1,
         {"error: FOLDER/ads.json, field \"AppleStoreAppId\": should hold a text",
          "error: FOLDER/ads.json, field \"AndroidAdIds\": should be present",
          "error: FOLDER/ads.json, field \"simulation\": should be present"}},
        {"a warning alone", [](const ContentFolder&, json& d) { d["days"][1]["hallway"][0] = d["days"][0]["hallway"][0]; },
         0, {"warning: DAYS, day 2, field \"hallway[0].habits[0].lines\": repeats the hallway story of day 1", "0 errors"}},
    };
    for (const Broken& broken : cases) {
        SCOPED_TRACE(broken.what);
        // Built anew for each case and removed at the end of the round, so no damage carries over
        // to the next case, which uses the same path.
        const ContentFolder folder;
        json days = TwoGoodDays();
        folder.Write("days.json", days.dump());
        broken.spoil(folder, days);
        // Written again only if the case edited the json. A case that broke, emptied or removed
        // days.json itself leaves the days equal, and writing here would undo its damage.
        if (days != TwoGoodDays()) folder.Write("days.json", days.dump());
        const Outcome run = RunGame("--check-content " + folder.Path().string());
        EXPECT_EQ(run.status, broken.status) << run.output;
        // A line needs only to occur somewhere in the output, so an expected text may stop
        // partway, as "use one of house," does.
        for (const std::string& line : broken.lines)
            EXPECT_NE(run.output.find(Expand(line, folder)), std::string::npos) << Expand(line, folder) << "\n" << run.output;
    }
}

TEST(ContentCheck, PassesTheShippedDataAndTheBuiltInCopyOfIt) {
    // The second command names no folder, so the program checks the content it carries itself.
    for (const std::string& args : {"--check-content " + std::string(SCHOOLDAY_SOURCE_DATA), std::string("--check-content")}) {
        SCOPED_TRACE(args);
        const Outcome run = RunGame(args);
        EXPECT_EQ(run.status, 0) << run.output;
        // The colon matters: the summary of a good run says "0 errors", which a search for "error"
        // alone would find.
        EXPECT_EQ(run.output.find("error:"), std::string::npos) << run.output;
        // The leading comma and space keep a count such as "10 errors" from matching.
        EXPECT_NE(run.output.find(", 0 errors, 0 warnings"), std::string::npos) << run.output;
    }
}

TEST(ContentCheck, RefusesTwoDifferentFoldersAsABadCommandLine) {
    const Outcome run = RunGame("--content /tmp/a --check-content /tmp/b");
    // Differs from the 1 given for faulty content, so a caller can tell a bad command line from
    // bad data.
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.output.find("--content and --check-content name two different folders"), std::string::npos)
        << run.output;
}

// Plays the spawned day through the automation commands of a game process,
// every decision right, whatever the day's three tasks are.
class DayPlayer {
public:
    explicit DayPlayer(GameProcess& game) : game_(game) {}

    // The full name is needed: inside the class a plain Do would find this member and not the free
    // function.
    json Do(const std::string& command) { return schoolday::testing::Do(game_, command); }

    // Expects a spawned day still waiting for its start button, and ends once DayComplete is
    // reached.
    void PlayDay() {
        Do("click GamePlayScreen/TapToStartBtn");
        for (int task = 0; task < 3; ++task) {
            // Read afresh in each round, since the kinds and their order differ from day to day.
            // The three kinds of marking task share one routine.
            const std::string kind = Do("state")["level"]["CurrentState"];
            SCOPED_TRACE("task " + std::to_string(task + 1) + ", " + kind);
            if (kind == "FindCheater") CatchThreeCheaters();
            if (kind == "CheckPapers" || kind == "CheckDrawing" || kind == "CheckPapersWithoutSprites")
                for (int paper = 0; paper < 3; ++paper) MarkPaper();
            if (kind == "AskQuestions") AnswerTheRounds();
            if (kind == "HallMonitor") JudgeTheHallway();
            // The last task has no reward to collect here; the day goes on to DayComplete.
            if (task == 2) break;
            WaitForState("TaskComplete", 10);
            Do("click TaskCompleteScreen/CollectBtn");
            // Lets time pass so that the next task can take over before CurrentState is read
            // again.
            Do("wait 0.2");
        }
        WaitForState("DayComplete", 15);
    }

private:
    // Polls the task report a tenth of a second apart.
    json WaitForTask(const std::function<bool(const json&)>& ready, double seconds, const char* what) {
        return schoolday::testing::WaitForTask(game_, ready, seconds, what);
    }
    void WaitForState(const std::string& state, double seconds) {
        schoolday::testing::WaitForState(game_, state, seconds);
    }

    void WaitForNextScreen(const json& task, double seconds, const char* what) {
        // The serial comes from the report the caller acted on, not from a new one. If that report
        // said 4 and the screen is already 5, the first poll succeeds, while reading the serial
        // here would wait for yet another change.
        const int screen = task.value("screenSerial", 0);
        WaitForTask([screen](const json& t) { return t.value("screenSerial", 0) != screen; }, seconds, what);
    }

    void CatchThreeCheaters() {
        // Paths of the cheaters already dealt with, so that one still named in the report is not
        // aimed at again.
        std::vector<std::string> gone;
        for (int catches = 1; catches <= 3; ++catches) {
            const json task = WaitForTask(
                [&gone](const json& t) {
                    return t["cheater"].is_object() &&
                           std::find(gone.begin(), gone.end(), t["cheater"]["path"]) == gone.end();
                },
                40, "a cheater");
            // A const json must not be indexed by a key it lacks, so a report without a cheater
            // ends the routine.
            if (!task.contains("cheater")) return;
            const std::string cheater = task["cheater"]["path"];
            if (!game_.Send("aim " + cheater + " 240")["ok"]) {
                // Cancels the loop's own increment so that a failed aim does not use up a catch:
                // at 2 it drops to 1, and the loop makes it 2 again. The path is not added to
                // gone, so the same figure may be tried again.
                --catches;
                continue;
            }
            WaitForTask([catches](const json& t) { return t["caught"] >= catches; }, 4, "the catch");
            gone.push_back(cheater);
        }
    }

    void MarkPaper() {
        const json task = WaitForTask([](const json& t) { return t["screen"].is_string() && t.contains("rows"); }, 6,
                                      "a paper");
        // Presses yes on a row whose rightAnswer is true and no on the others. The empty default
        // means that a report without rows clicks nothing.
        for (const json& row : task.value("rows", json::array()))
            Do("click " + row[row["rightAnswer"].get<bool>() ? "yes" : "no"]["path"].get<std::string>());
        // Runs after the third paper too, so the serial has to change at the end of the task as
        // well.
        WaitForNextScreen(task, 8, "the next paper");
    }

    void AnswerTheRounds() {
        for (int round = 0; round < 2; ++round) {
            json task = WaitForTask(
                [](const json& t) { return t.value("chooseStudent", false) && !t["handsUp"].empty(); }, 6, "hands up");
            std::string right;
            // Asks the game about each raised hand and keeps the student whose RightAnswer flag is
            // set.
            for (const json& student : task.value("handsUp", json::array()))
                if (Do("get " + student.get<std::string>())["components"]["Student"]["RightAnswer"]) right = student;
            // Without a name the next command would be a tap on nothing, so the routine stops
            // here.
            ASSERT_FALSE(right.empty()) << "the right answer is always among the raised hands";
            Do("tap " + right);
            task = WaitForTask([](const json& t) { return t["buttons"]["yes"]["active"] == true; }, 3, "an answer");
            // The student was picked for a right answer, so accepting it is the right decision.
            Do("click " + task["buttons"]["yes"]["path"].get<std::string>());
            // No question follows the second round; PlayDay then waits for the end of the task or
            // of the day.
            if (round == 0) WaitForNextScreen(task, 6, "the next question");
        }
    }

    void JudgeTheHallway() {
        for (int student = 0; student < 3; ++student) {
            const json task = WaitForTask([](const json& t) { return t.contains("rightDecision"); }, 8,
                                          "a hallway decision");
            if (!task.contains("rightDecision")) return;
            // A true rightDecision presses letGo, a false one punish. These buttons are plain
            // paths, unlike those of the papers and questions, which keep theirs under "path".
            Do("click " + task["buttons"][task["rightDecision"].get<bool>() ? "letGo" : "punish"].get<std::string>());
            WaitForNextScreen(task, 13, "the decision to play out");
        }
    }

    GameProcess& game_;
};

TEST(ContentInsideTheGame, PlaysAFoldersContentAndLeavesOutOnlyTheFaultyDay) {
    const ContentFolder folder;
    json days = TwoGoodDays();
    // Spoils one answer of day 1 and leaves everything else good, so only that day has a reason to
    // be left out.
    days["days"][0]["papers"][2]["questions"][1]["answer"] = {{"drawing", "horse"}};
    folder.Write("days.json", days.dump());
    DriveProcess game({"--memory-store", "--content", folder.Path().string()});
    DayPlayer player(game);
    const json state = player.Do("state");
    std::string errors;
    for (const json& line : state["log"])
        if (line["level"] == "error") errors += line["text"].get<std::string>() + "\n";
    EXPECT_NE(errors.find(folder.Days() + ", day 1, field \"papers[2].questions[1].answer\": \"drawing\" is \"horse\""),
              std::string::npos)
        << errors;
    player.Do("waitfor AgeSelectionScreen 4");
    player.Do("click AgeSelectionScreen/ConfirmBtn");
    player.Do("click MainMenu/PlayBtn");
    player.Do("click ClassSelectionScreen/TakeJobBtn");
    player.Do("frames 1");
    // The first day to play is the folder's second.
    const json level = player.Do("state")["level"];
    // The level keeps its number from the file, so leaving out day 1 does not renumber day 2. The
    // first task tells them apart too: day 1 would begin with FindCheater.
    EXPECT_EQ(level["path"], "Level_2");
    EXPECT_EQ(level["Task1"], "CheckDrawing");
    EXPECT_EQ(game.Quit(), 0);
}

std::string FileText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    // Takes every byte, zeros included, so a binary can be searched like a text. A file that
    // cannot be opened gives an empty string.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(ContentInsideTheGame, ACopyOfTheProgramAloneFromAnotherFolderPlaysDayOne) {
    const fs::path sourceTree = fs::path(SCHOOLDAY_SOURCE_DATA).parent_path();
    const fs::path folder = fs::temp_directory_path() / ("schoolday-copy-" + std::to_string(getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    // The copy lies outside the source tree, because anything inside it disappears under the mount
    // below.
    fs::copy_file(SCHOOLDAY_BINARY, folder / "schoolday");
    fs::permissions(folder / "schoolday", fs::perms::owner_all);
    // No path into the source tree's data is compiled in.
    EXPECT_EQ(FileText(folder / "schoolday").find(SCHOOLDAY_SOURCE_DATA), std::string::npos);

    // In a mount namespace of its own, an empty file system covers the
    // source tree, so nothing there can be read.
    const fs::path unshare = "/usr/bin/unshare";
    // Finding the tool is not enough, since the system may refuse it the namespaces; running
    // "true" through it settles that. The folder is removed first because GTEST_SKIP leaves the
    // test at once.
    if (!fs::exists(unshare) || std::system((unshare.string() + " -rm true 2>/dev/null").c_str()) != 0) {
        fs::remove_all(folder);
        GTEST_SKIP() << "this system gives no user namespaces (unshare -rm), so the source tree cannot be hidden";
    }
    {
        // With -c, sh takes the next two arguments as $0 and $1, here the source tree and the
        // copy's folder. The -r option makes the user root inside the namespace, which mounting
        // needs, and -m keeps the mount out of everyone else's view. The && chain starts the game
        // only if the tree was covered, and exec puts the game in the shell's place, so the pipes
        // and the exit status are its own.
        GameProcess game(unshare.string(), {"-rm", "sh", "-c",
                                   "mount -t tmpfs none \"$0\" && cd \"$1\" && "
                                   "exec ./schoolday --headless --drive --memory-store --seed 5",
                                   sourceTree.string(), folder.string()});
        DayPlayer player(game);
        player.Do("waitfor AgeSelectionScreen 4");
        player.Do("click AgeSelectionScreen/ConfirmBtn");
        player.Do("click MainMenu/PlayBtn");
        player.Do("click ClassSelectionScreen/TakeJobBtn");
        player.Do("frames 1");
        const json state = player.Do("state");
        EXPECT_EQ(state["level"]["path"], "Level_1");
        // Keeps only errors that mention a .json file, so other errors in the log do not count
        // here. It is used before and after the day, to catch content errors that come up during
        // play as well.
        const auto contentErrors = [](const json& log) {
            std::string errors;
            for (const json& line : log)
                if (line["level"] == "error" && line["text"].get<std::string>().find(".json") != std::string::npos)
                    errors += line["text"].get<std::string>() + "\n";
            return errors;
        };
        EXPECT_EQ(contentErrors(state["log"]), "");
        player.PlayDay();
        const json end = player.Do("state");
        EXPECT_EQ(end["gameState"], "DayComplete");
        // Every decision right: one point for each paper, student or round of the last task.
        EXPECT_EQ(end["level"]["Salary"], end["level"]["Task3"] == "AskQuestions" ? 2 : 3);
        EXPECT_EQ(contentErrors(end["log"]), "");
        EXPECT_EQ(game.Quit(), 0) << game.Stderr();
    }
    // Comes after the inner block, so the game object is gone before its folder is removed.
    fs::remove_all(folder);
}

}  // namespace
}  // namespace schoolday::testing
