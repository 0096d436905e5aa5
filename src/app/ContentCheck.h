// ContentCheck: `schoolday --check-content [DIR]`. Checks the built-in
// content (or the folder's), writes every error and warning as
// "error: FILE, day N, field "F": what it should hold", then a summary
// line, and gives the exit status: 1 when there is an error, 0 otherwise.
#pragma once

#include <ostream>

#include "app/Options.h"

namespace schoolday::app {

int RunContentCheck(const Options& options, std::ostream& out);

}  // namespace schoolday::app
