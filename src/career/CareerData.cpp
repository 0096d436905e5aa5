/*
 * Supplies the career's classes, prices and rewards, either built in or read from JSON text.
 * Loading reads the file's text, parses it, and checks field by field into a fresh CareerData,
 * collecting problems on the way. The caller's data is replaced only when no problem was found, so
 * a failed load leaves it whole.
 */
#include "career/CareerData.h"

#include <climits>

#include <nlohmann/json.hpp>

#include "platform/core/FileText.h"

namespace schoolday {

using nlohmann::json;

// None of the checks below run on these values, so an edit here must itself keep to what IsCoins
// accepts.
CareerData DefaultCareerData() {
    CareerData career;
    career.classes = {{"Primary School", 0, {0.0f, 0.0f, 0.0f}},
                      {"High School", 150, {0.0f, 0.0f, -11.0f}},
                      {"College", 300, {0.0f, 0.0f, -22.0f}},
                      {"University", 500, {0.0f, 0.0f, -33.0f}}};
    career.VideoReward = 50;
    career.RewardPerLevel = {10, 10, 15, 15, 20, 20, 25, 25, 30, 30, 35, 35, 40, 40, 45, 45, 50, 50, 60, 60};
    career.GoodMarking_RewardPerTask = {5, 5, 10};
    return career;
}

namespace {
// Accepts 0 to INT_MAX, so a later get<int> loses nothing. A decimal such as 10.0 is refused even
// though it is whole. An unsigned value too big for long long turns negative in the conversion and
// is refused too.
bool IsCoins(const json& value) {
    return value.is_number_integer() && value.get<long long>() >= 0 && value.get<long long>() <= INT_MAX;
}

using Problems = std::vector<std::string>;

// An empty list is accepted. A bad entry is left out, which shifts the later ones, but the
// recorded problem makes ParseCareerData drop the whole result.
void CoinList(const json& root, const char* key, std::vector<int>& out, Problems& problems) {
    if (!root.contains(key) || !root[key].is_array()) {
        problems.push_back(std::string(key) + " should hold a list of whole numbers of coins");
        return;
    }
    out.clear();
    for (std::size_t i = 0; i < root[key].size(); ++i) {
        if (IsCoins(root[key][i]))
            out.push_back(root[key][i].get<int>());
        else
            problems.push_back(std::string(key) + "[" + std::to_string(i) + "] should hold a whole number of coins from 0");
    }
}

// Each field is checked on its own, so one bad field does not hide the next; a failed field keeps
// its default in `out`.
void ReadClass(const json& entry, std::size_t i, CareerClass& out, Problems& problems) {
    const std::string at = "classes[" + std::to_string(i) + "].";
    if (!entry.is_object()) {
        problems.push_back("classes[" + std::to_string(i) + "] should hold a class");
        return;
    }
    if (!entry.contains("ClassName") || !entry["ClassName"].is_string() || entry["ClassName"].get<std::string>().empty())
        problems.push_back(at + "ClassName should hold the class's name");
    else
        out.ClassName = entry["ClassName"].get<std::string>();
    if (!entry.contains("CostOfProduct") || !IsCoins(entry["CostOfProduct"]))
        problems.push_back(at + "CostOfProduct should hold the price as a whole number of coins from 0");
    else
        out.CostOfProduct = entry["CostOfProduct"].get<int>();
    // Null when the field is missing. The test below relies on its order: the three elements are
    // indexed only once the value is known to be an array of size 3. Whole numbers pass as well as
    // decimals.
    const json* props = entry.contains("Environment_DynamicPropsMove") ? &entry["Environment_DynamicPropsMove"] : nullptr;
    if (!props || !props->is_array() || props->size() != 3 || !(*props)[0].is_number() || !(*props)[1].is_number() ||
        !(*props)[2].is_number())
        problems.push_back(at + "Environment_DynamicPropsMove should hold a position [x, y, z]");
    else
        out.Environment_DynamicPropsMove = {(*props)[0].get<float>(), (*props)[1].get<float>(), (*props)[2].get<float>()};
}

// Every field is read, so that one run names every problem.
void Read(const json& root, CareerData& career, Problems& problems) {
    // Stops here because otherwise each field would also be reported as missing.
    if (!root.is_object()) {
        problems.push_back("the file should hold one JSON object");
        return;
    }
    if (!root.contains("VideoReward") || !IsCoins(root["VideoReward"]))
        problems.push_back("VideoReward should hold the coins of one rewarded video, a whole number from 0");
    else
        career.VideoReward = root["VideoReward"].get<int>();
    CoinList(root, "RewardPerLevel", career.RewardPerLevel, problems);
    CoinList(root, "GoodMarking_RewardPerTask", career.GoodMarking_RewardPerTask, problems);
    // Unlike the reward lists, this one may not be empty.
    if (!root.contains("classes") || !root["classes"].is_array() || root["classes"].empty()) {
        problems.push_back("classes should hold the list of classes, at least one");
        return;
    }
    career.classes.clear();
    for (std::size_t i = 0; i < root["classes"].size(); ++i) {
        CareerClass entry;
        ReadClass(root["classes"][i], i, entry, problems);
        career.classes.push_back(entry);
    }
}
}  // namespace

bool ParseCareerData(const std::string& text, const std::string& file, CareerData& career,
                     std::vector<std::string>& errors) {
    // With exceptions turned off, bad JSON comes back as a discarded value instead of throwing.
    const json root = json::parse(text, nullptr, false);
    if (root.is_discarded()) {
        errors.push_back(file + ": is not valid JSON; it should hold the classes of the career");
        return false;
    }
    // Starts empty rather than from the defaults or the caller's values, so nothing old can stand
    // in for a missing field.
    CareerData read;
    Problems problems;
    Read(root, read, problems);
    // Appended, so entries already in `errors` stay.
    for (const std::string& problem : problems) errors.push_back(file + ": " + problem);
    if (!problems.empty()) return false;
    career = std::move(read);
    return true;
}

bool ParseCareerData(const std::string& text, const std::string& file, CareerData& career, std::string& error) {
    std::vector<std::string> errors;
    if (ParseCareerData(text, file, career, errors)) return true;
    // Only the first problem is kept. front() is valid because the list version adds at least one
    // entry whenever it returns false.
    error = errors.front();
    return false;
}

bool LoadCareerData(const std::filesystem::path& file, CareerData& career, std::string& error) {
    std::string text;
    // Any outcome but a full read stops here, so an unreadable file is not mistaken for bad JSON.
    if (platform::ReadFileText(file, text) != platform::FileRead::Read) {
        error = file.string() + ": cannot be read; it should hold the classes of the career";
        return false;
    }
    return ParseCareerData(text, file.string(), career, error);
}

}  // namespace schoolday
