// The people of the game as friendly low-poly figures: a root object with
// the animator and the collider that taps and aims hit, a soft shadow, and
// a jointed body beneath it (platform/animation/FigureRig.h) with a face,
// hair, arms with hands, legs and shoes. The renderer poses the joints by
// the animation state; seated figures are the same figures with folded legs.
#pragma once

#include <string>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/core/World.h"
#include "platform/render/MeshRenderer.h"

namespace schoolday::scene {

enum class HairStyle { Short, Spiky, Bob, Ponytail, Buns, Curly };
enum class Outfit { Student, Dress, ShirtAndTie };

struct FigureLook {
    glm::vec4 shirt;
    glm::vec4 trousers;
    glm::vec4 skin;
    glm::vec4 hair;
    float height = 1.5f;
    HairStyle hairStyle = HairStyle::Short;
    Outfit outfit = Outfit::Student;
    glm::vec4 shoes{0.22f, 0.18f, 0.16f, 1.0f};
};

// A look from a small palette, varied by number so a class looks mixed.
FigureLook StudentLook(int number);
// The female teacher wears a coral dress and her hair in a bob, the male one a
// blue shirt and tie, short dark hair and a beard, and stands taller.
FigureLook TeacherLook(bool male);

// How a figure is placed, which sizes its collider: a seated figure's box
// covers it sitting, with its arms on the desk.
enum class Placement { Standing, Seated };

// `yawDegrees` turns the figure about the up axis (0 faces +z). The drawn
// body is exactly two children, the shadow and the hips, so an object added
// after them is the third child.
platform::GameObject& MakeFigure(platform::World& world, platform::GameObject& parent, const std::string& name,
                                 glm::vec3 localFeet, float yawDegrees, const FigureLook& look,
                                 Placement placement = Placement::Standing);

// A student of the class of the day, look `number`: a pupil in a T-shirt,
// a high school student in a jumper and tie, a college student in a hoodie
// with a backpack, a university student in a jacket and scarf; each class a
// head taller than the one before (ClassLooks). The drawn body is the same
// figure as MakeFigure's, the clothes on its torso and head.
platform::GameObject& MakeStudent(platform::World& world, platform::GameObject& parent, const std::string& name,
                                  glm::vec3 localFeet, float yawDegrees, int number,
                                  Placement placement = Placement::Standing);

// `color` made lighter or darker by `factor`, as solid as it was.
inline glm::vec4 Shade(glm::vec4 color, float factor) { return {glm::vec3(color) * factor, color.a}; }

// A simple prop made of one coloured primitive.
platform::GameObject& MakeProp(platform::World& world, platform::GameObject& parent, const std::string& name,
                               glm::vec3 localCentre, glm::vec3 size, glm::vec4 color,
                               platform::PrimitiveMesh mesh = platform::PrimitiveMesh::Box);

// A soft round shadow on the ground at `localCentre`, `size` across.
platform::GameObject& MakeShadow(platform::World& world, platform::GameObject& parent, glm::vec3 localCentre,
                                 glm::vec2 size);

}  // namespace schoolday::scene
