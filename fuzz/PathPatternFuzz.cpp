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

// Whether `pattern` matches all of `subject`: a wildcard element matches any
// run of subject elements, none included, and any other element matches one
// for which `matchesOne` holds. matches[p][n]: pattern from p against subject
// from n.
template <class Sequence, class Element, class MatchesOne>
bool WholeMatch(const Sequence& pattern, const Sequence& subject, const Element& wildcard, MatchesOne matchesOne) {
    const std::size_t columns = subject.size() + 1;
    std::vector<char> matches((pattern.size() + 1) * columns, 0);
    auto at = [&](std::size_t p, std::size_t n) -> char& { return matches[p * columns + n]; };
    at(pattern.size(), subject.size()) = 1;
    for (std::size_t p = pattern.size(); p-- > 0;)
        for (std::size_t n = subject.size() + 1; n-- > 0;) {
            if (pattern[p] == wildcard)
                at(p, n) = at(p + 1, n) || (n < subject.size() && at(p, n + 1));
            else
                at(p, n) = n < subject.size() && at(p + 1, n + 1) && matchesOne(pattern[p], subject[n]);
        }
    return at(0, 0);
}

// '*' is any run of characters within a name.
bool NameMatches(std::string_view pattern, std::string_view name) {
    return WholeMatch(pattern, name, '*', [](char p, char n) { return p == n; });
}

// "**" is any run of whole names, none included; every other segment
// matches one name.
bool Reference(std::string_view pattern, std::string_view path) {
    return WholeMatch(Split(pattern), Split(path), std::string_view("**"), NameMatches);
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
