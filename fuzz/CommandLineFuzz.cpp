// The automation interface on any input: each line is one command to a game
// that lives across inputs, as a long driven session does. Every answer must
// be a JSON object with a boolean "ok" that serialises, whatever the line,
// and the game must neither crash nor hang. Lines asking for more than a
// few frames of play are left out so each input stays quick; everything else,
// paths with odd "[k]" indexes, patterns, numbers and ad toggles, goes in.
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/Driver.h"
#include "app/GameSession.h"

namespace {
using schoolday::app::Driver;

// The largest number among the words, or -1 when they hold none.
double LargestNumber(const Driver::Args& words) {
    double largest = -1;
    for (const std::string& word : words)
        for (std::size_t i = 0; i < word.size(); ++i) {
            if (word[i] < '0' || word[i] > '9') continue;
            double value = 0;
            const auto [end, ec] = std::from_chars(word.data() + i, word.data() + word.size(), value);
            if (ec != std::errc()) return 1e300;
            largest = value > largest ? value : largest;
            i = static_cast<std::size_t>(end - word.data());
        }
    return largest;
}

// More than a few frames of play: `aim` without a bound may take 600, and a
// wait of a second is 60 frames. Each input stays a handful of frames per
// line, so the time goes into odd lines rather than into playing.
constexpr double kMostFrames = 2;
constexpr double kMostSeconds = kMostFrames / 60.0;
// Lines run per input; the game carries on from one input to the next, so a
// long session is still played, a few lines at a time.
constexpr int kMostCommands = 4;
// Once an input has played this many frames its remaining lines are left
// out, whatever they ask: in a day a frame costs as much as many lines.
constexpr std::uint64_t kMostFramesPerInput = 8;

// The line is read as the driver reads it, so leading blanks, tabs or
// carriage returns cannot hide a long wait from this check.
bool AsksForLongPlay(std::string_view line) {
    Driver::Args words = Driver::Words(line);
    if (words.empty()) return false;
    const std::string command = words.front();
    words.erase(words.begin());
    // A path may hold numbers of its own ("Student_12"): `aim` and `waitfor`
    // take their bound from their last word only.
    if (command == "aim" || command == "waitfor") {
        if (words.size() < 2) return command == "aim" && !words.empty();
        words.erase(words.begin(), words.end() - 1);
    }
    if (command == "frames" || command == "aim") return LargestNumber(words) < 0 || LargestNumber(words) > kMostFrames;
    if (command == "wait" || command == "waitfor") return LargestNumber(words) > kMostSeconds;
    return false;
}

Driver& Game() {
    static std::unique_ptr<schoolday::app::GameSession> session;
    static std::unique_ptr<Driver> driver;
    if (!driver) {
        schoolday::app::Options options;
        options.headless = true;
        options.drive = true;
        options.memoryStore = true;
        options.seed = 1;
        session = std::make_unique<schoolday::app::GameSession>(options, false);
        driver = std::make_unique<Driver>(*session);
    }
    return *driver;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view input(reinterpret_cast<const char*>(data), size);
    Driver& driver = Game();
    const platform::Clock& clock = driver.Session().Runtime().Time();
    const std::uint64_t firstFrame = clock.FrameCount();
    int commands = 0;
    while (!input.empty() && commands < kMostCommands && clock.FrameCount() - firstFrame < kMostFramesPerInput) {
        const std::size_t newline = input.find('\n');
        const std::string_view line = input.substr(0, newline);
        input.remove_prefix(newline == std::string_view::npos ? input.size() : newline + 1);
        if (AsksForLongPlay(line)) continue;
        ++commands;
        // The line a harness reads must be one JSON object with its "ok".
        const nlohmann::json answer = nlohmann::json::parse(driver.Answer(line), nullptr, false);
        if (answer.is_discarded() || !answer.is_object() || !answer.contains("ok") || !answer["ok"].is_boolean())
            std::abort();
    }
    return 0;
}
