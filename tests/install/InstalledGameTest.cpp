// The game as `cmake --install` lays it out (what the Debian package holds),
// in a root of its own: the menu finds its entry and icon, and the game
// plays its first run with the source and build trees out of its reach.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "tests/support/GameProcess.h"

namespace schoolday::testing {
namespace {

namespace fs = std::filesystem;
const std::string kAppId = "org.schoolday.Schoolday";

std::string Slurp(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string Output(const std::string& command) {
    std::string out;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char chunk[256];
        while (std::fgets(chunk, sizeof chunk, pipe)) out += chunk;
        pclose(pipe);
    }
    return out;
}

// Width and height from a PNG's header; {0, 0} for anything else.
std::pair<int, int> PngSize(const fs::path& path) {
    const std::string bytes = Slurp(path);
    if (bytes.size() < 24 || bytes.compare(1, 3, "PNG") != 0) return {0, 0};
    auto word = [&](std::size_t at) {
        int v = 0;
        for (std::size_t i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(bytes[at + i]);
        return v;
    };
    return {word(16), word(20)};
}

class InstalledGame : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        root_ = new fs::path(fs::temp_directory_path() / ("schoolday-install-" + std::to_string(getpid())));
        fs::remove_all(*root_);
        const std::string install = "DESTDIR='" + root_->string() + "' '" CMAKE_COMMAND "' --install '" SCHOOLDAY_BUILD_DIR
                                    "' --prefix /usr > '" + root_->string() + ".log' 2>&1";
        installed_ = std::system(install.c_str()) == 0;
    }
    static void TearDownTestSuite() {
        fs::remove_all(*root_);
        fs::remove(root_->string() + ".log");
        delete root_;
    }
    void SetUp() override { ASSERT_TRUE(installed_) << Slurp(root_->string() + ".log"); }

    static fs::path Usr() { return *root_ / "usr"; }

    static fs::path* root_;
    static bool installed_;
};
fs::path* InstalledGame::root_ = nullptr;
bool InstalledGame::installed_ = false;

TEST_F(InstalledGame, TheMenuFindsItsEntryIconAndMetadata) {
    const std::string entry = Slurp(Usr() / "share/applications" / (kAppId + ".desktop"));
    EXPECT_NE(entry.find("\nExec=schoolday\n"), std::string::npos) << entry;
    EXPECT_NE(entry.find("\nIcon=" + kAppId + "\n"), std::string::npos) << entry;
    EXPECT_NE(entry.find("\nCategories=Game;"), std::string::npos) << entry;
    // The window's class (GLFW takes it from the title), so a dock shows the entry's icon for it.
    EXPECT_NE(entry.find("\nStartupWMClass=Schoolday\n"), std::string::npos) << entry;
    EXPECT_TRUE(fs::is_regular_file(Usr() / "bin/schoolday"));

    // Every size desktops ask for, painted at that size.
    for (int size : {16, 24, 32, 48, 64, 128, 256, 512}) {
        const std::string folder = std::to_string(size) + "x" + std::to_string(size);
        EXPECT_EQ(PngSize(Usr() / "share/icons/hicolor" / folder / "apps" / (kAppId + ".png")), std::make_pair(size, size))
            << folder;
    }

    const std::string metainfo = Slurp(Usr() / "share/metainfo" / (kAppId + ".metainfo.xml"));
    EXPECT_NE(metainfo.find("<id>" + kAppId + "</id>"), std::string::npos);
    EXPECT_NE(metainfo.find(">" + kAppId + ".desktop</launchable>"), std::string::npos);
    EXPECT_NE(metainfo.find("<release version=\"" SCHOOLDAY_VERSION "\""), std::string::npos);
}

TEST_F(InstalledGame, SaysItsVersion) {
    EXPECT_EQ(Output("'" + (Usr() / "bin/schoolday").string() + "' --version"), "schoolday " SCHOOLDAY_VERSION "\n");
}

// The source tree (and the build inside it) is covered by an empty folder
// in a mount namespace of the game's own, as on a player's machine where
// neither exists; the system's fonts too, which the game no longer needs.
TEST_F(InstalledGame, PlaysItsFirstRunFromAnyFolderWithoutTheSourceTree) {
    if (std::system("unshare -rm true 2>/dev/null") != 0) GTEST_SKIP() << "no user namespaces here to hide the source tree";
    const fs::path store = *root_ / "home/progress.sqlite";
    fs::create_directories(store.parent_path());
    const std::string hide = "for d in '" SCHOOLDAY_SOURCE_DIR "' '" SCHOOLDAY_BUILD_DIR "' /usr/share/fonts; do "
                             "[ -d \"$d\" ] && mount -t tmpfs none \"$d\"; done; "
                             "[ -z \"$(ls -A '" SCHOOLDAY_SOURCE_DIR "')\" ] || exit 9; cd /; exec \"$0\" \"$@\"";
    {
        GameProcess game("/usr/bin/unshare", {"-rm", "sh", "-c", hide, (Usr() / "bin/schoolday").string(), "--headless",
                                              "--drive", "--store", store.string(), "--seed", "5"});
        EXPECT_EQ(game.Send("state")["gameState"], "SplashScreen") << game.Stderr();
        ASSERT_TRUE(game.Send("waitfor AgeSelectionScreen 4")["ok"]) << game.Stderr();
        ASSERT_TRUE(game.Send("click AgeSelectionScreen/ConfirmBtn")["ok"]);
        ASSERT_TRUE(game.Send("click MainMenu/PlayBtn")["ok"]);
        ASSERT_TRUE(game.Send("click ClassSelectionScreen/TakeJobBtn")["ok"]);
        ASSERT_TRUE(game.Send("frames 2")["ok"]);
        ASSERT_TRUE(game.Send("click GamePlayScreen/TapToStartBtn")["ok"]);
        ASSERT_TRUE(game.Send("wait 1")["ok"]);
        const auto state = game.Send("state");
        EXPECT_EQ(state["gameState"], "GamePlay");
        // The day's first task, made from the content inside the game.
        ASSERT_TRUE(state["task"].is_object()) << state;
        EXPECT_TRUE(state["task"]["kind"].is_string()) << state["task"];
        EXPECT_EQ(game.Quit(), 0) << game.Stderr();
    }
    EXPECT_TRUE(fs::is_regular_file(store));
}

}  // namespace
}  // namespace schoolday::testing
