// The 3D scenery that the screens switch: the staff room behind the menus,
// the classroom props and walls, the teacher figures, the particle effects.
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
    gameplay.ClassRoomWalls = Make(parts, "ClassRoomWalls", false);

    GameObject& teacherForClass = Make(parts, "TeacherForClass", false);
    gameplay.TeacherForClass = teacherForClass;
    gameplay.FemaleTeacher = Make(parts, "FemaleTeacher", false, &teacherForClass);
    gameplay.MaleTeacher = Make(parts, "MaleTeacher", false, &teacherForClass);

    GameObject& teacherForHall = Make(parts, "TeacherForHall", false);
    gameplay.TeacherForHall = teacherForHall;
    gameplay.FemaleTeacherHall = Make(parts, "FemaleTeacherHall", false, &teacherForHall);
    gameplay.MaleTeacherHall = Make(parts, "MaleTeacherHall", false, &teacherForHall);
}

}  // namespace schoolday::scene
