// FindCheaterController: the find-the-cheater task, on the class that sits
// the test. One routine runs the cheating bouts (every 12 s a random student
// cheats for 10 s); the other aims the cross-hair every frame and fills it
// while it rests on the cheater. A full fill catches the student, who stands
// up and runs off; three catches end the task.
#pragma once

#include <vector>

#include "platform/camera/Camera.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Physics.h"

namespace schoolday {

class FindCheaterController : public platform::ComponentOf<FindCheaterController> {
public:
    static constexpr std::string_view kTypeName = "FindCheaterController";
    // Catches that end the test.
    static constexpr int kCatchesToWin = 3;

    std::vector<platform::Ref<platform::GameObject>> StudentsInClass;
    platform::Ref<platform::GameObject> CrossHair;
    platform::Ray ray{};
    platform::RaycastHit hit{};
    int StudentCatch = 0;
    bool zooming = true;
    float zoomSpeed = 0.05f;
    glm::vec3 cameraLocation{0.0f};
    int index = 0;
    int randomCheatingParticles = 0;

    // How many students a bout can fall on: the first five, or fewer in a
    // smaller class.
    int CandidateCount() const;

    void Reflect(platform::FieldVisitor& v) override;

protected:
    void OnStart() override;

private:
    platform::Routine StudentCheat();
    platform::Routine WaitForFindToCheater();
    // One aiming frame; true when the fill has just become full on the cheater.
    bool AimAtCheater();
    void SetCheatingEffect(bool on);
    void EndOfTask();
};

}  // namespace schoolday
