// The task screens a level copies for every paper, drawing, question and
// hallway student: templates that never live themselves; each copy becomes
// a child of the level.
#include "platform/ui/Canvas.h"
#include "platform/ui/RawImage.h"
#include "scene/LevelParts.h"
#include "scene/UiFactory.h"
#include "tasks/HallMonitorScreen.h"
#include "tasks/PaperCheckScreen.h"
#include "tasks/PaperCheckScreenWithoutSprites.h"
#include "tasks/QuestionsAskScreen.h"

namespace schoolday::scene {

using platform::GameObject;
using platform::World;

namespace {
constexpr glm::vec4 kPaper{0.99f, 0.97f, 0.90f, 1.0f};
constexpr glm::vec4 kGood{0.15f, 0.55f, 0.25f, 1.0f};
constexpr glm::vec4 kBad{0.80f, 0.18f, 0.15f, 1.0f};
constexpr int kTaskScreenOrder = 3;

GameObject& MakeTemplate(World& world, const std::string& name) {
    GameObject& screen = world.CreateTemplate(name);
    screen.GetTransform().SetLocalPosition({kScreenCentre.x, kScreenCentre.y, 0.0f});
    screen.AddComponent<platform::Canvas>().sortingOrder = kTaskScreenOrder;
    return screen;
}

GameObject& Verdict(World& world, GameObject& canvas, const std::string& name, const std::string& text,
                    glm::vec4 color) {
    auto& label = MakeLabel(world, canvas, name, {640, 95}, {700, 70}, text, 48.0f);
    label.color = color;
    label.GetGameObject().SetActive(false);
    return label.GetGameObject();
}

platform::Button& Mark(World& world, GameObject& row, const std::string& name, float x, float y, bool yes) {
    auto& button = MakeButton(world, row, name, {x, y}, {110, 90}, yes ? "Yes" : "No");
    if (auto* image = button.GetGameObject().GetComponent<platform::Image>()) image->color = yes ? kGood : kBad;
    return button;
}

// A paper (three rows of question and picture answer) or a drawing (one
// row with a large picture).
void BuildPaperTemplate(World& world, LevelManager& driver, bool drawing) {
    GameObject& screen = MakeTemplate(world, drawing ? "DrawingPaper" : "SinglePaper");
    auto& sheet = screen.AddComponent<PaperCheckScreen>();
    sheet.QuestionPaper = !drawing;
    GameObject& canvas = MakePanel(world, screen, "PaperCanvas", {640, 360}, {980, 680}, kPaper);
    sheet.PaperCanvas = canvas;
    const int rows = drawing ? 1 : 3;
    for (int k = 0; k < rows; ++k) {
        const float y = drawing ? 380.0f : 560.0f - 170.0f * static_cast<float>(k);
        GameObject& row = world.CreateObject("paperCheckQuestions", &canvas);
        row.GetTransform().SetPosition({640, y, 0});
        PaperCheckQuestion record;
        record.QuestionDiscription =
            MakeLabel(world, row, "QuestionDiscription", {drawing ? 640.0f : 400.0f, drawing ? 640.0f : y},
                      {drawing ? 800.0f : 420.0f, 70}, "", 34.0f);
        GameObject& image = world.CreateObject("QuestionImage", &row);
        image.GetTransform().SetPosition({drawing ? 560.0f : 740.0f, drawing ? 360.0f : y, 0});
        auto& picture = image.AddComponent<platform::RawImage>();
        picture.size = drawing ? glm::vec2(360, 360) : glm::vec2(140, 140);
        record.QuestionImage = picture;
        record.YesBtn = Mark(world, row, "YesBtn", drawing ? 880.0f : 900.0f, drawing ? 420.0f : y, true);
        record.NoBtn = Mark(world, row, "NoBtn", drawing ? 880.0f : 1030.0f, drawing ? 300.0f : y, false);
        sheet.paperCheckQuestions.push_back(record);
    }
    sheet.GoodMarking_Text = Verdict(world, canvas, "GoodMarking_Text", "Well marked!", kGood);
    sheet.BadMarking_Text = Verdict(world, canvas, "BadMarking_Text", "Marked badly...", kBad);
    (drawing ? driver.DrawingPaper : driver.SinglePaper) = screen;
}

void BuildTextPaperTemplate(World& world, LevelManager& driver) {
    GameObject& screen = MakeTemplate(world, "SinglePaper_WithoutSprites");
    auto& sheet = screen.AddComponent<PaperCheckScreenWithoutSprites>();
    GameObject& canvas = MakePanel(world, screen, "PaperCanvas", {640, 360}, {980, 680}, kPaper);
    sheet.PaperCanvas = canvas;
    for (int k = 0; k < 3; ++k) {
        const float y = 560.0f - 170.0f * static_cast<float>(k);
        GameObject& row = world.CreateObject("paperCheckQuestionWithoutSprites", &canvas);
        row.GetTransform().SetPosition({640, y, 0});
        PaperCheckQuestionWithoutSprites record;
        record.QuestionDescription = MakeLabel(world, row, "QuestionDescription", {450, y + 30}, {520, 56}, "", 32.0f);
        auto& answer = MakeLabel(world, row, "QuestionAnswerDescription", {450, y - 30}, {520, 56}, "", 32.0f);
        answer.color = {0.15f, 0.25f, 0.65f, 1.0f};
        record.QuestionAnswerDescription = answer;
        record.YesBtn = Mark(world, row, "YesBtn", 900.0f, y, true);
        record.NoBtn = Mark(world, row, "NoBtn", 1030.0f, y, false);
        sheet.paperCheckQuestionWithoutSprites.push_back(record);
    }
    sheet.GoodMarking_Text = Verdict(world, canvas, "GoodMarking_Text", "Well marked!", kGood);
    sheet.BadMarking_Text = Verdict(world, canvas, "BadMarking_Text", "Marked badly...", kBad);
    driver.SinglePaper_WithoutSprites = screen;
}

// The question sits at the top and the judgement buttons at the bottom, so
// the class in between stays free for taps.
void BuildQuestionTemplate(World& world, LevelManager& driver) {
    GameObject& screen = MakeTemplate(world, "Question_Ask");
    auto& asked = screen.AddComponent<QuestionsAskScreen>();
    GameObject& canvas = MakePanel(world, screen, "QuestionCanvas", {640, 650}, {1100, 110}, kPaper, false);
    asked.QuestionCanvas = canvas;
    GameObject& row = world.CreateObject("AskTheClassQuestions", &canvas);
    row.GetTransform().SetPosition({640, 650, 0});
    asked.AskTheClassQuestions.push_back({MakeLabel(world, row, "QuestionDescription", {640, 650}, {1060, 90}, "", 40.0f)});
    auto& yes = MakeButton(world, screen, "YesBtn", {520, 80}, {200, 90}, "Right");
    auto& no = MakeButton(world, screen, "NoBtn", {760, 80}, {200, 90}, "Wrong");
    yes.GetGameObject().SetActive(false);
    no.GetGameObject().SetActive(false);
    asked.YesBtn = yes;
    asked.NoBtn = no;
    auto& right = MakeLabel(world, screen, "RightAnswer_Text", {640, 540}, {700, 70}, "Good judgement!", 48.0f);
    right.color = kGood;
    right.GetGameObject().SetActive(false);
    auto& wrong = MakeLabel(world, screen, "WrongAnswer_Text", {640, 540}, {700, 70}, "That was not right...", 48.0f);
    wrong.color = kBad;
    wrong.GetGameObject().SetActive(false);
    asked.RightAnswer_Text = right.GetGameObject();
    asked.WrongAnswer_Text = wrong.GetGameObject();
    driver.Question_Ask = screen;
}

void BuildHallDecisionTemplate(World& world, LevelManager& driver) {
    GameObject& screen = MakeTemplate(world, "HallStudentsBadHabits");
    auto& decision = screen.AddComponent<HallMonitorScreen>();
    GameObject& canvas = MakePanel(world, screen, "HallMonitorCanvas", {640, 170}, {1000, 300}, kPaper);
    decision.HallMonitorCanvas = canvas;
    GameObject& block = world.CreateObject("studentsBadsHabits", &canvas);
    block.GetTransform().SetPosition({640, 230, 0});
    StudentsBadHabitsScreen lines;
    lines.BadHabit1 = MakeLabel(world, block, "BadHabit1", {640, 280}, {940, 50}, "", 34.0f);
    lines.BadHabit2 = MakeLabel(world, block, "BadHabit2", {640, 230}, {940, 50}, "", 34.0f);
    lines.BadHabit3 = MakeLabel(world, block, "BadHabit3", {640, 180}, {940, 50}, "", 34.0f);
    decision.studentsBadsHabits.push_back(lines);
    auto& letGo = MakeButton(world, canvas, "LetGoBtn", {470, 90}, {260, 90}, "Let go");
    auto& punish = MakeButton(world, canvas, "PunishBtn", {810, 90}, {260, 90}, "Punish");
    if (auto* image = letGo.GetGameObject().GetComponent<platform::Image>()) image->color = kGood;
    if (auto* image = punish.GetGameObject().GetComponent<platform::Image>()) image->color = kBad;
    decision.LetGoBtn = letGo;
    decision.PunishBtn = punish;
    driver.HallStudentsBadHabits = screen;
}
}  // namespace

void BuildTaskScreenTemplates(World& world, LevelManager& driver) {
    BuildPaperTemplate(world, driver, false);
    BuildPaperTemplate(world, driver, true);
    BuildTextPaperTemplate(world, driver);
    BuildQuestionTemplate(world, driver);
    BuildHallDecisionTemplate(world, driver);
}

}  // namespace schoolday::scene
