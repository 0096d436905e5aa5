// The rooms around the screens (Rooms.cpp).
#pragma once

#include <glm/vec3.hpp>

#include "platform/core/World.h"

namespace schoolday::scene {

void BuildClassroomShell(platform::World& world, platform::GameObject& walls);
// One classroom look for each class under `walls`, shown by the class of the day.
void BuildClassroomLooks(platform::World& world, platform::GameObject& walls);
void BuildStaffRoom(platform::World& world, platform::GameObject& room);
// The room behind the two teachers to choose from, who stand about `between`.
void BuildTeacherSelectionSet(platform::World& world, platform::GameObject& set, glm::vec3 between);

}  // namespace schoolday::scene
