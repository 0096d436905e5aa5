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

#include <nlohmann/json.hpp>

#include "app/Driver.h"
#include "app/GameSession.h"

namespace {
using schoolday::app::Driver;

// The largest number in the line, or -1 when it has none.
double LargestNumber(std::string_view line) {
    double largest = -1;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] < '0' || line[i] > '9') continue;
        double value = 0;
        const auto [end, ec] = std::from_chars(line.data() + i, line.data() + line.size(), value);
        if (ec != std::errc()) return 1e300;
        largest = value > largest ? value : largest;
        i = static_cast<std::size_t>(end - line.data());
    }
    return largest;
}

// More than a few frames of play: `aim` without a bound may take 600, and a
// wait of a second is 60 frames. Each input stays a handful of frames per
// line, so the target runs at thousands of inputs a second and the time goes
// into odd lines rather than into playing.
constexpr double kMostFrames = 2;
constexpr double kMostSeconds = kMostFrames / 60.0;
// Lines run per input; the game carries on from one input to the next, so a
// long session is still played, a few lines at a time.
constexpr int kMostCommands = 4;

bool AsksForLongPlay(std::string_view line) {
    const std::string_view command = line.substr(0, line.find(' '));
    if (command == "frames" || command == "aim") return LargestNumber(line) < 0 || LargestNumber(line) > kMostFrames;
    if (command == "wait" || command == "waitfor") return LargestNumber(line) > kMostSeconds;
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
    int commands = 0;
    while (!input.empty() && commands < kMostCommands) {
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
