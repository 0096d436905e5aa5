// The people of the game as friendly low-poly figures: a root object with
// the animator and the collider that taps and aims hit, and simple body
// parts beneath it. Seated figures are the same figures, posed lower.
#pragma once

#include <string>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/core/World.h"

namespace schoolday::scene {

struct FigureLook {
    glm::vec4 shirt;
    glm::vec4 trousers;
    glm::vec4 skin;
    glm::vec4 hair;
    float height = 1.5f;
};

// A look from a small palette, varied by number so a class looks mixed.
FigureLook StudentLook(int number);
FigureLook TeacherLook(bool male);

// `yawDegrees` turns the figure about the up axis (0 faces +z).
platform::GameObject& MakeFigure(platform::World& world, platform::GameObject& parent, const std::string& name,
                                 glm::vec3 localFeet, float yawDegrees, const FigureLook& look);

// A simple prop made of one coloured primitive.
platform::GameObject& MakeProp(platform::World& world, platform::GameObject& parent, const std::string& name,
                               glm::vec3 localCentre, glm::vec3 size, glm::vec4 color, int mesh = 0);

}  // namespace schoolday::scene
