// Automation for advertising, consent, the device's network and coins: set
// how the simulated services answer the next requests, finish or close the
// ad on screen, and report coins, ads, the overlay and consent in "state".
// docs/automation.md lists the commands.
#pragma once

namespace schoolday::app {

class Driver;

void RegisterAdsCommands(Driver& driver);

}  // namespace schoolday::app
