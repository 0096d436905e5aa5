// Where the save store lives by default, following the desktop's data
// folder convention:
//   $XDG_DATA_HOME/schoolday/progress.sqlite
//   else $HOME/.local/share/schoolday/progress.sqlite
//   else ./schoolday-progress.sqlite
#pragma once

#include <filesystem>

namespace platform {

std::filesystem::path DefaultStorePath();

} // namespace platform
