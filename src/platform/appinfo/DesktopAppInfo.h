// AppInfo for the desktop build. Reachability is not probed: it is a value
// that tests and the automation interface set. OpenUrl hands http(s)
// addresses to xdg-open; headless runs turn launching off and only record
// them.
//
//   DesktopAppInfo app("Schoolday", "com.vorn.schoolday", "0.1.0", log);
//   app.SetLaunchUrls(false);
//   app.OpenUrl("https://example.org");   // app.OpenedUrls() now holds it
#pragma once

#include "platform/appinfo/AppInfo.h"
#include "platform/log/Log.h"

#include <vector>

namespace platform {

class DesktopAppInfo final : public AppInfo {
public:
    DesktopAppInfo(std::string productName, std::string packageIdentifier, std::string version, Log& log);

    std::string ProductName() const override;
    std::string PackageIdentifier() const override;
    std::string Version() const override;
    std::string PlatformName() const override;

    Reachability NetworkReachability() const override;
    void SetReachability(Reachability reachability);

    void SetSleepTimeout(int seconds) override;
    int SleepTimeout() const override;

    // Refuses anything but http:// and https:// addresses, with a logged error.
    void OpenUrl(const std::string& url) override;
    // On by default; off records addresses without starting a browser.
    void SetLaunchUrls(bool on);
    // Every address OpenUrl accepted, oldest first.
    const std::vector<std::string>& OpenedUrls() const;

private:
    void Launch(const std::string& url);

    std::string productName_;
    std::string packageIdentifier_;
    std::string version_;
    Log& log_;
    Reachability reachability_ = Reachability::ViaLocalArea;
    int sleepTimeout_ = NeverSleep;
    bool launchUrls_ = true;
    std::vector<std::string> openedUrls_;
};

} // namespace platform
