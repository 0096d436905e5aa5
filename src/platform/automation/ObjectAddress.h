// The address of a scene object for the automation interface: its path from
// the root, with "[k]" after a name that k earlier siblings share, so every
// address leads back to exactly its object through World::Find.
#pragma once

#include <string>
#include <vector>

#include "platform/core/World.h"

namespace platform {

std::string AddressOf(const GameObject& object);
// Every object of the scene (templates excluded), parents before children.
void CollectSceneObjects(const World& world, std::vector<GameObject*>& out);

}  // namespace platform
