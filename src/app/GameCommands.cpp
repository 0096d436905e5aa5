#include "app/GameCommands.h"

#include <memory>

#include "app/AdsCommands.h"
#include "app/Driver.h"
#include "app/GameReport.h"
#include "app/TaskCommands.h"

namespace schoolday::app {

void RegisterGameCommands(Driver& driver) {
    driver.AddStateReporter([levelFields = std::make_shared<platform::FieldsJsonCache>()](Driver&, nlohmann::json& answer) {
        AddGameReport(answer, *levelFields);
    });
    RegisterTaskCommands(driver);
    RegisterAdsCommands(driver);
}

}  // namespace schoolday::app
