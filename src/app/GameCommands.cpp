/*
 * Hands one driver to each game area in turn, so that area adds its own commands.
 */
#include "app/GameCommands.h"

#include "app/AdsCommands.h"
#include "app/Driver.h"
#include "app/TaskCommands.h"

namespace schoolday::app {

void RegisterGameCommands(Driver& driver) {
    RegisterTaskCommands(driver);
    RegisterAdsCommands(driver);
}

}  // namespace schoolday::app
