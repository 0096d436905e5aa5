// The top-level states of the game, numbered as the screens know them.
#pragma once

#include <string_view>

namespace schoolday {

enum class GameState {
    SplashScreen = 0,
    AgeSelectionScreen = 1,
    MainMenu = 2,
    CharacterSelection = 3,
    ClassSelection = 4,
    GamePlay = 5,
    GameSettings = 6,
    TaskComplete = 7,
    DayComplete = 8,
    LevelPaused = 9,
};

std::string_view EnumName(GameState state);

}  // namespace schoolday
