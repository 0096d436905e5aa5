// What the game may ask about the application and the device it runs on:
// names and version, network reachability, screen sleep, opening web pages.
// One implementation per platform; the game only sees this interface.
#pragma once

#include <string>

namespace platform {

// Who the application is; the entry points pass the game's own.
struct AppIdentity {
    std::string productName;
    std::string packageIdentifier;
    std::string version;
};

class AppInfo {
public:
    virtual ~AppInfo() = default;

    virtual std::string ProductName() const = 0;
    virtual std::string PackageIdentifier() const = 0;
    virtual std::string Version() const = 0;
    // "Linux" on the desktop build, "WebGL" in the browser.
    virtual std::string PlatformName() const = 0;

    enum class Reachability { None, ViaCarrier, ViaLocalArea };
    virtual Reachability NetworkReachability() const = 0;

    // Seconds of inactivity before the screen may sleep, or NeverSleep.
    virtual void SetSleepTimeout(int seconds) = 0;
    virtual int SleepTimeout() const = 0;

    virtual void OpenUrl(const std::string& url) = 0;

    static constexpr int NeverSleep = -1;
};

} // namespace platform
