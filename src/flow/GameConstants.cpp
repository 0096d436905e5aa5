/*
 * Reads and writes single numbers in the current Runtime's store, flushing after every write, so a
 * Runtime must exist before the functions that touch the store are called.
 */
#include "flow/GameConstants.h"

#include "platform/Runtime.h"

namespace schoolday {

int GameConstants::CurrentSelectedClass = 0;

std::string GameConstants::UnlockedClassKey(int classIndex) { return "UnlockedCharacter" + std::to_string(classIndex); }

// The argument's type picks the overload: 5 goes through SetInt and 5.0f through SetFloat, while a
// plain 5.0 is ambiguous and does not compile.
void GameConstants::SavePrefsData(std::string_view Prefs, int value) {
    auto& store = platform::Runtime::Current().Store();
    store.SetInt(Prefs, value);
    store.Flush();
}

int GameConstants::ReturnIntPrefsData(std::string_view Prefs, int DefaultValue) {
    return platform::Runtime::Current().Store().GetInt(Prefs, DefaultValue);
}

void GameConstants::SavePrefsData(std::string_view Prefs, float value) {
    auto& store = platform::Runtime::Current().Store();
    store.SetFloat(Prefs, value);
    store.Flush();
}

float GameConstants::ReturnFloatPrefsData(std::string_view Prefs, float DefaultValue) {
    return platform::Runtime::Current().Store().GetFloat(Prefs, DefaultValue);
}

}  // namespace schoolday
