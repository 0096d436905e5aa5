// The workplaces of class selection: a little picture card for each class
// on the screen, and a low-poly building for each class out in the street
// that the menu tweens past while the player browses.
#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/core/World.h"

namespace schoolday::scene {

// Where the building of the class on show stands, in the world. The street
// lies far from the staff room and the classrooms so no other camera sees it.
inline constexpr glm::vec3 kClassOnShowSpot{-117.2f, 0.0f, 0.0f};

// The street itself (ground, path, trees) and the camera that looks at the
// building on show, beneath the object shown only during class selection.
void BuildClassSelectionView(platform::World& world, platform::GameObject& parent);

// Class `classIndex`'s building (0 a primary school, 1 a high school,
// 2 a college, 3 and on a university), its base centred at `localBase`.
platform::GameObject& MakeClassBuilding(platform::World& world, platform::GameObject& parent, int classIndex,
                                        glm::vec3 localBase);

// Class `classIndex`'s picture card: a framed drawing of the same building,
// made of panels, named "ClassImageReference".
platform::GameObject& MakeClassPicture(platform::World& world, platform::GameObject& screen, int classIndex,
                                       glm::vec2 centre, glm::vec2 size);

}  // namespace schoolday::scene
