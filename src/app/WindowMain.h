// WindowMain: schoolday with a window. Plays in real time until the window
// closes, or with --drive answers automation commands (plus the window's
// own, see WindowCommands.h) and shows each result.
//
//     if (!options.headless) return RunWindowed(options);
//
// Without a display it prints one line saying so and returns non-zero.
#pragma once

#include <iosfwd>

#include "app/Options.h"

namespace schoolday::app {

int RunWindowed(const Options& options, std::istream& commands, std::ostream& answers);

}  // namespace schoolday::app
