// Path patterns of the automation interface: "*" matches within one name,
// "**" matches any number of levels (none included). Matching takes time
// within pattern length × path length, whatever the pattern.
//
//     MatchesPathPattern("GamePlayScreen/**/HomeBtn", "GamePlayScreen/PauseMenu/HomeBtn") == true
//     MatchesPathPattern("Level_*", "Level_1/GamePlayCam") == false
#pragma once

#include <string_view>

namespace platform {

bool MatchesPathPattern(std::string_view pattern, std::string_view path);

}  // namespace platform
