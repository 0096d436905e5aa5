/*
 * Checks the device state DesktopAppInfo holds and which addresses it agrees to open. The app
 * reports trouble through the log it is given, so tests look for error lines there and compare the
 * list of opened addresses. Cases about the address alone switch launching off; those about the
 * launcher leave it on and swap PATH, so a script of the test's own is what gets started.
 */
#include "platform/appinfo/DesktopAppInfo.h"
#include "platform/log/Log.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <unistd.h>

namespace platform {
namespace {

namespace fs = std::filesystem;

class DesktopAppInfoTest : public testing::Test {
protected:
    DesktopAppInfoTest() { log.SetEchoToStderr(false); }

    bool LoggedAnError() const {
        for (const LogLine& line : log.Since(0)) {
            if (line.level == LogLevel::Error) {
                return true;
            }
        }
        return false;
    }

    Log log;
    // The app is handed the log, so the log is declared first: it is built before the app and
    // destroyed after it.
    DesktopAppInfo app{"Schoolday", "com.vorn.schoolday", "0.1.0", log};
};

TEST_F(DesktopAppInfoTest, KeepsTheDeviceStateItIsGiven) {
    EXPECT_EQ(app.NetworkReachability(), AppInfo::Reachability::ViaLocalArea);
    app.SetReachability(AppInfo::Reachability::None);
    EXPECT_EQ(app.NetworkReachability(), AppInfo::Reachability::None);
    app.SetSleepTimeout(30);
    EXPECT_EQ(app.SleepTimeout(), 30);
    app.SetSleepTimeout(AppInfo::NeverSleep);
    EXPECT_EQ(app.SleepTimeout(), AppInfo::NeverSleep);
}

class DesktopAppInfoUrl : public DesktopAppInfoTest, public testing::WithParamInterface<const char*> {
protected:
    void SetUp() override { app.SetLaunchUrls(false); }
};

TEST_P(DesktopAppInfoUrl, RefusesAnythingButAWebAddress) {
    app.OpenUrl(GetParam());
    EXPECT_TRUE(app.OpenedUrls().empty());
    EXPECT_TRUE(LoggedAnError());
}

// Several of these are near misses: a scheme with no host, one without its slashes, one letter too
// many, a leading space, and a good address followed by a second line.
INSTANTIATE_TEST_SUITE_P(Addresses, DesktopAppInfoUrl,
                         testing::Values("file:///etc/passwd", "javascript:alert(1)", "ftp://example.org/file",
                                         "mailto:head@school.example", "", "http://", "https:example.org",
                                         "httpx://example.org", " https://example.org", "--help",
                                         "https://example.org/\nsecond line"));

TEST_F(DesktopAppInfoTest, RecordsWebAddressesVerbatimWhenLaunchingIsOff) {
    app.SetLaunchUrls(false);
    // An upper-case scheme is accepted, and characters a shell would act on must be recorded
    // unchanged.
    const std::vector<std::string> urls{"http://example.org", "https://example.org/a?b=c;d&e='f'",
                                        "HTTPS://EXAMPLE.ORG/$(reboot)"};
    for (const std::string& url : urls) {
        app.OpenUrl(url);
    }
    EXPECT_EQ(app.OpenedUrls(), urls);
    EXPECT_FALSE(LoggedAnError());
}

// Points PATH at a folder holding only what the test puts there, so the
// launcher that runs is a stand-in and never a real browser.
class FakeLauncherTest : public DesktopAppInfoTest {
protected:
    FakeLauncherTest() {
        fs::remove_all(bin);
        fs::create_directories(bin);
        // PATH may be unset. The optional keeps that apart from an empty value, so the destructor
        // can restore either.
        if (const char* path = std::getenv("PATH")) {
            oldPath = path;
        }
        setenv("PATH", bin.c_str(), 1);
    }
    ~FakeLauncherTest() override {
        if (oldPath) {
            setenv("PATH", oldPath->c_str(), 1);
        } else {
            unsetenv("PATH");
        }
        // The error_code overload reports failure without throwing, which a destructor must not
        // do.
        std::error_code ec;
        fs::remove_all(bin, ec);
    }
    void InstallLauncher() {
        fs::path script = bin / "xdg-open";
        // The temporary stream closes the file at the end of this statement, so the script is
        // complete before it runs. It needs nothing from PATH: the shell is named in full and exit
        // is built in.
        std::ofstream(script) << "#!/bin/sh\nexit 0\n";
        fs::permissions(script, fs::perms::owner_all);
    }

    fs::path bin = fs::temp_directory_path() / ("schoolday-launcher-" + std::to_string(getpid()));
    std::optional<std::string> oldPath;
};

TEST_F(FakeLauncherTest, LogsAnErrorWhenTheLauncherIsMissing) {
    app.OpenUrl("https://example.org");
    EXPECT_TRUE(LoggedAnError());
    EXPECT_TRUE(log.Since(0).back().text.find("xdg-open") != std::string::npos);
}

TEST_F(FakeLauncherTest, StartsTheLauncherWithoutComplaint) {
    InstallLauncher();
    app.OpenUrl("https://example.org");
    EXPECT_FALSE(LoggedAnError());
    EXPECT_EQ(app.OpenedUrls(), std::vector<std::string>{"https://example.org"});
}

} // namespace
} // namespace platform
