// The game's name, package id and version: what the runtime's app info
// reports, the window's title and --version. The version is the project's
// (CMakeLists.txt), the only place it is written.
#pragma once

#include "platform/appinfo/AppInfo.h"

namespace schoolday::app {

platform::AppIdentity GameIdentity();

}  // namespace schoolday::app
