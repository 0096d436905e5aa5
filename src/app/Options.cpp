/*
 * Reads the command line into Options in one pass from left to right, stopping at the first
 * mistake with a message in `error`. Two small lambdas serve the loop: one takes an option's value
 * from the next argument, the other stores the content folder for the two options that can name
 * it. Clashes between different options are looked for after the loop. When parsing fails,
 * `options` keeps whatever was read before the mistake, so a caller must look at the result first.
 */
#include "app/Options.h"

#include <charconv>
#include <string_view>

namespace schoolday::app {

bool ParseOptions(int argc, const char* const* argv, Options& options, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // Takes the next argument as the value and moves `i` past it, so the loop does not read it
        // again as an option. Whatever stands there is taken: in "--store --seed" the path is
        // "--seed".
        auto value = [&](std::string_view flag) -> const char* {
            if (i + 1 >= argc) {
                error = std::string(flag) + " needs a value";
                return nullptr;
            }
            return argv[++i];
        };
        // Naming the same folder twice is accepted, so "--content a --check-content a" passes,
        // while "--content a --check-content b" is refused.
        auto contentFolder = [&](const char* folder) {
            if (options.contentFolder && *options.contentFolder != std::filesystem::path(folder)) {
                error = "--content and --check-content name two different folders";
                return false;
            }
            options.contentFolder = folder;
            return true;
        };
        if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--drive") {
            options.drive = true;
        } else if (arg == "--memory-store") {
            options.memoryStore = true;
        } else if (arg == "--store") {
            const char* path = value(arg);
            if (!path) return false;
            if (options.storePath) {
                error = "--store is given twice; give one save file";
                return false;
            }
            options.storePath = path;
        } else if (arg == "--seed") {
            const char* text = value(arg);
            if (!text) return false;
            // Two seeds would leave a replay unsure which one it played.
            if (options.seed) {
                error = "--seed is given twice; give one seed";
                return false;
            }
            std::uint64_t seed = 0;
            const std::string_view digits = text;
            // from_chars takes no sign or leading space for an unsigned number and stops at the
            // first character that does not fit, so "12x" parses as 12 with `end` short of the
            // text's end.
            const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), seed);
            // Tested before the general error so that a number of digits alone gets the message
            // about size: 18446744073709551616 lands here, while the same digits followed by "x"
            // fall through to the next test.
            if (ec == std::errc::result_out_of_range && end == digits.data() + digits.size()) {
                error = "--seed must fit in 64 bits (at most 18446744073709551615), got '" + std::string(digits) + "'";
                return false;
            }
            if (ec != std::errc() || end != digits.data() + digits.size()) {
                error = "--seed needs a whole number, got '" + std::string(digits) + "'";
                return false;
            }
            options.seed = seed;
        } else if (arg == "--content") {
            const char* folder = value(arg);
            if (!folder || !contentFolder(folder)) return false;
        } else if (arg == "--check-content") {
            // In "--check-content --seed 4" the next word begins with "--", so it is left for the
            // loop's next turn.
            options.checkContent = true;
            // The folder is optional: without one the built-in content is checked.
            if (i + 1 < argc && std::string_view(argv[i + 1]).rfind("--", 0) != 0 && !contentFolder(argv[++i]))
                return false;
        } else if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else if (arg == "--version") {
            options.version = true;
        } else {
            error = "unknown option '" + std::string(arg) + "' (see --help)";
            return false;
        }
    }
    // Tested once everything is read, so the order of the two options makes no difference.
    if (options.memoryStore && options.storePath) {
        error = "--memory-store and --store cannot be used together";
        return false;
    }
    return true;
}

// Kept by hand beside ParseOptions: a new option needs a line here too. It ends in a newline, and
// main prints it as it is.
std::string UsageText() {
    return "usage: schoolday [--headless] [--drive] [--store PATH | --memory-store] [--seed N] [--content DIR]\n"
           "       schoolday --check-content [DIR]\n"
           "       schoolday --version\n"
           "  --headless      run without a window\n"
           "  --drive         read automation commands on stdin, answer JSON lines on stdout\n"
           "  --store PATH    keep progress in this file instead of the user's data folder\n"
           "  --memory-store  keep progress in memory only (nothing is saved)\n"
           "  --seed N        seed the game's random draws so a run can be replayed\n"
           "  --content DIR   play the content files in DIR (days.json, classes.json, ads.json)\n"
           "                  instead of the ones built into the game\n"
           "  --check-content [DIR]\n"
           "                  check the built-in content, or DIR's, report every fault and\n"
           "                  warning, and exit: 1 when there is a fault, 0 otherwise\n"
           "  --version       print the game's version and stop\n";
}

}  // namespace schoolday::app
