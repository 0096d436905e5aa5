// The simulated consent service and its analytics neighbour on their own.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/analytics/AnalyticsService.h"
#include "platform/consent/ConsentService.h"

namespace platform {

namespace {
// The service answers requests only as time is advanced, so each request in these tests is
// followed by a Play long enough for its answer.
void Play(consent::ConsentService& service, double seconds) {
    for (double t = 0; t < seconds; t += 1.0 / 60.0) service.Advance(1.0 / 60.0);
}
}  // namespace

TEST(ConsentService, ReportsTheStatusOfTheRegionUntilThePlayerAnswers) {
    using consent::ConsentStatus;
    struct Case {
        bool required;
        ConsentStatus before;
    };
    // Both regions go through the same steps: the status is Unknown before the update, then
    // follows the region's setting, and becomes Obtained after an answer. Even where consent is
    // not required, a form can be loaded and answered.
    for (const Case& c : {Case{true, ConsentStatus::Required}, Case{false, ConsentStatus::NotRequired}}) {
        consent::ConsentService service;
        service.GetSettings().required = c.required;
        EXPECT_EQ(service.Status(), ConsentStatus::Unknown);
        service.RequestConsentInfoUpdate({}, nullptr);
        Play(service, 0.5);
        EXPECT_EQ(service.Status(), c.before);

        std::shared_ptr<consent::ConsentForm> form;
        service.LoadConsentForm([&](auto loaded, auto) { form = loaded; });
        Play(service, 0.5);
        ASSERT_TRUE(form);
        form->Show(nullptr);
        EXPECT_TRUE(service.FormOnScreen());
        // Declining is an answer too: the status says that the player was asked, and Consented
        // holds what they chose.
        service.Decline();
        EXPECT_EQ(service.Status(), ConsentStatus::Obtained);
        EXPECT_EQ(service.Consented(), false);
    }
}

TEST(ConsentService, AFormCannotBeShownTwice) {
    consent::ConsentService service;
    service.RequestConsentInfoUpdate({}, nullptr);
    Play(service, 0.5);
    std::shared_ptr<consent::ConsentForm> form;
    service.LoadConsentForm([&](auto loaded, auto) { form = loaded; });
    Play(service, 0.5);
    ASSERT_TRUE(form);
    form->Show(nullptr);
    // Takes the first form off the screen, so the last check can tell whether the second Show put
    // it back.
    service.Dismiss();
    std::optional<consent::FormError> second;
    // Left empty both when the callback never runs and when it reports no error, so a value proves
    // that the second show was refused and said so.
    form->Show([&](std::optional<consent::FormError> error) { second = error; });
    Play(service, 0.1);
    ASSERT_TRUE(second.has_value());
    EXPECT_FALSE(service.FormOnScreen());
}

TEST(AnalyticsService, AppendsOneLinePerEventAndSendsNothingOffline) {
    const auto file = std::filesystem::temp_directory_path() / ("schoolday-analytics-" + std::to_string(getpid()));
    std::filesystem::remove(file);
    bool online = true;
    analytics::AnalyticsService service;
    service.SetEventFile(file);
    // The callback reads the local by reference, so changing online takes effect at the next
    // event.
    service.SetReachability([&] { return online; });

    EXPECT_TRUE(service.LogEvent("level_start", "level", 3));
    EXPECT_TRUE(service.LogEvent("menu_open"));
    online = false;
    EXPECT_FALSE(service.LogEvent("while_offline"));
    // Back online, so the refusals below come from the names alone: empty, starting with a digit,
    // holding a space or a quote, and 44 characters long.
    online = true;
    for (const char* bad : {"", "9lives", "has space", "quote\"d", "a_name_that_is_far_too_long_for_any_event_01"})
        EXPECT_FALSE(service.LogEvent(bad)) << bad;

    // Read while the service still exists, so each accepted event has to be in the file as soon as
    // it is logged. Exactly two lines also shows that the offline and badly named events left no
    // trace.
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    EXPECT_EQ(lines, (std::vector<std::string>{R"({"event":"level_start","params":{"level":3}})",
                                               R"({"event":"menu_open","params":{}})"}));
    std::filesystem::remove(file);
}

}  // namespace platform
