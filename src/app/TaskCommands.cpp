/*
 * Adds four commands that play the tasks through pointer and mouse input, and a reporter for the
 * "task" field of the state answer. The commands find their mark by casting rays from the main
 * camera, feed the input, then step the game so that it reacts as it would to a player. The
 * reporter works in three stages: Gather collects plain facts, InputsOf turns them into a key, and
 * TaskJson makes the text only when that key is new. What it gathers is kept between answers, to
 * reuse list memory and to avoid searching an unchanged scene again.
 */
#include "app/TaskCommands.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <memory>

#include <glm/gtc/quaternion.hpp>

#include <nlohmann/json.hpp>

#include "app/Driver.h"
#include "day/GamePlayHandler.h"
#include "day/LevelManager.h"
#include "flow/GameManager.h"
#include "platform/automation/ObjectAddress.h"
#include "platform/camera/Camera.h"
#include "platform/core/NumberText.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "tasks/AnswerBubble.h"
#include "tasks/FindCheaterController.h"
#include "tasks/HallMonitorScreen.h"
#include "tasks/PaperCheckScreen.h"
#include "tasks/PaperCheckScreenWithoutSprites.h"
#include "tasks/QuestionAnswerController.h"
#include "tasks/QuestionAnswerManager.h"
#include "tasks/QuestionsAskScreen.h"
#include "tasks/SmoothMouseLook.h"

namespace schoolday::app {

using nlohmann::json;
using platform::GameObject;

namespace {
// The whole text must be one finite number: "1.5px" leaves `end` short of the text's end, and an
// infinity or a NaN is refused because it would spoil the arithmetic it is fed into.
bool ParseFloat(const std::string& text, float& out) {
    const auto [end, ec] = platform::FromChars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size() && std::isfinite(out);
}

platform::Collider* ColliderOf(GameObject& object) { return object.GetComponentInChildren<platform::Collider>(); }

// The result is in screen pixels. The mark starts as the middle of the UI's reference area and
// moves to the cross-hair's own position when the game has one.
glm::vec2 CrossHairPoint(Driver& driver) {
    platform::Runtime& runtime = driver.Session().Runtime();
    GamePlayHandler* gameplay = GameManager::gameManager ? GameManager::gameManager->gameplayHandler.Get() : nullptr;
    glm::vec2 mark = platform::UiSystem::kReferenceSize * 0.5f;
    if (gameplay && gameplay->CrossHair) {
        const glm::vec3 p = gameplay->CrossHair->GetTransform().Position();
        mark = {p.x, p.y};
    }
    return runtime.Ui().UiToScreen(mark);
}

// The root counts as within itself, and a null object gives false.
bool IsWithin(const GameObject* object, const GameObject& root) {
    for (; object; object = object->Parent())
        if (object == &root) return true;
    return false;
}

// Points of a collider's shape to try pressing, centre first, then ever
// further out, so a tap lands as centrally as the view allows.
std::vector<glm::vec3> PressPointsOf(const platform::Shape& shape) {
    // Fractions of the shape's half size along each axis, 5 x 5 x 5 = 125 offsets in all. The
    // largest is 0.85, which keeps the points off the faces, where a ray could slip past the edge.
    constexpr float kSteps[] = {0.0f, -0.45f, 0.45f, -0.85f, 0.85f};
    std::vector<glm::vec3> offsets;
    for (float x : kSteps)
        for (float y : kSteps)
            for (float z : kSteps) offsets.emplace_back(x, y, z);
    // Stable, so offsets of equal length keep the order the loops made them in and the same scene
    // gives the same point on each run.
    std::stable_sort(offsets.begin(), offsets.end(),
                     [](const glm::vec3& a, const glm::vec3& b) { return glm::length(a) < glm::length(b); });
    std::vector<glm::vec3> points;
    for (const glm::vec3& offset : offsets) {
        // A box takes every offset, scaled by its half extents and then turned: 0.85 along a half
        // extent of 2 lies 1.7 from the centre. Other shapes are treated as a ball: offset (0.85,
        // 0, 0) is kept, but (0.85, 0.45, 0) has length 0.96 and is dropped.
        if (shape.kind == platform::Shape::Kind::Box)
            points.push_back(shape.center + shape.rotation * (offset * shape.halfExtents));
        else if (glm::length(offset) <= 0.9f)
            points.push_back(shape.center + offset * shape.radius);
    }
    return points;
}

// A screen point where the main camera sees the object's collider (its own
// or the first beneath it) with nothing in front; false with `why` set when
// there is none.
bool ScreenPointOf(Driver& driver, GameObject& object, glm::vec2& point, std::string& why) {
    platform::Runtime& runtime = driver.Session().Runtime();
    platform::Collider* collider = ColliderOf(object);
    // The comma sets the reason and then returns false; the other refusals here do the same.
    if (!collider) return why = "has no collider", false;
    // Asks about the collider's own object, which may be an inactive child of an active one.
    if (!collider->GetGameObject().ActiveInHierarchy()) return why = "inactive", false;
    platform::Camera* camera = platform::Camera::Main(runtime.Scene());
    if (!camera) return why = "no camera is looking", false;
    const glm::vec2 screen = runtime.Ui().ScreenSize();
    // These record how far the best point got, so that the reason given at the end is the last
    // obstacle met and not the first.
    bool inFront = false, onScreen = false;
    std::string blocker;
    for (const glm::vec3& world : PressPointsOf(collider->WorldShape())) {
        const glm::vec3 p = camera->WorldToScreenPoint(world, screen);
        // A point with no positive depth is not ahead of the camera, so its x and y mean nothing
        // on screen.
        if (p.z <= 0.0f) continue;
        inFront = true;
        if (p.x < 0 || p.y < 0 || p.x > screen.x || p.y > screen.y) continue;
        onScreen = true;
        platform::RaycastHit hit;
        const glm::vec2 candidate{p.x, p.y};
        // The ray goes back through the screen point, as a press there would, so it may strike
        // something nearer than the chosen point. A hit on any object beneath the named one counts
        // too.
        const bool struck = platform::Physics::Raycast(runtime.Scene(), camera->ScreenPointToRay(candidate, screen), hit);
        if (struck && IsWithin(hit.gameObject(), object)) {
            point = candidate;
            return true;
        }
        // Points come centre first, so the first blocker found is the one covering the most
        // central visible part.
        if (struck && blocker.empty()) blocker = platform::AddressOf(*hit.gameObject());
    }
    if (!inFront) return why = "behind the camera", false;
    if (!onScreen) return why = "off screen", false;
    why = blocker.empty() ? "not hit by a ray from the camera" : "hidden behind " + blocker;
    return false;
}

json Tap(Driver& driver, const Driver::Args& args) {
    if (args.size() != 1) return Driver::Fail("usage: tap PATH");
    GameObject* object = driver.Session().Runtime().Scene().Find(args[0]);
    if (!object) return Driver::Fail("cannot tap '" + args[0] + "': unknown path");
    glm::vec2 point;
    std::string why;
    if (!ScreenPointOf(driver, *object, point, why)) return Driver::Fail("cannot tap '" + args[0] + "': " + why);
    auto& input = driver.Session().Runtime().Input();
    // Press and release each get a frame of their own, so the game sees the button held before it
    // goes up. The release uses the same point even if the object has moved meanwhile. An "ok"
    // says that the input was given, not that anything answered it.
    input.PointerPress(point);
    driver.Step();
    input.PointerRelease(point);
    driver.Step();
    json answer = Driver::Ok();
    answer["at"] = json::array({point.x, point.y});
    return answer;
}

json Pointer(Driver& driver, const Driver::Args& args) {
    float x = 0, y = 0;
    // The fourth word matters only for "down", where it sets the kind of pointer; with "move" and
    // "up" it is accepted and changes nothing.
    const bool touch = args.size() == 4 && args[3] == "touch";
    if ((args.size() != 3 && !touch) || !ParseFloat(args[0], x) || !ParseFloat(args[1], y))
        return Driver::Fail("usage: pointer X Y down|move|up [touch]");
    auto& input = driver.Session().Runtime().Input();
    if (args[2] == "down")
        input.PointerPress({x, y}, touch ? platform::PointerKind::Touch : platform::PointerKind::Mouse);
    else if (args[2] == "move")
        input.PointerMoveTo({x, y});
    else if (args[2] == "up")
        input.PointerRelease({x, y});
    else
        return Driver::Fail("usage: pointer X Y down|move|up");
    // Each pointer command plays a frame, so a drag sent as several moves is spread over as many
    // frames.
    driver.Step();
    return Driver::Ok();
}

json Look(Driver& driver, const Driver::Args& args) {
    float dx = 0, dy = 0;
    if (args.size() != 2 || !ParseFloat(args[0], dx) || !ParseFloat(args[1], dy))
        return Driver::Fail("usage: look DX DY");
    auto& input = driver.Session().Runtime().Input();
    // Raw axis amounts for the coming frame, not degrees: Aim divides by the look's sensitivity
    // before adding to these same axes.
    input.AddAxis("Mouse X", dx);
    input.AddAxis("Mouse Y", dy);
    driver.Step();
    return Driver::Ok();
}

// What the cross-hair rests on now, or null.
GameObject* UnderCrossHair(Driver& driver) {
    platform::Runtime& runtime = driver.Session().Runtime();
    platform::Camera* camera = platform::Camera::Main(runtime.Scene());
    if (!camera) return nullptr;
    platform::RaycastHit hit;
    const platform::Ray ray = camera->ScreenPointToRay(CrossHairPoint(driver), runtime.Ui().ScreenSize());
    // Null stands both for no camera and for a ray that meets nothing.
    return platform::Physics::Raycast(runtime.Scene(), ray, hit) ? hit.gameObject() : nullptr;
}

// The look angles (accumulated, before smoothing) at which the camera
// settles with the cross-hair on `point`.
glm::vec2 SettledAnglesFor(const SmoothMouseLook& look, const glm::vec3& point, const glm::vec3& crossHairLocal) {
    const platform::Transform& eye = look.GetGameObject().GetTransform();
    const platform::GameObject* parent = look.GetGameObject().Parent();
    const glm::quat parentRotation = parent ? parent->GetTransform().Rotation() : glm::quat(1, 0, 0, 0);
    // Turns the direction from the eye to the point into the frame the look starts from, before
    // any yaw or pitch, so the angles taken from it are absolute and do not depend on where the
    // view points now.
    const glm::vec3 want = glm::inverse(parentRotation * look.originalRotation) * (point - eye.Position());
    // The cross-hair's own offset from the view's axis is taken away, since it is the cross-hair
    // and not the axis that must meet the point. For a point 30 degrees to the right and a
    // cross-hair 2 degrees to the right, the yaw is 28.
    const float yaw = glm::degrees(std::atan2(want.x, want.z) - std::atan2(crossHairLocal.x, crossHairLocal.z));
    // Pitch is the angle above the horizontal plane, so the height is set against the length of x
    // and z together; the cross-hair's own pitch is taken away likewise.
    const float pitch = glm::degrees(std::atan2(want.y, glm::length(glm::vec2(want.x, want.z))) -
                                     std::atan2(crossHairLocal.y, glm::length(glm::vec2(crossHairLocal.x, crossHairLocal.z))));
    return {yaw, pitch};
}

// Drags the view frame by frame, as a player would, until the cross-hair
// rests on the object's collider and the smoothed view has settled there.
json Aim(Driver& driver, const Driver::Args& args) {
    // At 60 frames a second the default of 600 is ten seconds of play, and the limit of 36000 is
    // ten minutes.
    long bound = 600;
    if (args.empty() || args.size() > 2) return Driver::Fail("usage: aim PATH [FRAMES]");
    if (args.size() == 2) {
        const auto [end, ec] = std::from_chars(args[1].data(), args[1].data() + args[1].size(), bound);
        if (ec != std::errc() || end != args[1].data() + args[1].size() || bound <= 0 || bound > 36000)
            return Driver::Fail("usage: aim PATH [FRAMES] (1 to 36000)");
    }
    platform::Runtime& runtime = driver.Session().Runtime();
    GameObject* target = runtime.Scene().Find(args[0]);
    if (!target) return Driver::Fail("cannot aim at '" + args[0] + "': unknown path");
    platform::Collider* collider = ColliderOf(*target);
    if (!collider) return Driver::Fail("cannot aim at '" + args[0] + "': has no collider");
    // Held as Refs because the steps below can destroy the target; the loop tests the collider
    // before each use.
    const platform::Ref<GameObject> aimed = collider->GetGameObject();
    const platform::Ref<platform::Collider> aimedCollider = collider;
    // A share of the remaining drag each frame, as a hand moves.
    constexpr float kShare = 0.35f;
    // In degrees, the largest gap allowed between the smoothed angles and the accumulated ones.
    constexpr float kSettled = 0.5f;
    // The test comes before the step, so a target already under a settled cross-hair is answered
    // with 0 frames, and "frames" is the number of steps played.
    for (long frame = 0; frame <= bound; ++frame) {
        platform::Camera* camera = platform::Camera::Main(runtime.Scene());
        if (!camera || !aimedCollider) break;
        // Looked up anew each frame, since a step can change the main camera or take control from
        // the player.
        auto* look = camera->GetGameObject().GetComponent<SmoothMouseLook>();
        if (!look || !look->IsActiveAndEnabled())
            return Driver::Fail("cannot aim at '" + args[0] + "': the camera is not under the player's control");
        GameObject* resting = UnderCrossHair(driver);
        // Resting on the target is not enough: while the smoothed angles still trail the
        // accumulated ones, the view would go on turning and could carry the cross-hair off it.
        const bool settled = std::abs(look->rotAverageX - look->rotationX) < kSettled &&
                             std::abs(look->rotAverageY - look->rotationY) < kSettled;
        // Stricter than tap: the ray must strike the object that owns the chosen collider, and
        // another collider beneath the named object does not count.
        if (resting == aimed.Get() && settled) {
            json answer = Driver::Ok();
            answer["on"] = platform::AddressOf(*resting);
            answer["frames"] = frame;
            return answer;
        }
        const platform::Transform& eye = camera->GetGameObject().GetTransform();
        // The cross-hair's direction in the eye's own space, which is what SettledAnglesFor
        // compares with the target.
        const glm::vec3 crossHair = glm::inverse(eye.Rotation()) *
                                    camera->ScreenPointToRay(CrossHairPoint(driver), runtime.Ui().ScreenSize()).direction;
        const glm::vec2 want = SettledAnglesFor(*look, aimedCollider->WorldShape().center, crossHair);
        // Measured from the accumulated angle and not the smoothed one, because drag already given
        // but not yet shown would otherwise be given again. With 20 degrees to go and a
        // sensitivity of 2, the axis gets 0.35 * 20 / 2 = 3.5.
        runtime.Input().AddAxis("Mouse X", kShare * (want.x - look->rotationX) / look->sensitivityX);
        runtime.Input().AddAxis("Mouse Y", kShare * (want.y - look->rotationY) / look->sensitivityY);
        driver.Step();
    }
    // Reached when the frames run out, and also when the camera or the collider is gone.
    GameObject* resting = UnderCrossHair(driver);
    return Driver::Fail("could not aim at '" + args[0] + "' within " + std::to_string(bound) +
                        " frames; the cross-hair rests on " + (resting ? platform::AddressOf(*resting) : "nothing"));
}

// Paths shift when an earlier copy of a screen goes away, so each copy also
// gets a number, in order of first sight, that stays with it.
int SerialOf(GameObject& screen) {
    // Shared by the whole process, so numbers carry on from one session to the next. They start at
    // 1, which leaves 0 for "no screen" in TaskFacts.
    static std::vector<std::pair<platform::Ref<GameObject>, int>> serials;
    static int next = 0;
    // Dropping dead screens first keeps a new screen made at an old one's address from being taken
    // for it.
    std::erase_if(serials, [](const auto& entry) { return !entry.first; });
    for (const auto& [object, serial] : serials)
        if (object.Get() == &screen) return serial;
    serials.emplace_back(platform::Ref<GameObject>(screen), ++next);
    return next;
}

// Everything the "task" field is written from, gathered without making any
// text: the field is written again only when these (or the scene's tree,
// which names the objects) change. The objects' paths are made only then.
struct ButtonFacts {
    platform::Button* button = nullptr;
    bool interactable = false;
    bool active = false;
};

struct RowFacts {
    ButtonFacts yes, no;
    bool rightAnswer = false;
};

// The pointers are plain ones, good only for the report they were gathered in; Gather clears them
// all before filling them again. A fact added here must also go into InputsOf if TaskJson prints
// it.
struct TaskFacts {
    LevelManager* level = nullptr;
    LevelManager::GamePlayTaskState kind{};
    // The newest live task screen of the level.
    GameObject* screen = nullptr;
    int serial = 0;
    std::vector<RowFacts> rows;
    bool asked = false;
    ButtonFacts yes, no;
    bool chooseStudent = false;
    GameObject* currentStudent = nullptr;
    // The picture being judged: where it is drawn (window pixels, origin
    // bottom-left) and the fraction of it the player sees.
    bool answerShown = false;
    platform::Rect answerRect;
    float answerVisible = 0.0f;
    bool hall = false;
    platform::Button* letGo = nullptr;
    platform::Button* punish = nullptr;
    bool rightDecision = false;
    bool test = false;
    // Stays -1 when no student carries the cheater's tag.
    int cheaterIndex = -1;
    GameObject* cheater = nullptr;
    int caught = 0;
    float fill = 0.0f;
    bool hands = false;
    std::vector<GameObject*> handsUp;
};

// No button gives empty facts, which print as null.
ButtonFacts FactsOf(platform::Button* button) {
    if (!button) return {};
    return {button, button->interactable, button->GetGameObject().ActiveInHierarchy()};
}

// The level's newest live task screen and its parts. Which screen that is,
// and what it is made of, changes only with the scene's tree, so they are
// looked up again only then.
struct ScreenParts {
    LevelManager* level = nullptr;
    std::uint64_t shape = 0;
    GameObject* screen = nullptr;
    PaperCheckScreen* paper = nullptr;
    PaperCheckScreenWithoutSprites* plainPaper = nullptr;
    QuestionsAskScreen* asked = nullptr;
    const AnswerBubble* bubble = nullptr;
    HallMonitorScreen* hall = nullptr;
};

const ScreenParts& PartsOf(LevelManager& level, ScreenParts& parts) {
    const std::uint64_t shape = level.GetGameObject().GetWorld().ShapeVersion();
    // The stored pointers may be used only while both the level and the tree's version match;
    // after a change in the tree they could point at objects that are gone.
    if (parts.level == &level && parts.shape == shape) return parts;
    // Clears the old parts as well, so finding no screen is remembered just as a found one is.
    parts = ScreenParts{&level, shape};
    // Runs through to the end on purpose: the last active child that matches wins, which is how
    // the newest copy is chosen when an older one is still there.
    for (GameObject* child : level.GetGameObject().Children())
        if (child->ActiveInHierarchy() &&
            (child->GetComponent<PaperMarking>() || child->GetComponent<QuestionsAskScreen>() ||
             child->GetComponent<HallMonitorScreen>()))
            parts.screen = child;
    if (GameObject* newest = parts.screen) {
        parts.paper = newest->GetComponent<PaperCheckScreen>();
        parts.plainPaper = newest->GetComponent<PaperCheckScreenWithoutSprites>();
        parts.asked = newest->GetComponent<QuestionsAskScreen>();
        parts.bubble = newest->GetComponent<AnswerBubble>();
        parts.hall = newest->GetComponent<HallMonitorScreen>();
    }
    return parts;
}

void GatherScreen(const ScreenParts& parts, TaskFacts& facts) {
    facts.screen = parts.screen;
    GameObject* newest = facts.screen;
    if (!newest) return;
    facts.serial = SerialOf(*newest);
    // Both kinds of paper screen fill the same list, so what follows handles one form of row.
    if (auto* paper = parts.paper)
        for (auto& row : paper->paperCheckQuestions)
            facts.rows.push_back({FactsOf(row.YesBtn.Get()), FactsOf(row.NoBtn.Get()), row.RightAnswer});
    if (auto* paper = parts.plainPaper)
        for (auto& row : paper->paperCheckQuestionWithoutSprites)
            facts.rows.push_back({FactsOf(row.YesBtn.Get()), FactsOf(row.NoBtn.Get()), row.RightAnswer});
    if (auto* asked = parts.asked) {
        facts.asked = true;
        facts.yes = FactsOf(asked->YesBtn.Get());
        facts.no = FactsOf(asked->NoBtn.Get());
        facts.chooseStudent = asked->ChooseStudent;
        facts.currentStudent = asked->CurrentStudent.Get();
        // A screen without a bubble, or a bubble showing no picture, leaves answerShown false, and
        // "answer" prints as null.
        if (const platform::RawImage* shown = parts.bubble ? parts.bubble->ShownPicture() : nullptr) {
            auto& runtime = platform::Runtime::Current();
            facts.answerShown = true;
            // Measured for every answer and not kept with the parts, since a picture can move or
            // be covered while the tree stays the same.
            facts.answerRect = runtime.Ui().ScreenRectOf(*shown);
            facts.answerVisible = runtime.Ui().SeenFraction(runtime.Scene(), *shown);
        }
    }
    if (auto* hall = parts.hall) {
        facts.hall = true;
        facts.letGo = hall->LetGoBtn.Get();
        facts.punish = hall->PunishBtn.Get();
        facts.rightDecision = hall->RightDecision;
    }
}

void Gather(TaskFacts& facts, ScreenParts& parts) {
    // The lists keep their memory from one answer to the next.
    std::vector<RowFacts> rows = std::move(facts.rows);
    // Moved out before the reset below, which would otherwise free their memory.
    std::vector<GameObject*> hands = std::move(facts.handsUp);
    rows.clear();
    hands.clear();
    // Sets every fact back to its default, so nothing from the last answer lingers when a screen
    // or a level has gone.
    facts = TaskFacts{};
    facts.rows = std::move(rows);
    facts.handsUp = std::move(hands);
    GamePlayHandler* gameplay = GameManager::gameManager ? GameManager::gameManager->gameplayHandler.Get() : nullptr;
    facts.level = gameplay ? gameplay->CurrentSpawnedLevel() : nullptr;
    // Without a level the remaining facts stay at their defaults and the whole field prints as
    // null.
    if (!facts.level) return;
    LevelManager& level = *facts.level;
    facts.kind = level.CurrentState();
    GatherScreen(PartsOf(level, parts), facts);
    if (level.Characters_Sit_FindCheater)
        if (auto* test = level.Characters_Sit_FindCheater->GetComponent<FindCheaterController>()) {
            facts.test = true;
            // Empty places are skipped but still counted, so the index is the position in
            // StudentsInClass. If several students carry the tag, the last one is reported.
            for (std::size_t i = 0; i < test->StudentsInClass.size(); ++i)
                if (test->StudentsInClass[i] && test->StudentsInClass[i]->CompareTag("Cheater")) {
                    facts.cheaterIndex = static_cast<int>(i);
                    facts.cheater = test->StudentsInClass[i].Get();
                }
            facts.caught = test->StudentCatch;
            // `gameplay` cannot be null here, because a level was found through it.
            facts.fill = gameplay->CrossHairFillImage ? gameplay->CrossHairFillImage->FillAmount() : 0.0f;
        }
    if (auto* manager = QuestionAnswerManager::questionAnswerManager.Get())
        if (auto* controller = manager->questionAnswerController.Get()) {
            // Set even when nobody has a hand up, so that "handsUp" prints as an empty list; the
            // key is left out only when there is no controller.
            facts.hands = true;
            for (GameObject* student : controller->RaisedHands()) facts.handsUp.push_back(student);
        }
}

void Mix(InputsHash& inputs, const ButtonFacts& button) {
    inputs.Add(button.button).Add(button.interactable).Add(button.active);
}

// Everything TaskJson prints must be mixed in here, or a change to it would leave the old text
// standing. `shape` stands for the objects' paths, which are not gathered as facts because making
// them costs text.
std::uint64_t InputsOf(const TaskFacts& facts, std::uint64_t shape) {
    InputsHash inputs;
    inputs.Add(shape).Add(facts.level).Add(static_cast<int>(facts.kind)).Add(facts.screen).Add(facts.serial);
    // The count goes in ahead of the rows, so lists of different lengths do not run into the
    // values that follow them.
    inputs.Add(static_cast<std::uint64_t>(facts.rows.size()));
    for (const RowFacts& row : facts.rows) {
        Mix(inputs, row.yes);
        Mix(inputs, row.no);
        inputs.Add(row.rightAnswer);
    }
    inputs.Add(facts.asked);
    Mix(inputs, facts.yes);
    Mix(inputs, facts.no);
    inputs.Add(facts.chooseStudent).Add(facts.currentStudent).Add(facts.answerShown);
    // The rectangle goes in as exact values, so the smallest movement of the picture makes a new
    // text.
    inputs.Add(facts.answerRect.min.x).Add(facts.answerRect.min.y).Add(facts.answerRect.max.x).Add(facts.answerRect.max.y);
    inputs.Add(facts.answerVisible);
    inputs.Add(facts.hall).Add(facts.letGo).Add(facts.punish).Add(facts.rightDecision);
    inputs.Add(facts.test).Add(facts.cheaterIndex).Add(facts.cheater).Add(facts.caught).Add(facts.fill);
    inputs.Add(facts.hands).Add(static_cast<std::uint64_t>(facts.handsUp.size()));
    for (const GameObject* student : facts.handsUp) inputs.Add(student);
    return inputs.Value();
}

// A missing button prints as null under its name, so "yes" and "no" are both there for a reader.
json Buttons(const ButtonFacts& yes, const ButtonFacts& no) {
    auto one = [](const ButtonFacts& b) -> json {
        if (!b.button) return nullptr;
        return {{"path", platform::AddressOf(b.button->GetGameObject())}, {"interactable", b.interactable},
                {"active", b.active}};
    };
    return {{"yes", one(yes)}, {"no", one(no)}};
}

json PathOf(const platform::Button* button) {
    return button ? json(platform::AddressOf(button->GetGameObject())) : json();
}

json TaskJson(const TaskFacts& facts) {
    if (!facts.level) return nullptr;
    // "screen" starts as null and stays so between tasks, while the keys that describe a screen
    // are added only when there is one.
    json task = {{"kind", std::string(EnumName(facts.kind))}, {"screen", nullptr}};
    if (facts.screen) {
        task["screen"] = platform::AddressOf(*facts.screen);
        task["screenSerial"] = facts.serial;
        json rows = json::array();
        for (const RowFacts& row : facts.rows) {
            json r = Buttons(row.yes, row.no);
            r["rightAnswer"] = row.rightAnswer;
            rows.push_back(std::move(r));
        }
        // A screen without rows leaves the key out instead of printing an empty list.
        if (!rows.empty()) task["rows"] = std::move(rows);
        if (facts.asked) {
            task["buttons"] = Buttons(facts.yes, facts.no);
            task["chooseStudent"] = facts.chooseStudent;
            task["currentStudent"] = facts.currentStudent ? json(platform::AddressOf(*facts.currentStudent)) : json(nullptr);
            const platform::Rect& rect = facts.answerRect;
            // The rectangle is written as left, bottom, right, top, in window pixels.
            task["answer"] = facts.answerShown ? json{{"rect", {rect.min.x, rect.min.y, rect.max.x, rect.max.y}},
                                                      {"visible", facts.answerVisible}}
                                               : json(nullptr);
        }
        if (facts.hall) {
            // Uses the same "buttons" key as a question screen, with other names inside, so a
            // reader must look at which names are there.
            task["buttons"] = {{"letGo", PathOf(facts.letGo)}, {"punish", PathOf(facts.punish)}};
            task["rightDecision"] = facts.rightDecision;
        }
    }
    // Outside the screen's block, because the test's facts come from the level's seated characters
    // and need no task screen.
    if (facts.test) {
        task["cheater"] = facts.cheater ? json{{"index", facts.cheaterIndex}, {"path", platform::AddressOf(*facts.cheater)}}
                                        : json(nullptr);
        task["caught"] = facts.caught;
        task["fill"] = facts.fill;
    }
    if (facts.hands) {
        json hands = json::array();
        for (GameObject* student : facts.handsUp) hands.push_back(platform::AddressOf(*student));
        task["handsUp"] = std::move(hands);
    }
    return task;
}

// What the task report keeps from one answer to the next.
struct TaskReportMemory {
    TaskFacts facts;
    ScreenParts parts;
};

void ReportTask(Driver& driver, StateReport& report, TaskReportMemory& memory) {
    TaskFacts& facts = memory.facts;
    Gather(facts, memory.parts);
    const std::uint64_t shape = driver.Session().Runtime().Scene().ShapeVersion();
    // Paths and JSON are made only inside this branch; an unchanged task costs the gathering and
    // the hash alone.
    if (std::string* text = report.WriteUnless("task", InputsOf(facts, shape))) AppendJson(*text, TaskJson(facts));
}
}  // namespace

void RegisterTaskCommands(Driver& driver) {
    driver.AddCommand("tap", Tap);
    driver.AddCommand("pointer", Pointer);
    driver.AddCommand("look", Look);
    driver.AddCommand("aim", Aim);
    // The memory is shared because a std::function must be copyable: copies of the reporter use
    // the same facts, which live as long as the last copy. Each registration gets a memory of its
    // own.
    driver.AddStateReporter([memory = std::make_shared<TaskReportMemory>()](Driver& d, StateReport& report) {
        ReportTask(d, report, *memory);
    });
}

}  // namespace schoolday::app
