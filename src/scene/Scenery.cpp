// The 3D scenery that the screens switch: the staff room behind the menus,
// the classroom props and walls, the teacher figures, the particle effects.
#include "platform/camera/Camera.h"
#include "scene/ClassProps.h"
#include "scene/Figures.h"
#include "scene/LevelParts.h"
#include "scene/Rooms.h"
#include "scene/SceneParts.h"

namespace schoolday::scene {

using platform::GameObject;

namespace {
GameObject& Make(SceneParts& parts, const std::string& name, bool active, GameObject* parent = nullptr) {
    GameObject& object = parts.world.CreateObject(name, parent);
    object.SetActive(active);
    return object;
}
}  // namespace

void BuildScenery(SceneParts& parts) {
    MenuManager& menu = parts.menu;
    GamePlayHandler& gameplay = parts.gameplay;

    // The staff room stands behind the splash and the age question too.
    menu.MenuCamera = Make(parts, "MenuCamera", true);
    menu.StaffRoom = Make(parts, "StaffRoom", true);
    menu.SelectedCharactersandCamera = Make(parts, "SelectedCharactersandCamera", false);
    menu.ClassSelectedManager = Make(parts, "ClassSelectedManager", false);
    menu.DayCompleteParticles = Make(parts, "DayCompleteParticles", false);
    menu.TaskCompleteParticles = Make(parts, "TaskCompleteParticles", false);

    gameplay.Environment_DynamicProps = Make(parts, "Environment_DynamicProps", true);
    gameplay.Environment_StaticProps = Make(parts, "Environment_StaticProps", false);
    gameplay.Environment_PropsForClassSelection = Make(parts, "Environment_PropsForClassSelection", false);
    // The class buildings join the dynamic props with the class list.
    BuildClassSelectionView(parts.world, *gameplay.Environment_PropsForClassSelection);
    gameplay.ClassRoomWalls = Make(parts, "ClassRoomWalls", false);
    BuildClassroomShell(parts.world, *gameplay.ClassRoomWalls);
    BuildStaffRoom(parts.world, *menu.StaffRoom);

    GameObject& menuCamera = *menu.MenuCamera;
    menuCamera.GetTransform().SetPosition({0.0f, 1.6f, -4.0f});
    menuCamera.AddComponent<platform::Camera>().depth = -1;

    // The teacher stands by the board; in the hallway, at its far end.
    GameObject& teacherForClass = Make(parts, "TeacherForClass", false);
    gameplay.TeacherForClass = teacherForClass;
    auto teacher = [&parts](GameObject& group, const std::string& name, bool male, glm::vec3 feet, float yaw) {
        GameObject& figure = MakeFigure(parts.world, group, name, feet, yaw, TeacherLook(male));
        figure.SetActive(false);
        return platform::Ref<GameObject>(figure);
    };
    gameplay.FemaleTeacher = teacher(teacherForClass, "FemaleTeacher", false, {6.6f, kFloorY, -12.6f}, -90.0f);
    gameplay.MaleTeacher = teacher(teacherForClass, "MaleTeacher", true, {6.6f, kFloorY, -12.6f}, -90.0f);

    GameObject& teacherForHall = Make(parts, "TeacherForHall", false);
    gameplay.TeacherForHall = teacherForHall;
    gameplay.FemaleTeacherHall = teacher(teacherForHall, "FemaleTeacherHall", false, {6.9f, kFloorY, 7.9f}, 0.0f);
    gameplay.MaleTeacherHall = teacher(teacherForHall, "MaleTeacherHall", true, {6.9f, kFloorY, 7.9f}, 0.0f);
}

}  // namespace schoolday::scene
