// The authored career of the build, from data/classes.json: the classes
// (jobs) in browsing order with their names, prices and prop positions, the
// coins a rewarded video pays, and the two reward tables.
//
//     CareerData career = DefaultCareerData();
//     std::string error;
//     if (!LoadCareerData(path, career, error)) log.Error(error);   // keeps the defaults
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

namespace schoolday {

struct CareerClass {
    std::string ClassName;
    int CostOfProduct = 0;
    glm::vec3 Environment_DynamicPropsMove{0.0f};
};

struct CareerData {
    std::vector<CareerClass> classes;
    int VideoReward = 0;
    std::vector<int> RewardPerLevel;
    std::vector<int> GoodMarking_RewardPerTask;
};

// What the game ships with, for a build whose data file cannot be read.
CareerData DefaultCareerData();

// False when the file is missing or a field is wrong; `error` then names the
// file, the field and what it should hold, and `career` is left as it was.
bool LoadCareerData(const std::filesystem::path& file, CareerData& career, std::string& error);
// As LoadCareerData, from text already read; `file` names it in the error.
bool ParseCareerData(const std::string& text, const std::string& file, CareerData& career, std::string& error);
// As ParseCareerData, with every problem, each "FILE: field should hold ...".
bool ParseCareerData(const std::string& text, const std::string& file, CareerData& career,
                     std::vector<std::string>& errors);

}  // namespace schoolday
