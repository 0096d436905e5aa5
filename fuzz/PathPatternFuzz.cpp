// Path patterns against paths: the matcher must agree with a plain
// table-filling definition of what a pattern means (so it too stays quick),
// on any pattern, however many "**" it holds. The input is the
// pattern, a newline, then the path.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "platform/automation/PathPattern.h"

namespace {
std::vector<std::string_view> Split(std::string_view text) {
    std::vector<std::string_view> parts;
    for (std::size_t slash; (slash = text.find('/')) != std::string_view::npos; text.remove_prefix(slash + 1))
        parts.push_back(text.substr(0, slash));
    parts.push_back(text);
    return parts;
}

// Both definitions are filled in as tables from the end backwards rather
// than by memoised recursion: under AddressSanitizer every allocation records
// its call stack, and allocations at ever-new recursion depths made the
// sanitizer's stack store grow without end over a long run.

// '*' is any run of characters within a name. matches[p][n]: pattern from p
// against name from n.
bool NameMatches(std::string_view pattern, std::string_view name) {
    const std::size_t columns = name.size() + 1;
    std::vector<char> matches((pattern.size() + 1) * columns, 0);
    auto at = [&](std::size_t p, std::size_t n) -> char& { return matches[p * columns + n]; };
    at(pattern.size(), name.size()) = 1;
    for (std::size_t p = pattern.size(); p-- > 0;)
        for (std::size_t n = name.size() + 1; n-- > 0;) {
            if (pattern[p] == '*')
                at(p, n) = at(p + 1, n) || (n < name.size() && at(p, n + 1));
            else
                at(p, n) = n < name.size() && pattern[p] == name[n] && at(p + 1, n + 1);
        }
    return at(0, 0);
}

// "**" is any run of whole names, none included; every other segment
// matches one name.
bool Reference(std::string_view pattern, std::string_view path) {
    const auto ps = Split(pattern), ns = Split(path);
    const std::size_t columns = ns.size() + 1;
    std::vector<char> matches((ps.size() + 1) * columns, 0);
    auto at = [&](std::size_t p, std::size_t n) -> char& { return matches[p * columns + n]; };
    at(ps.size(), ns.size()) = 1;
    for (std::size_t p = ps.size(); p-- > 0;)
        for (std::size_t n = ns.size() + 1; n-- > 0;) {
            if (ps[p] == "**")
                at(p, n) = at(p + 1, n) || (n < ns.size() && at(p, n + 1));
            else
                at(p, n) = n < ns.size() && at(p + 1, n + 1) && NameMatches(ps[p], ns[n]);
        }
    return at(0, 0);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Command lines are at most 1024 bytes; so are the patterns in them.
    if (size > 2048) return -1;
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t newline = input.find('\n');
    if (newline == std::string_view::npos) return -1;
    const std::string_view pattern = input.substr(0, newline), path = input.substr(newline + 1);
    if (platform::MatchesPathPattern(pattern, path) != Reference(pattern, path)) std::abort();
    return 0;
}
