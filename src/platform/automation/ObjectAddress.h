// The address of a scene object for the automation interface: its path from
// the root, with "[k]" after a name that k earlier siblings share, so every
// address leads back to exactly its object through World::Find.
#pragma once

#include <string>
#include <vector>

#include "platform/automation/PathPattern.h"
#include "platform/core/World.h"

namespace platform {

std::string AddressOf(const GameObject& object);
// Every object of the scene (templates excluded), parents before children.
void CollectSceneObjects(const World& world, std::vector<GameObject*>& out);

struct AddressedObject {
    GameObject* object;
    std::string address;
};
// The same objects in the same order, each with its address, in one walk:
// far cheaper than AddressOf on each when the whole scene is wanted.
void CollectSceneAddresses(const World& world, std::vector<AddressedObject>& out);
// Only the objects active in the hierarchy, without walking inactive subtrees.
void CollectActiveSceneAddresses(const World& world, std::vector<AddressedObject>& out);
// Of those, only the ones `keep` picks, in the same order: the walk builds
// no address for the rest, so a few picked from thousands cost a few.
void CollectActiveSceneAddresses(const World& world, bool (*keep)(const GameObject&),
                                 std::vector<AddressedObject>& out);

// The objects whose address the pattern matches, in the same order, from
// the whole scene or only its active part. The walk matches as it goes down
// and skips subtrees no address of which can match.
void CollectMatchingSceneAddresses(const World& world, const PathPattern& pattern, bool activeOnly,
                                   std::vector<AddressedObject>& out);

}  // namespace platform
