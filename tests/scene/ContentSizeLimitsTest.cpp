// Content too big for the game: the loader and the checker refuse it alike,
// each with an error that names the limit, and the game plays on without it
// (the built-in days, the default classes).
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "scene/content/ContentChecker.h"
#include "scene/content/ContentSizeLimits.h"
#include "scene/content/GameContent.h"

namespace schoolday::scene {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

json ShippedDays() {
    std::ifstream in(fs::path(SCHOOLDAY_SOURCE_DATA) / "days.json");
    return json::parse(in);
}

class ContentFolder {
public:
    // The process id keeps test processes that run side by side out of each other's folder. Within
    // one process the path is the same each time, so only one ContentFolder may live at once: a
    // second would wipe the first one's files, and the first destructor would delete the folder
    // for both. Leftovers of an earlier run are removed before the copy.
    ContentFolder() : path_(fs::temp_directory_path() / ("schoolday-limits-" + std::to_string(getpid()))) {
        fs::remove_all(path_);
        fs::create_directories(path_);
        // The shipped files go in first, so a case that overwrites one of them leaves the other
        // two as shipped and an error can be traced to the file it wrote.
        for (const char* name : {"days.json", "classes.json", "ads.json"})
            fs::copy_file(fs::path(SCHOOLDAY_SOURCE_DATA) / name, path_ / name);
    }
    ~ContentFolder() { fs::remove_all(path_); }
    void Write(const std::string& name, const std::string& text) const {
        std::ofstream(path_ / name, std::ios::binary | std::ios::trunc) << text;
    }
    const fs::path& Path() const { return path_; }

private:
    fs::path path_;
};

bool SaysSomewhere(const std::vector<std::string>& texts, const std::string& words) {
    for (const std::string& text : texts)
        if (text.find(words) != std::string::npos) return true;
    return false;
}

TEST(ContentSizeLimits, RefuseContentOverEachLimitInTheLoaderAndTheCheckerNamingTheLimit) {
    struct Case {
        const char* name;
        const char* file;
        std::function<std::string()> write;
        const char* limit;
    };
    // Each case breaks one limit and holds the words its error must contain. The first pads the
    // JSON with 1,048,576 trailing spaces, which JSON allows, so size alone is at fault. The
    // nesting case puts 30 brackets inside three outer levels, 33 deep against 24.
    const Case cases[] = {
        {"a days file over 1 MiB", "days.json",
         [] { return ShippedDays().dump() + std::string(1 << 20, ' '); }, "bytes (1 MiB) a content file may hold"},
        {"more days than the game takes", "days.json",
         [] {
             // The loop stops at one day over the limit, 101 for a limit of 100, by repeating the
             // first day so that each added entry is well formed.
             json days = ShippedDays();
             while (days["days"].size() <= ContentSizeLimits::kDays) days["days"].push_back(days["days"][0]);
             return days.dump();
         },
         "more than 100 days"},
        {"a text too long", "days.json",
         [] {
             json days = ShippedDays();
             // 401 bytes is one more than the longest text allowed.
             days["days"][0]["papers"][0]["questions"][0]["question"] = std::string(401, 'q');
             return days.dump();
         },
         "a text may be at most 400 bytes"},
        {"too many pictures", "days.json",
         [] {
             json days = ShippedDays();
             // This is the first paper's list of questions. It gains kPictures + 1 copies of its
             // first question, so one picture in that question is enough to pass the limit.
             json& answers = days["days"][0]["papers"][0]["questions"];
             for (std::size_t i = 0; i <= ContentSizeLimits::kPictures; ++i) answers.push_back(answers[0]);
             return days.dump();
         },
         "more than 5,000 pictures"},
        {"nesting too deep", "days.json",
         [] { return R"({"days": [{"tasks": )" + std::string(30, '[') + std::string(30, ']') + "}]}"; },
         "more than 24 deep"},
        {"more classes than the game takes", "classes.json",
         [] {
             std::ifstream in(fs::path(SCHOOLDAY_SOURCE_DATA) / "classes.json");
             json classes = json::parse(in);
             while (classes["classes"].size() <= ContentSizeLimits::kClasses)
                 classes["classes"].push_back(classes["classes"][0]);
             return classes.dump();
         },
         "more than 20 classes"},
    };
    for (const Case& c : cases) {
        // Made anew for each case, so the oversized file of the case before is replaced by the
        // shipped one.
        ContentFolder folder;
        folder.Write(c.file, c.write());
        const ContentSource source = ContentSource::Folder(folder.Path());

        GameContent loaded = LoadGameContent(source);
        // Day errors and career errors come in separate lists of different types; joined as text,
        // they can be searched alike whichever file the case wrote.
        std::vector<std::string> said;
        for (const ContentError& e : loaded.days.errors) said.push_back(e.Text());
        said.insert(said.end(), loaded.careerErrors.begin(), loaded.careerErrors.end());
        EXPECT_TRUE(SaysSomewhere(said, c.limit)) << c.name << ": the loader said " << json(said).dump();
        // A refused days file must leave no days at all, not the first hundred, and the built-in
        // twenty come only with the separate fallback call. Refused classes need no such call: the
        // defaults are expected straight after loading.
        if (std::string(c.file) == "days.json") {
            EXPECT_TRUE(loaded.days.days.empty()) << c.name;
            FallBackOnBuiltInDays(loaded);
            EXPECT_EQ(loaded.days.days.size(), 20u) << c.name << ": the built-in days are played";
            EXPECT_FALSE(loaded.notice.empty());
        } else {
            EXPECT_EQ(loaded.career.classes.size(), DefaultCareerData().classes.size()) << c.name;
        }

        const ContentReport report = CheckContent(source);
        std::vector<std::string> reported;
        for (const ContentError& e : report.errors) reported.push_back(e.Text());
        EXPECT_TRUE(SaysSomewhere(reported, c.limit)) << c.name << ": the checker said " << json(reported).dump();
    }
}

TEST(ContentSizeLimits, LeaveTheShippedContentFarInside) {
    const GameContent content = LoadGameContent(ContentSource::Folder(SCHOOLDAY_SOURCE_DATA));
    EXPECT_TRUE(content.days.errors.empty());
    EXPECT_TRUE(content.careerErrors.empty());
    // Multiplying the shipped side asks for headroom: the file may fill a tenth of its limit, the
    // days a fifth of theirs. With a limit of 100, 20 days just pass (100) and 21 fail (105).
    EXPECT_LE(fs::file_size(fs::path(SCHOOLDAY_SOURCE_DATA) / "days.json") * 10, ContentSizeLimits::kFileBytes);
    EXPECT_LE(content.days.days.size() * 5, ContentSizeLimits::kDays);
}

TEST(ContentSizeLimits, ASymbolicLinkLoopIsReportedAsALoopNotAsMissing) {
    ContentFolder folder;
    fs::remove(folder.Path() / "days.json");
    // The link points at itself, so following it never reaches a file. The copied days.json has to
    // go first, because a link cannot be created under a name that exists.
    fs::create_symlink(folder.Path() / "days.json", folder.Path() / "days.json");
    const ContentText read = ContentSource::Folder(folder.Path()).Read("days.json", "days");
    ASSERT_TRUE(read.error.has_value());
    EXPECT_NE(read.error->Text().find("loop"), std::string::npos) << read.error->Text();
}

}  // namespace
}  // namespace schoolday::scene
