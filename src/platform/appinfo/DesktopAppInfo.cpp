#include "platform/appinfo/DesktopAppInfo.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <utility>

namespace platform {

namespace {

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) {
        return false;
    }
    for (size_t i = 0; i < prefix.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
        if (c != prefix[i]) {
            return false;
        }
    }
    return true;
}

// A web address with something after the scheme. Control characters are
// refused too: nothing legitimate needs them and they confuse the log.
bool IsWebAddress(std::string_view url) {
    size_t schemeLength = StartsWithNoCase(url, "https://") ? 8 : StartsWithNoCase(url, "http://") ? 7 : 0;
    if (schemeLength == 0 || url.size() == schemeLength) {
        return false;
    }
    for (char c : url) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) {
            return false;
        }
    }
    return true;
}

} // namespace

DesktopAppInfo::DesktopAppInfo(std::string productName, std::string packageIdentifier, std::string version,
                               Log& log)
    : productName_(std::move(productName)), packageIdentifier_(std::move(packageIdentifier)),
      version_(std::move(version)), log_(log) {}

std::string DesktopAppInfo::ProductName() const { return productName_; }
std::string DesktopAppInfo::PackageIdentifier() const { return packageIdentifier_; }
std::string DesktopAppInfo::Version() const { return version_; }

std::string DesktopAppInfo::PlatformName() const {
#if defined(__linux__)
    return "Linux";
#elif defined(__APPLE__)
    return "macOS";
#else
    return "Desktop";
#endif
}

AppInfo::Reachability DesktopAppInfo::NetworkReachability() const { return reachability_; }
void DesktopAppInfo::SetReachability(Reachability reachability) { reachability_ = reachability; }

// The desktop has no screen sleep of its own to steer; the value is kept for
// the game and the automation interface to read back.
void DesktopAppInfo::SetSleepTimeout(int seconds) { sleepTimeout_ = seconds; }
int DesktopAppInfo::SleepTimeout() const { return sleepTimeout_; }

void DesktopAppInfo::SetLaunchUrls(bool on) { launchUrls_ = on; }
const std::vector<std::string>& DesktopAppInfo::OpenedUrls() const { return openedUrls_; }

void DesktopAppInfo::OpenUrl(const std::string& url) {
    if (!IsWebAddress(url)) {
        log_.Error("Refused to open \"" + url + "\": only http:// and https:// addresses can be opened.");
        return;
    }
    openedUrls_.push_back(url);
    if (launchUrls_) {
        Launch(url);
    }
}

void DesktopAppInfo::Launch(const std::string& url) {
    // Everything the child needs is built before fork; after it, only exec and _exit.
    std::string program = "xdg-open";
    std::string argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};

    // The grandchild reports a failed exec through this pipe; a successful exec
    // closes it (O_CLOEXEC) and the parent reads end-of-file.
    int pipeFds[2];
    if (pipe2(pipeFds, O_CLOEXEC) != 0) {
        log_.Error("Could not open " + url + ": no pipe for launching xdg-open (" + std::strerror(errno) + ").");
        return;
    }
    pid_t child = fork();
    if (child == 0) {
        // Fork again so the browser launcher is not our child and never lingers as a zombie.
        pid_t launcher = fork();
        if (launcher > 0) {
            _exit(0);
        }
        if (launcher == 0) {
            execvp(argv[0], argv);
        }
        // Reached only when fork or exec failed.
        int launchError = errno;
        ssize_t written = write(pipeFds[1], &launchError, sizeof launchError);
        (void)written;
        _exit(127);
    }
    int forkError = errno;
    close(pipeFds[1]);
    if (child < 0) {
        close(pipeFds[0]);
        log_.Error("Could not open " + url + ": launching xdg-open failed (" + std::strerror(forkError) + ").");
        return;
    }
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    int execError = 0;
    ssize_t got;
    do {
        got = read(pipeFds[0], &execError, sizeof execError);
    } while (got < 0 && errno == EINTR);
    close(pipeFds[0]);
    if (got == static_cast<ssize_t>(sizeof execError)) {
        log_.Error("Could not open " + url + ": xdg-open could not be started (" + std::strerror(execError) +
                   "); is xdg-utils installed?");
    }
}

} // namespace platform
