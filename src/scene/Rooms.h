// The rooms around the screens (Rooms.cpp).
#pragma once

#include "platform/core/World.h"

namespace schoolday::scene {

void BuildClassroomShell(platform::World& world, platform::GameObject& walls);
void BuildStaffRoom(platform::World& world, platform::GameObject& room);

}  // namespace schoolday::scene
