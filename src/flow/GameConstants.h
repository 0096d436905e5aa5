// GameConstants: the game's fixed numbers, the names of its stored keys,
// the class (job) taken for today, and four small helpers over the save
// store. The live day counter is the stored "CurrentLevel", not the field.
#pragma once

#include <string>
#include <string_view>

namespace schoolday {

struct GameConstants {
    static constexpr int CurrentLevel = 0;
    static constexpr int TotalLevelsUnlocked = 1;
    static constexpr int TotalLevelsInGame = 20;
    static constexpr int FirstTimeEntryCoins = 100;
    // The one value that changes: taking a job sets it; it is not stored.
    static int CurrentSelectedClass;

    static constexpr std::string_view LevelsUnlockedPrefs = "UnlockedLevel";
    static constexpr std::string_view CurrentLevelPrefs = "CurrentLevel";
    static constexpr std::string_view FirstTimeEntry = "FirstTimeEntry";
    static constexpr std::string_view SelectedCharacter = "SelectedCharacter";
    static constexpr std::string_view FirstTimeEntryForCoins = "FirstTimeEntryForCoins";
    static constexpr std::string_view TotalCoinsEarned = "TotalCoinsEarned";
    // The career's record keeps keys of its own beside these: "CareerSalary",
    // "Stars<N>" (N 0..19), "Calls<Kind>" and "RightCalls<Kind>"; see
    // career/CareerRecord.h for what each holds.
    // The unlock key of a class: "UnlockedCharacter" and the index in digits.
    static std::string UnlockedClassKey(int classIndex);

    // Store and flush at once.
    static void SavePrefsData(std::string_view Prefs, int value);
    static int ReturnIntPrefsData(std::string_view Prefs, int DefaultValue);
    static void SavePrefsData(std::string_view Prefs, float value);
    static float ReturnFloatPrefsData(std::string_view Prefs, float DefaultValue);
};

}  // namespace schoolday
