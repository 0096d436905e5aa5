// The automation commands and state reports that belong to areas of the game
// rather than to the runtime. Each area registers its own in its own file.
#pragma once

namespace schoolday::app {

class Driver;

void RegisterGameCommands(Driver& driver);

}  // namespace schoolday::app
