/*
 * Adds the "ads", "consent" and "network" commands to the driver, along with a reporter for the
 * "coins", "ads" and "consent" state fields. The commands look up the ad services of the running
 * scene and change their live settings in place, so a change stays until another command or the
 * game alters it. Commands that act on an ad or form on screen first check that there is one, then
 * play a few frames before answering. Arguments that do not fit are answered with a usage text.
 * The reporter pairs each field with a hash of its inputs, which decides whether the field is
 * written.
 */
#include "app/AdsCommands.h"

#include <charconv>
#include <cmath>

#include <nlohmann/json.hpp>

#include "app/Driver.h"
#include "career/StoreManager.h"
#include "flow/GameConstants.h"
#include "platform/ads/AdServices.h"
#include "platform/appinfo/DesktopAppInfo.h"
#include "platform/core/NumberText.h"

namespace schoolday::app {

using nlohmann::json;

namespace {
// Frames played after acting on the ad on screen, so that its reports (and
// what they set off) have arrived when the answer comes.
constexpr int kSettleFrames = 3;

// Looked up afresh on each call, so no reference is kept from one command to the next while the
// scene may change.
platform::AdServices& Services(Driver& driver) { return platform::AdServices::Of(driver.Session().Runtime().Scene()); }

// The whole text must be a finite number from 0 to 60: "1.5" passes, while "5s" fails because
// parsing stops before the end. On failure `out` may already be changed ("61" leaves 61 there), so
// callers must test the result before using it.
bool ParseSeconds(const std::string& text, double& out) {
    const auto [end, ec] = platform::FromChars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size() && std::isfinite(out) && out >= 0 && out <= 60;
}

// Puts back together a message that was split into words: {"fail", "video", "no", "fill"} from
// index 2 gives "no fill". The result is empty when `first` is past the last argument.
std::string JoinFrom(const Driver::Args& args, std::size_t first) {
    std::string text;
    for (std::size_t i = first; i < args.size(); ++i) text += (text.empty() ? "" : " ") + args[i];
    return text;
}

// The fill settings a command is about: one network or both.
std::vector<platform::ads::FillSettings*> Networks(Driver& driver, const std::string& which, bool& known) {
    // The pointers lead into the services' own settings, so writing through them changes the
    // networks directly. An empty name means both networks; an unknown name gives an empty list
    // and sets `known` to false, so the caller can tell a typing error from a valid choice.
    platform::AdServices& services = Services(driver);
    known = true;
    if (which == "adunit") return {&services.AdUnits().GetSettings().fill};
    if (which == "video") return {&services.Video().GetSettings().fill};
    if (which == "both" || which.empty())
        return {&services.AdUnits().GetSettings().fill, &services.Video().GetSettings().fill};
    known = false;
    return {};
}

// For commands whose effect shows up only in later frames; the answer goes out after those frames
// have been played.
json Settle(Driver& driver) {
    driver.Step(kSettleFrames);
    return Driver::Ok();
}

json Fill(Driver& driver, const Driver::Args& args) {
    bool known = false;
    auto networks = Networks(driver, args.size() > 1 ? args[1] : "", known);
    // Tested before anything is written, so a mistyped network name changes no fill rate. Only the
    // rate is set below: an error text or latency from an earlier command stays.
    if (!known || args.size() > 2) return Driver::Fail("usage: ads fill [adunit|video]");
    for (auto* fill : networks) fill->fillRate = 1.0;
    return Driver::Ok();
}

json Fail(Driver& driver, const Driver::Args& args) {
    // The first word counts as a network only if it is exactly one of these names; otherwise it
    // belongs to the message and both networks fail. "ads fail video no fill" makes the video
    // network fail with "no fill", while "ads fail no fill" does the same to both.
    const bool named = args.size() > 1 && (args[1] == "adunit" || args[1] == "video" || args[1] == "both");
    bool known = false;
    auto networks = Networks(driver, named ? args[1] : "", known);
    const std::string error = JoinFrom(args, named ? 2 : 1);
    for (auto* fill : networks) {
        fill->fillRate = 0.0;
        // Without a message, each network keeps the error text it already had.
        if (!error.empty()) fill->error = error;
    }
    return Driver::Ok();
}

json Latency(Driver& driver, const Driver::Args& args) {
    double seconds = 0;
    // The count is tested first, so args[1] is read only when it exists.
    if (args.size() != 2 || !ParseSeconds(args[1], seconds)) return Driver::Fail("usage: ads latency SECONDS (0 to 60)");
    bool known = false;
    // The empty name selects both networks, and the consent service gets the same delay, so one
    // command slows all three.
    for (auto* fill : Networks(driver, "", known)) fill->latencySeconds = seconds;
    Services(driver).Consent().GetSettings().latencySeconds = seconds;
    return Driver::Ok();
}

json Next(Driver& driver, const Driver::Args& args) {
    using platform::ads::ShowEnding;
    if (args.size() != 2) return Driver::Fail("usage: ads next watched|skipped|manual");
    // Has no value until a branch below sets it; the last branch returns, so SetEnding is reached
    // only with a chosen ending.
    ShowEnding ending;
    if (args[1] == "watched") ending = ShowEnding::Watched;
    else if (args[1] == "skipped") ending = ShowEnding::Skipped;
    else if (args[1] == "manual") ending = ShowEnding::Manual;
    else return Driver::Fail("usage: ads next watched|skipped|manual");
    Services(driver).Screen().SetEnding(ending);
    return Driver::Ok();
}

json OnScreenAction(Driver& driver, const std::string& action) {
    platform::ads::AdScreen& screen = Services(driver).Screen();
    // Finish, Close and Click need an ad on screen, so an idle screen is answered with an error
    // that names the action.
    if (!screen.Busy()) return Driver::Fail("cannot " + action + ": no ad is on screen");
    if (action == "finish") screen.Finish();
    if (action == "close") screen.Close();
    if (action == "tap") screen.Click();
    return Settle(driver);
}

json Ads(Driver& driver, const Driver::Args& args) {
    const std::string sub = args.empty() ? "" : args[0];
    // Whoever sets the simulated networks up wants them, not the game's own card.
    if (sub == "fill" || sub == "fail" || sub == "latency" || sub == "next") Services(driver).SimulateNetworks();
    // The switch to simulated networks comes before the subcommands check their own arguments, so
    // "ads latency x" is answered with the usage text but has still made the switch.
    if (sub == "fill") return Fill(driver, args);
    if (sub == "fail") return Fail(driver, args);
    if (sub == "latency") return Latency(driver, args);
    if (sub == "next") return Next(driver, args);
    // These take no further words: "ads close now" falls through to the usage text.
    if ((sub == "finish" || sub == "close" || sub == "tap") && args.size() == 1) return OnScreenAction(driver, sub);
    return Driver::Fail("usage: ads fill|fail|latency|next|finish|close|tap ... (docs/automation.md)");
}

// Each branch tests the argument count together with the word, so a surplus word, or "fail"
// without a message, ends in the usage text with nothing changed. Only "dismiss" acts on something
// visible, so it alone plays frames before answering; the others change settings or state and
// return at once.
json Consent(Driver& driver, const Driver::Args& args) {
    platform::consent::ConsentService& consent = Services(driver).Consent();
    const std::string sub = args.empty() ? "" : args[0];
    if (sub == "required" && args.size() == 1) consent.GetSettings().required = true;
    else if (sub == "notrequired" && args.size() == 1) consent.GetSettings().required = false;
    else if (sub == "noform" && args.size() == 1) consent.GetSettings().formAvailable = false;
    else if (sub == "form" && args.size() == 1) consent.GetSettings().formAvailable = true;
    else if (sub == "reset" && args.size() == 1) consent.Reset();
    else if (sub == "fail" && args.size() > 1) consent.FailNext(JoinFrom(args, 1));
    else if (sub == "dismiss" && args.size() == 1) {
        if (!consent.FormOnScreen()) return Driver::Fail("cannot dismiss: no consent form is on screen");
        consent.Dismiss();
        return Settle(driver);
    } else {
        return Driver::Fail("usage: consent required|notrequired|form|noform|fail MESSAGE|dismiss|reset");
    }
    return Driver::Ok();
}

json Network(Driver& driver, const Driver::Args& args) {
    using Reachability = platform::AppInfo::Reachability;
    // Reachability can be set only on the desktop application info. With any other kind the cast
    // gives null, and the command refuses before looking at its arguments.
    auto* app = dynamic_cast<platform::DesktopAppInfo*>(&driver.Session().Runtime().App());
    if (!app) return Driver::Fail("this build cannot change the network");
    if (args.size() != 1) return Driver::Fail("usage: network none|carrier|wifi");
    if (args[0] == "none") app->SetReachability(Reachability::None);
    else if (args[0] == "carrier") app->SetReachability(Reachability::ViaCarrier);
    else if (args[0] == "wifi") app->SetReachability(Reachability::ViaLocalArea);
    else return Driver::Fail("usage: network none|carrier|wifi");
    return Driver::Ok();
}

// What the "ads" field is written from, all of it.
std::uint64_t AdsInputs(platform::AdServices& services, bool banner) {
    // Must cover every value that ReportState puts into "ads". A value added there but not here
    // could change without changing the hash, and the report would not show it.
    InputsHash inputs;
    for (const auto& [network, formats] : services.Screen().Shown()) {
        // The number of formats marks where one network's entries end and the next network's name
        // begins, so different groupings do not feed the hash the same sequence.
        inputs.Add(std::string_view(network)).Add(static_cast<std::uint64_t>(formats.size()));
        for (const auto& [format, count] : formats) inputs.Add(std::string_view(format)).Add(count);
    }
    const platform::ads::ShowOnScreen* show = services.Screen().Current();
    // Whether an ad is on screen is hashed as a value of its own, so no ad at all differs from an
    // ad whose texts are empty.
    inputs.Add(show != nullptr);
    if (show)
        inputs.Add(std::string_view(show->network)).Add(std::string_view(show->format)).Add(std::string_view(show->unit))
            .Add(show->rewarded).Add(show->countdown);
    return inputs.Add(banner).Value();
}

void ReportState(Driver& driver, StateReport& report) {
    platform::Runtime& runtime = driver.Session().Runtime();
    // The running store manager has the current total; without one the saved total is read, or 0
    // if none was saved.
    const int coins = StoreManager::storeManager ? StoreManager::storeManager->GetTotalEarnedCoins()
                                                 : runtime.Store().GetInt(GameConstants::TotalCoinsEarned, 0);
    // WriteUnless gets the hash of the inputs and returns where to write, or null when the field
    // is to be skipped. The JSON is built only in the first case.
    if (std::string* text = report.WriteUnless("coins", InputsHash().Add(coins).Value())) AppendJson(*text, coins);
    platform::AdServices& services = Services(driver);
    // True if either network shows a banner. It is worked out once and used for both the hash and
    // the field, so the two cannot disagree.
    const bool banner = services.AdUnits().VisibleBanner() != nullptr || services.Video().BannerVisible();
    if (std::string* text = report.WriteUnless("ads", AdsInputs(services, banner))) {
        json ads;
        // Set to an empty object first, so that "shown" is {} rather than absent before any ad has
        // been shown.
        ads["shown"] = json::object();
        for (const auto& [network, formats] : services.Screen().Shown())
            for (const auto& [format, count] : formats) ads["shown"][network][format] = count;
        // "onScreen" is present either way, null when there is no ad, so a reader can test its
        // value without checking for the key.
        if (const platform::ads::ShowOnScreen* show = services.Screen().Current())
            ads["onScreen"] = {{"network", show->network}, {"format", show->format}, {"unit", show->unit},
                               {"rewarded", show->rewarded}, {"countdown", show->countdown}};
        else
            ads["onScreen"] = nullptr;
        ads["banner"] = banner;
        AppendJson(*text, ads);
    }
    const platform::consent::ConsentService& consent = services.Consent();
    // The status is hashed as a number only, since its name is derived from that same number.
    if (std::string* text = report.WriteUnless(
            "consent", InputsHash().Add(static_cast<int>(consent.Status())).Add(consent.FormOnScreen()).Value()))
        AppendJson(*text, json{{"status", std::string(EnumName(consent.Status()))},
                               {"value", static_cast<int>(consent.Status())},
                               {"formOnScreen", consent.FormOnScreen()}});
}
}  // namespace

// The handlers keep nothing of their own between calls: the driver hands itself to each one along
// with the arguments.
void RegisterAdsCommands(Driver& driver) {
    driver.AddCommand("ads", Ads);
    driver.AddCommand("consent", Consent);
    driver.AddCommand("network", Network);
    driver.AddStateReporter(ReportState);
}

}  // namespace schoolday::app
