#include "app/GameReport.h"

#include <nlohmann/json.hpp>

#include "day/GamePlayHandler.h"
#include "day/LevelManager.h"
#include "flow/GameManager.h"
#include "platform/automation/FieldJson.h"
#include "platform/automation/ObjectAddress.h"

namespace schoolday::app {

void AddGameReport(nlohmann::json& answer, platform::FieldsJsonCache& levelFields) {
    GameManager* game = GameManager::gameManager.Get();
    answer["gameState"] = game ? std::string(EnumName(game->CurrentState)) : "";
    answer["previousState"] = game ? std::string(EnumName(game->PreviousState)) : "";
    LevelManager* level = game && game->gameplayHandler ? game->gameplayHandler->CurrentSpawnedLevel() : nullptr;
    if (level) {
        nlohmann::json fields = levelFields.Of(*level);
        fields["path"] = platform::AddressOf(level->GetGameObject());
        answer["level"] = std::move(fields);
    } else {
        answer["level"] = nullptr;
    }
}

}  // namespace schoolday::app
