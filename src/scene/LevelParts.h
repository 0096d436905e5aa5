// The pieces of a level template, built by LevelTemplates.cpp for each day.
#pragma once

#include <string_view>

#include <glm/vec3.hpp>

#include "day/LevelManager.h"
#include "platform/core/World.h"

namespace schoolday::scene {

struct DayContent;

// Classroom coordinates, relative to the level: the floor, the teacher's
// desk at the front (small x) and the class facing it (larger x).
inline constexpr float kFloorY = -6.8f;
// How high the back row's platform stands over the floor.
inline constexpr float kRiser = 0.32f;

void BuildClassroom(platform::World& world, platform::GameObject& level, const DayContent& day);
// The subject chalked on the board: a task's own board word (drawing days
// are art), or else the day's turn of the other subjects.
std::string_view BoardSubject(const DayContent& day);
// Where pupil `seat` (0..5) sits, feet on the floor, and how high the seats are.
glm::vec3 SeatPosition(int seat);
float SeatTop();
void BuildCameras(platform::World& world, platform::GameObject& level, LevelManager& driver);
void BuildTestClass(platform::World& world, platform::GameObject& level, LevelManager& driver);
void BuildSeatedClass(platform::World& world, platform::GameObject& level, LevelManager& driver, const DayContent& day);
void BuildLine(platform::World& world, platform::GameObject& level, LevelManager& driver);
void BuildHallway(platform::World& world, platform::GameObject& level, LevelManager& driver, const DayContent& day);
// The task screens, as templates of their own that the level refers to.
void BuildTaskScreenTemplates(platform::World& world, LevelManager& driver);

}  // namespace schoolday::scene
