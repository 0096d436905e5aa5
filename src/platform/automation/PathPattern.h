// Path patterns of the automation interface: "*" matches within one name,
// "**" matches any number of levels (none included). Matching takes time
// within pattern length × path length, whatever the pattern.
//
//     MatchesPathPattern("GamePlayScreen/**/HomeBtn", "GamePlayScreen/PauseMenu/HomeBtn") == true
//     MatchesPathPattern("Level_*", "Level_1/GamePlayCam") == false
//
// A pattern tried on every object of the scene is split once:
//
//     PathPattern pattern(text);
//     for (...) if (pattern.Matches(address)) ...
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

class PathPattern {
public:
    explicit PathPattern(std::string_view pattern);
    // Its segments point into its own copy of the text.
    PathPattern(const PathPattern&) = delete;
    PathPattern& operator=(const PathPattern&) = delete;
    // Not thread-safe: the live positions are kept between calls so a match
    // allocates nothing.
    bool Matches(std::string_view path) const;

    // The same match taken one name at a time, for walking a tree: the
    // positions live after a parent's names are shared by all its children,
    // so each name is matched once however many paths run through it.
    using Positions = std::vector<char>;
    // The positions before any name.
    void Start(Positions& live) const;
    // The positions after one more name.
    void Advance(const Positions& live, std::string_view name, Positions& next) const;
    // Whether a path that ends here matches.
    bool Accepts(const Positions& live) const { return live.back() != 0; }
    // Whether some longer path could still match: when not, a tree walk
    // can leave out everything below.
    bool CanGoDeeper(const Positions& live) const;

private:
    std::string text_;
    std::vector<std::string_view> segments_;
    mutable std::vector<char> live_;
    mutable std::vector<char> next_;
};

bool MatchesPathPattern(std::string_view pattern, std::string_view path);

}  // namespace platform
