/*
 * Turns the JSON text of the ad configuration into an AdsConfig, all or nothing. ParseAdsConfig
 * works on a copy of the caller's config: the Read functions fill it section by section, and it
 * replaces the original once the whole text has been read without an error. One Reader is passed
 * through all of them and collects the errors, so a wrong field does not stop the reading and one
 * run reports every problem it reaches. A missing section gives a single error and its fields are
 * not looked at.
 */
#include "ads/AdsConfig.h"

#include <nlohmann/json.hpp>

namespace schoolday {

using nlohmann::json;

namespace {
// Reads fields by path and remembers every one that is wrong.
class Reader {
public:
    explicit Reader(std::string file) : file_(std::move(file)) {}

    // Finds a mandatory field, or records it as missing and returns null. The contains test has to
    // come first, because operator[] on a const json is undefined for an absent key. The pointer
    // leads into the parsed tree and is good only while ParseAdsConfig holds its root.
    const json* At(const json& object, const std::string& path, const std::string& key) {
        if (!object.is_object() || !object.contains(key)) return Fail(path + key, "be present");
        return &object[key];
    }
    void Text(const json& object, const std::string& path, const std::string& key, std::string& out) {
        if (const json* value = At(object, path, key)) {
            if (value->is_string())
                out = value->get<std::string>();
            else
                Fail(path + key, "hold a text");
        }
    }
    void Flag(const json& object, const std::string& path, const std::string& key, bool& out) {
        if (const json* value = At(object, path, key)) {
            if (value->is_boolean())
                out = value->get<bool>();
            else
                Fail(path + key, "hold true or false");
        }
    }
    // Both bounds are included. A value of the wrong type or out of range leaves `out` untouched
    // and adds an error that names the range.
    void Number(const json& object, const std::string& path, const std::string& key, double& out, double low,
                double high) {
        if (const json* value = At(object, path, key)) {
            if (value->is_number() && value->get<double>() >= low && value->get<double>() <= high)
                out = value->get<double>();
            else
                Fail(path + key, "hold a number from " + Show(low) + " to " + Show(high));
        }
    }
    // Optional fields keep their default when absent.
    template <class T, class... Rest>
    void Optional(void (Reader::*read)(const json&, const std::string&, const std::string&, T&, Rest...),
                  const json& object, const std::string& path, const std::string& key, T& out, Rest... rest) {
        // A key that is present goes through the strict read, so a null or a wrong type is still
        // an error. An entry that is no object is passed over, since the mandatory read before it
        // has reported it: placements [5] gives just the error for placements[0].id.
        if (object.is_object() && object.contains(key)) (this->*read)(object, path, key, out, rest...);
    }

    // Returns null so that At can record the error and give up in one statement.
    const json* Fail(const std::string& field, const std::string& what) {
        errors_.push_back(file_ + ": field " + field + " should " + what);
        return nullptr;
    }
    bool Ok() const { return errors_.empty(); }
    const std::vector<std::string>& Errors() const { return errors_; }

private:
    // std::to_string writes six decimals, so the trailing zeros go first and then a bare point:
    // 60.0 becomes "60.000000", "60." and finally "60", while 0.5 stays "0.5".
    static std::string Show(double v) {
        std::string s = std::to_string(v);
        s.erase(s.find_last_not_of('0') + 1);
        if (!s.empty() && s.back() == '.') s.pop_back();
        return s;
    }
    std::string file_;
    std::vector<std::string> errors_;
};

void ReadIds(Reader& r, const json& root, const std::string& key, AdIds& ids) {
    const json* object = r.At(root, "", key);
    if (!object) return;
    r.Text(*object, key + ".", "AdmobBannerId", ids.AdmobBannerId);
    r.Text(*object, key + ".", "AdmobInterstitalId", ids.AdmobInterstitalId);
    r.Text(*object, key + ".", "AdmobRewardedAdId", ids.AdmobRewardedAdId);
}

void ReadFill(Reader& r, const json& object, const std::string& path, platform::ads::FillSettings& fill) {
    r.Number(object, path, "fillRate", fill.fillRate, 0.0, 1.0);
    r.Text(object, path, "error", fill.error);
    r.Number(object, path, "latencySeconds", fill.latencySeconds, 0.0, 60.0);
}

void ReadAdUnits(Reader& r, const json& simulation, platform::ads::AdUnitNetwork::Settings& settings) {
    const std::string path = "simulation.adUnitNetwork.";
    const json* object = r.At(simulation, "simulation.", "adUnitNetwork");
    if (!object) return;
    ReadFill(r, *object, path, settings.fill);
    r.Number(*object, path, "rewardedSeconds", settings.rewardedSeconds, 0.0, 600.0);
    if (const json* reward = r.At(*object, path, "reward")) {
        r.Text(*reward, path + "reward.", "type", settings.reward.Type);
        r.Number(*reward, path + "reward.", "amount", settings.reward.Amount, 0.0, 1e9);
    }
    if (const json* paid = r.At(*object, path, "paid")) {
        r.Text(*paid, path + "paid.", "currency", settings.paid.CurrencyCode);
        double micros = 0.0;
        r.Number(*paid, path + "paid.", "valueMicros", micros, 0.0, 1e15);
        // The amount is read as a double, which holds whole numbers exactly up to the 1e15 limit;
        // the cast fits 64 bits and drops any fraction.
        settings.paid.Value = static_cast<std::int64_t>(micros);
    }
}

void ReadVideo(Reader& r, const json& simulation, platform::ads::VideoAdNetwork::Settings& settings) {
    const std::string path = "simulation.videoNetwork.";
    const json* object = r.At(simulation, "simulation.", "videoNetwork");
    if (!object) return;
    ReadFill(r, *object, path, settings.fill);
    const json* placements = r.At(*object, path, "placements");
    if (!placements) return;
    if (!placements->is_array()) {
        r.Fail(path + "placements", "hold a list of placements");
        return;
    }
    // The list in the text replaces the placements the config came with instead of adding to them.
    // An empty list is accepted and leaves none.
    settings.placements.clear();
    for (std::size_t i = 0; i < placements->size(); ++i) {
        const std::string at = path + "placements[" + std::to_string(i) + "].";
        platform::ads::VideoAdNetwork::Placement placement;
        r.Text((*placements)[i], at, "id", placement.id);
        r.Optional(&Reader::Flag, (*placements)[i], at, "rewarded", placement.rewarded);
        r.Optional(&Reader::Flag, (*placements)[i], at, "banner", placement.banner);
        r.Optional(&Reader::Number, (*placements)[i], at, "seconds", placement.seconds, 0.0, 600.0);
        settings.placements.push_back(placement);
    }
}

void ReadConsent(Reader& r, const json& simulation, platform::consent::ConsentService::Settings& settings) {
    const std::string path = "simulation.consent.";
    const json* object = r.At(simulation, "simulation.", "consent");
    if (!object) return;
    r.Flag(*object, path, "required", settings.required);
    r.Flag(*object, path, "formAvailable", settings.formAvailable);
    r.Number(*object, path, "latencySeconds", settings.latencySeconds, 0.0, 60.0);
}
}  // namespace

AdsConfig DefaultAdsConfig() {
    AdsConfig config;
    config.services.adUnits.fill.fillRate = 0.0;
    config.services.video.fill.fillRate = 0.0;
    // Without networks, AdsManager::ShowRewardedAd turns to the game's own card, so rewarded
    // videos still work on these defaults.
    config.services.networksPresent = false;
    return config;
}

bool ParseAdsConfig(const std::string& text, const std::string& file, AdsConfig& config,
                    std::vector<std::string>& errors) {
    // The last argument turns exceptions off: malformed text comes back as a discarded value,
    // which the next test catches together with valid JSON that is not an object.
    const json root = json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        errors.push_back(file + ": is not a JSON object; it should hold the ad configuration of the build");
        return false;
    }
    AdsConfig read = config;
    Reader r(file);
    r.Text(root, "", "AppleStoreAppId", read.AppleStoreAppId);
    r.Flag(root, "", "EnableTestMode", read.EnableTestMode);
    ReadIds(r, root, "AndroidAdIds", read.AndroidAdIds);
    ReadIds(r, root, "iOSAdIds", read.iOSAdIds);
    r.Text(root, "", "GAME_ID", read.GAME_ID);
    // When `simulation` is there but is not an object, each of the four reads below reports its
    // own field as missing.
    if (const json* simulation = r.At(root, "", "simulation")) {
        ReadAdUnits(r, *simulation, read.services.adUnits);
        ReadVideo(r, *simulation, read.services.video);
        ReadConsent(r, *simulation, read.services.consent);
        r.Flag(*simulation, "simulation.", "networksPresent", read.services.networksPresent);
    }
    if (!r.Ok()) {
        // Added after whatever the caller's list already holds; the list is not cleared.
        errors.insert(errors.end(), r.Errors().begin(), r.Errors().end());
        return false;
    }
    config = std::move(read);
    return true;
}

}  // namespace schoolday
