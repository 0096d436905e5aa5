// Furniture: the pieces the rooms are furnished with, each built from a few
// coloured primitives under one object named after it. Every builder takes
// the piece's place on the floor (or on its wall) in its parent's frame and
// the direction it faces, as a yaw in degrees (0 faces +z).
#pragma once

#include <string>
#include <string_view>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/core/World.h"

namespace schoolday::scene {

using platform::GameObject;
using platform::World;

// The colours of a wall: above the rail, below it, and the rail and skirting.
struct WallPaint {
    glm::vec4 upper{0.97f, 0.90f, 0.76f, 1.0f};
    glm::vec4 lower{0.62f, 0.80f, 0.70f, 1.0f};
    glm::vec4 trim{0.50f, 0.68f, 0.58f, 1.0f};
};

// A wall box `size` big about `centre`, `height` tall, with a painted lower
// band, a rail and a skirting on the side that faces `inward` (a unit axis).
void PaintedWall(World& world, GameObject& parent, const std::string& name, glm::vec3 centre, glm::vec3 size,
                 float height, glm::vec3 inward, const WallPaint& paint = {});

// An object at `at`, turned by `yaw`, for a piece's parts to hang from.
GameObject& Piece(World& world, GameObject& parent, const std::string& name, glm::vec3 at, float yaw);

// A pupil's desk with a low panel on the side it faces, and a chair behind
// it whose seat is `seatTop` high and whose back shows either side of the
// pupil; `at` is where the pupil sits.
struct DeskAndChair {
    GameObject& desk;
    GameObject& chair;
};
DeskAndChair PupilDesk(World& world, GameObject& parent, const std::string& number, glm::vec3 at, float yaw,
                       float seatTop);
void TeacherDesk(World& world, GameObject& parent, glm::vec3 at, float yaw);
// Bookshelves `width` wide against a wall.
void Shelves(World& world, GameObject& parent, glm::vec3 at, float yaw, float width, int seed);
// A wall clock, its face towards `yaw`, its hands at a friendly ten past ten.
void Clock(World& world, GameObject& parent, glm::vec3 at, float yaw);
// A poster of coloured shapes; `kind` picks one of a few designs.
void Poster(World& world, GameObject& parent, glm::vec3 at, float yaw, glm::vec2 size, int kind);
// A window with sky, a far hill and a tree behind the glass.
void Window(World& world, GameObject& parent, const std::string& name, glm::vec3 at, float yaw, glm::vec2 size,
            int seed);
void Door(World& world, GameObject& parent, const std::string& name, glm::vec3 at, float yaw, glm::vec4 color);
// A cork board with pinned notes.
void NoticeBoard(World& world, GameObject& parent, glm::vec3 at, float yaw, glm::vec2 size);
// A flat ceiling lamp, bright on its lower face.
void CeilingLamp(World& world, GameObject& parent, glm::vec3 at, glm::vec2 size);
// A bank of `count` lockers with doors, vents and handles.
void Lockers(World& world, GameObject& parent, glm::vec3 at, float yaw, int count, glm::vec4 color);
// A chalkboard `size` big with `text` written across it in chalk capitals.
void Chalkboard(World& world, GameObject& parent, glm::vec3 at, float yaw, glm::vec2 size, std::string_view text);
void PottedPlant(World& world, GameObject& parent, glm::vec3 at, float scale);

}  // namespace schoolday::scene
