/*
 * Connects the driver to the game's areas; the lambda is there because AddGameReport takes no
 * driver, while a reporter is handed one.
 */
#include "app/GameCommands.h"

#include "app/AdsCommands.h"
#include "app/Driver.h"
#include "app/GameReport.h"
#include "app/TaskCommands.h"

namespace schoolday::app {

void RegisterGameCommands(Driver& driver) {
    driver.AddStateReporter([](Driver&, StateReport& report) { AddGameReport(report); });
    RegisterTaskCommands(driver);
    RegisterAdsCommands(driver);
}

}  // namespace schoolday::app
