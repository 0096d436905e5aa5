/*
 * Writes three fields of the state answer: the present and previous game state by name, and the
 * current day's fields. Each one makes a key of its inputs first and builds text only when
 * StateReport says the key has changed.
 */
#include "app/GameReport.h"

#include <nlohmann/json.hpp>

#include "day/GamePlayHandler.h"
#include "day/LevelManager.h"
#include "flow/GameManager.h"
#include "platform/automation/FieldJson.h"
#include "platform/automation/ObjectAddress.h"

namespace schoolday::app {

namespace {
// Whether there is a game goes into the key beside the state, because without one the state passed
// is a default that a real game could also hold. Without a game the text is an empty string.
void PutState(StateReport& report, std::string_view name, const GameManager* game, GameState state) {
    if (std::string* text = report.WriteUnless(name, InputsHash().Add(game != nullptr).Add(static_cast<int>(state)).Value()))
        AppendJson(*text, game ? std::string(EnumName(state)) : "");
}
}  // namespace

void AddGameReport(StateReport& report) {
    GameManager* game = GameManager::gameManager.Get();
    PutState(report, "gameState", game, game ? game->CurrentState : GameState{});
    PutState(report, "previousState", game, game ? game->PreviousState : GameState{});
    LevelManager* level = game && game->gameplayHandler ? game->gameplayHandler->CurrentSpawnedLevel() : nullptr;
    // The day's fields are most of the answer and rarely change; their paths
    // follow the scene's tree.
    InputsHash inputs;
    inputs.Add(level);
    // ShapeVersion is in the key for the sake of "path": a change in the tree can alter the path
    // while the level's own fields stay the same.
    if (level) inputs.Add(platform::FieldsFingerprint(*level)).Add(level->GetGameObject().GetWorld().ShapeVersion());
    std::string* text = report.WriteUnless("level", inputs.Value());
    if (!text) return;
    if (!level) {
        *text = "null";
        return;
    }
    nlohmann::json fields = platform::FieldsToJson(*level);
    fields["path"] = platform::AddressOf(level->GetGameObject());
    AppendJson(*text, fields);
}

}  // namespace schoolday::app
