// The task screens a level copies for every paper, drawing, question and
// hallway student: templates that never live themselves; each copy becomes
// a child of the level.
#include "platform/ui/Canvas.h"
#include "platform/ui/RawImage.h"
#include "scene/LevelParts.h"
#include "scene/MarkGlyphs.h"
#include "scene/UiFactory.h"
#include "tasks/AnswerBubble.h"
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

// Starts a template as a root with a Canvas of its own. The builders below depend on that Canvas:
// a panel or button parented straight to the root is anchored by UiFactory according to where it
// stands in the frame, while one parented deeper just follows its parent.
GameObject& MakeTemplate(World& world, const std::string& name) {
    GameObject& screen = world.CreateTemplate(name);
    screen.GetTransform().SetLocalPosition({kScreenCentre.x, kScreenCentre.y, 0.0f});
    screen.AddComponent<platform::Canvas>().sortingOrder = kTaskScreenOrder;
    return screen;
}

// The paper lies below the strip at the top where the task's instruction
// sits and above the strip along the bottom edge, where the career earnings
// count up as the task starts.
constexpr glm::vec2 kPaperCentre{640, 351};
constexpr glm::vec2 kPaperSize{980, 578};
constexpr float kFirstRowY = 560.0f;
constexpr float kRowStep = 148.0f;
// The verdict and the line that says why, under the rows.
constexpr float kVerdictY = 152.0f;
constexpr float kWhyY = 92.0f;
// A drawing's band, picture and buttons, between its question and the verdict.
constexpr glm::vec2 kDrawingBandCentre{640, 402};
constexpr glm::vec2 kDrawingBandSize{940, 436};
constexpr float kDrawingPictureY = 374.0f;
constexpr glm::vec2 kDrawingPicture{440, 360};
constexpr glm::vec2 kMarkButton{110, 90};
// A row's words start right of the cross a wrongly marked row shows at its
// left, and end before its Yes button.
constexpr float kTextColumnX = 530.0f;
constexpr float kTextColumnWidth = 580.0f;

// Counts down from the top: row 0 is at 545, row 1 at 390 and row 2 at 235.
float RowY(int k) { return kFirstRowY - kRowStep * static_cast<float>(k); }

GameObject& Verdict(World& world, GameObject& canvas, const std::string& name, const std::string& text, bool good) {
    return MakeVerdictLabel(world, canvas, name, {640, kVerdictY}, text, 44.0f, good ? Mark::Tick : Mark::Cross,
                            good ? kGood : kBad);
}

// The line under a bad verdict that says why the call was wrong, on its
// own plate; hidden until a wrong call fills it.
platform::Text& WhyLabel(World& world, GameObject& parent, glm::vec2 centre) {
    GameObject& plate = MakePanel(world, parent, "WhyPlate", centre, {960, 58}, {0.99f, 0.97f, 0.90f, 0.96f}, false);
    auto& why = MakeLabel(world, plate, "Why_Text", centre, {920, 54}, "", 28.0f);
    why.color = {0.35f, 0.10f, 0.08f, 1.0f};
    plate.SetActive(false);
    return why;
}

// A yes or no button with what it shows once chosen: its face at full
// colour (the row's buttons go grey when marked) with its mark in white.
platform::Button& MarkButton(World& world, GameObject& row, const std::string& name, float x, float y, bool yes,
                             PaperRowMarks& marks) {
    // Positions are in the frame and not relative to the row, so the button, its chosen face and
    // its mark all take the same x and y.
    auto& button = MakeButton(world, row, name, {x, y}, kMarkButton, yes ? "Yes" : "No");
    const glm::vec4 face = yes ? kGood : kBad;
    if (auto* image = button.GetGameObject().GetComponent<platform::Image>()) image->color = face;
    // Covers the button's face and caption with a panel of the same size. It is made after the
    // caption, so it lies on top, and it does not block the pointer, so it takes no clicks from
    // the button.
    GameObject& chosen =
        MakePanel(world, button.GetGameObject(), yes ? "YesChosen" : "NoChosen", {x, y}, kMarkButton, face, false);
    MakeMark(world, chosen, "Mark", {x, y}, 58.0f, yes ? Mark::Tick : Mark::Cross, {1, 1, 1, 1});
    chosen.SetActive(false);
    (yes ? marks.YesChosen : marks.NoChosen) = chosen;
    return button;
}

// A red band under a row with a cross at its left, shown when the row was
// marked wrongly. Made first, so the row's own widgets lie over it.
void MarkedWrong(World& world, GameObject& row, glm::vec2 centre, glm::vec2 size, PaperRowMarks& marks) {
    GameObject& band = MakePanel(world, row, "MarkedWrong", centre, size, {kBad.r, kBad.g, kBad.b, 0.16f}, false);
    // For the 940 wide band centred on x 640 the left edge is at 170, so the cross stands at x
    // 204.
    MakeMark(world, band, "Mark", {centre.x - size.x * 0.5f + 34.0f, centre.y}, 48.0f, Mark::Cross, kBad);
    band.SetActive(false);
    marks.MarkedWrong = band;
}

// A paper (three rows of question and picture answer) or a drawing (one
// row with a large picture).
void BuildPaperTemplate(World& world, LevelManager& driver, bool drawing) {
    GameObject& screen = MakeTemplate(world, drawing ? "DrawingPaper" : "SinglePaper");
    auto& sheet = screen.AddComponent<PaperCheckScreen>();
    sheet.QuestionPaper = !drawing;
    GameObject& canvas = MakePanel(world, screen, "PaperCanvas", kPaperCentre, kPaperSize, kPaper);
    sheet.PaperCanvas = canvas;
    const int rows = drawing ? 1 : 3;
    for (int k = 0; k < rows; ++k) {
        const float y = drawing ? 360.0f : RowY(k);
        GameObject& row = world.CreateObject("paperCheckQuestions", &canvas);
        row.GetTransform().SetPosition({640, y, 0});
        PaperRowMarks marks;
        if (drawing)
            MarkedWrong(world, row, kDrawingBandCentre, kDrawingBandSize, marks);
        else
            MarkedWrong(world, row, {640, y}, {940, 146}, marks);
        PaperCheckQuestion record;
        record.QuestionDiscription =
            MakeLabel(world, row, "QuestionDiscription", {drawing ? 640.0f : 430.0f, drawing ? 595.0f : y},
                      {drawing ? 800.0f : 400.0f, drawing ? 70.0f : 124.0f}, "", 34.0f);
        GameObject& image = world.CreateObject("QuestionImage", &row);
        // A drawing fills the middle of its card (the hand-in fits it to
        // this box); a paper's answers stand beside their questions.
        image.GetTransform().SetPosition({drawing ? 640.0f : 740.0f, drawing ? kDrawingPictureY : y, 0});
        auto& picture = image.AddComponent<platform::RawImage>();
        picture.size = drawing ? kDrawingPicture : glm::vec2(130, 130);
        record.QuestionImage = picture;
        record.YesBtn = MarkButton(world, row, "YesBtn", drawing ? 1010.0f : 900.0f, drawing ? 440.0f : y, true, marks);
        record.NoBtn = MarkButton(world, row, "NoBtn", drawing ? 1010.0f : 1030.0f, drawing ? 320.0f : y, false, marks);
        sheet.paperCheckQuestions.push_back(record);
        sheet.RowMarks.push_back(marks);
    }
    sheet.GoodMarking_Text = Verdict(world, canvas, "GoodMarking_Text", "Well marked!", true);
    sheet.BadMarking_Text = Verdict(world, canvas, "BadMarking_Text", "Marked badly...", false);
    sheet.Why_Text = WhyLabel(world, canvas, {640, kWhyY});
    (drawing ? driver.DrawingPaper : driver.SinglePaper) = screen;
}

void BuildTextPaperTemplate(World& world, LevelManager& driver) {
    GameObject& screen = MakeTemplate(world, "SinglePaper_WithoutSprites");
    auto& sheet = screen.AddComponent<PaperCheckScreenWithoutSprites>();
    GameObject& canvas = MakePanel(world, screen, "PaperCanvas", kPaperCentre, kPaperSize, kPaper);
    sheet.PaperCanvas = canvas;
    for (int k = 0; k < 3; ++k) {
        const float y = RowY(k);
        GameObject& row = world.CreateObject("paperCheckQuestionWithoutSprites", &canvas);
        row.GetTransform().SetPosition({640, y, 0});
        PaperRowMarks marks;
        MarkedWrong(world, row, {640, y}, {940, 146}, marks);
        PaperCheckQuestionWithoutSprites record;
        // A long question takes two lines rather than shrinking; the answer
        // is a line under it.
        record.QuestionDescription = MakeLabel(world, row, "QuestionDescription", {kTextColumnX, y + 24},
                                               {kTextColumnWidth, 84}, "", 32.0f);
        auto& answer = MakeLabel(world, row, "QuestionAnswerDescription", {kTextColumnX, y - 44},
                                 {kTextColumnWidth, 48}, "", 32.0f);
        answer.color = {0.15f, 0.25f, 0.65f, 1.0f};
        record.QuestionAnswerDescription = answer;
        record.YesBtn = MarkButton(world, row, "YesBtn", 900.0f, y, true, marks);
        record.NoBtn = MarkButton(world, row, "NoBtn", 1030.0f, y, false, marks);
        sheet.paperCheckQuestionWithoutSprites.push_back(record);
        sheet.RowMarks.push_back(marks);
    }
    sheet.GoodMarking_Text = Verdict(world, canvas, "GoodMarking_Text", "Well marked!", true);
    sheet.BadMarking_Text = Verdict(world, canvas, "BadMarking_Text", "Marked badly...", false);
    sheet.Why_Text = WhyLabel(world, canvas, {640, kWhyY});
    driver.SinglePaper_WithoutSprites = screen;
}

// The question round's verdict and why line, above and below the strip of
// the view where the answer's bubble stands.
constexpr float kQuestionVerdictY = 545.0f;
constexpr float kQuestionWhyY = 100.0f;
// The judgement buttons, under the bubble's strip (AnswerBubble).
constexpr float kJudgeButtonY = 102.0f;

// The question sits at the top and the judgement buttons at the bottom, so
// the class in between stays free for taps.
void BuildQuestionTemplate(World& world, LevelManager& driver) {
    GameObject& screen = MakeTemplate(world, "Question_Ask");
    auto& asked = screen.AddComponent<QuestionsAskScreen>();
    GameObject& canvas = MakePanel(world, screen, "QuestionCanvas", {640, 650}, {1000, 110}, kPaper, false);
    asked.QuestionCanvas = canvas;
    GameObject& row = world.CreateObject("AskTheClassQuestions", &canvas);
    row.GetTransform().SetPosition({640, 650, 0});
    asked.AskTheClassQuestions.push_back({MakeLabel(world, row, "QuestionDescription", {640, 650}, {960, 90}, "", 40.0f)});
    // The green and red of Yes and No everywhere else, each with its mark;
    // above the strip along the bottom edge where notices and the career
    // earnings show.
    auto& yes = MakeButton(world, screen, "YesBtn", {515, kJudgeButtonY}, {220, 90}, "Right");
    auto& no = MakeButton(world, screen, "NoBtn", {765, kJudgeButtonY}, {220, 90}, "Wrong");
    for (auto* judged : {&yes, &no}) {
        const bool right = judged == &yes;
        if (auto* image = judged->GetGameObject().GetComponent<platform::Image>()) image->color = right ? kGood : kBad;
        if (auto* caption = judged->GetGameObject().GetComponentInChildren<platform::Text>(true)) {
            caption->color = {1, 1, 1, 1};
            caption->GetGameObject().GetTransform().SetPosition({(right ? 515.0f : 765.0f) + 18.0f, kJudgeButtonY, 0.0f});
        }
        MakeMark(world, judged->GetGameObject(), "Mark", {(right ? 515.0f : 765.0f) - 72.0f, kJudgeButtonY}, 40.0f,
                 right ? Mark::Tick : Mark::Cross, {1, 1, 1, 1});
    }
    yes.GetGameObject().SetActive(false);
    no.GetGameObject().SetActive(false);
    asked.YesBtn = yes;
    asked.NoBtn = no;
    // The answer, on a plate over the class; placed over the student's head
    // whenever it shows.
    auto& bubble = screen.AddComponent<AnswerBubble>();
    GameObject& plate = MakePanel(world, screen, "AnswerBubble", {640, 400}, {240, 240}, {1, 1, 1, 0.97f}, false);
    AnchorTo(plate, kCentre);
    GameObject& picture = world.CreateObject("AnswerPicture", &plate);
    picture.GetTransform().SetPosition({640, 400, 0});
    auto& image = picture.AddComponent<platform::RawImage>();
    image.raycastTarget = false;
    plate.SetActive(false);
    bubble.Bubble = plate;
    bubble.Picture = image;
    // The verdict takes the instruction's place under the question, which is
    // clear while the player watches, and the line that says why takes the
    // buttons' place: the answer being judged stays in sight between them.
    asked.RightAnswer_Text = MakeVerdictLabel(world, screen, "RightAnswer_Text", {640, kQuestionVerdictY},
                                              "Good judgement!", 44.0f, Mark::Tick, kGood, true);
    asked.WrongAnswer_Text = MakeVerdictLabel(world, screen, "WrongAnswer_Text", {640, kQuestionVerdictY},
                                              "That was not right...", 44.0f, Mark::Cross, kBad, true);
    asked.Why_Text = WhyLabel(world, screen, {640, kQuestionWhyY});
    driver.Question_Ask = screen;
}

void BuildHallDecisionTemplate(World& world, LevelManager& driver) {
    GameObject& screen = MakeTemplate(world, "HallStudentsBadHabits");
    auto& decision = screen.AddComponent<HallMonitorScreen>();
    // Beside the student, who stands in the middle of the view, and low: the
    // card never covers them above the waist. It keeps clear of the strip
    // along the bottom edge where the career earnings count up.
    GameObject& canvas = MakePanel(world, screen, "HallMonitorCanvas", {990, 235}, {520, 340}, kPaper);
    decision.HallMonitorCanvas = canvas;
    GameObject& block = world.CreateObject("studentsBadsHabits", &canvas);
    block.GetTransform().SetPosition({990, 290, 0});
    StudentsBadHabitsScreen lines;
    lines.BadHabit1 = MakeLabel(world, block, "BadHabit1", {990, 358}, {490, 64}, "", 30.0f);
    lines.BadHabit2 = MakeLabel(world, block, "BadHabit2", {990, 290}, {490, 64}, "", 30.0f);
    lines.BadHabit3 = MakeLabel(world, block, "BadHabit3", {990, 222}, {490, 64}, "", 30.0f);
    decision.studentsBadsHabits.push_back(lines);
    auto& letGo = MakeButton(world, canvas, "LetGoBtn", {865, 125}, {230, 90}, "Let go");
    auto& punish = MakeButton(world, canvas, "PunishBtn", {1115, 125}, {230, 90}, "Punish");
    if (auto* image = letGo.GetGameObject().GetComponent<platform::Image>()) image->color = kGood;
    if (auto* image = punish.GetGameObject().GetComponent<platform::Image>()) image->color = kBad;
    decision.LetGoBtn = letGo;
    decision.PunishBtn = punish;
    // Outside the panel, which goes as soon as the player decides.
    decision.GoodDecision_Text =
        MakeVerdictLabel(world, screen, "GoodDecision_Text", {640, 150}, "Right decision!", 48.0f, Mark::Tick, kGood, true);
    decision.BadDecision_Text =
        MakeVerdictLabel(world, screen, "BadDecision_Text", {640, 150}, "Bad decision...", 48.0f, Mark::Cross, kBad, true);
    decision.Why_Text = WhyLabel(world, screen, {640, 90});
    driver.HallStudentsBadHabits = screen;
}
}  // namespace

// Fills five fields of the driver, one for each template. The paper builder runs twice, for the
// plain paper and for the drawing. No builder reads what another has made.
void BuildTaskScreenTemplates(World& world, LevelManager& driver) {
    BuildPaperTemplate(world, driver, false);
    BuildPaperTemplate(world, driver, true);
    BuildTextPaperTemplate(world, driver);
    BuildQuestionTemplate(world, driver);
    BuildHallDecisionTemplate(world, driver);
}

}  // namespace schoolday::scene
