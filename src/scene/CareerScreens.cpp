// The career screens: the coin store and its coin counter, class (job)
// selection with its pictures, pay control, offers and NotEnoughCash panel,
// and teacher selection with the two tappable figures and their camera.
// Classes, prices and the video reward come from data/classes.json.
#include "ads/RewardedVideoButton.h"
#include "ads/SimpleRewardedVideoHandler.h"
#include "career/CareerData.h"
#include "career/CharacterSelectionUIHandler.h"
#include "career/ClassLockView.h"
#include "career/ClassSelectionUIHandler.h"
#include "career/CurrenyUpdateUIHandler.h"
#include "career/CareerSummaryView.h"
#include "career/NotEnoughCashView.h"
#include "career/PayConfirmView.h"
#include "career/SelectedClassManager.h"
#include "career/StoreManager.h"
#include "career/TeacherChoiceView.h"
#include "platform/animation/Animator.h"
#include "platform/camera/Camera.h"
#include "platform/log/Log.h"
#include "platform/physics/BoxCollider.h"
#include "presentation/EnableDisableHandler.h"
#include "presentation/SimpleButtonScaleUIHandler.h"
#include "presentation/SoundManager.h"
#include "scene/ClassProps.h"
#include "scene/Figures.h"
#include "scene/Rooms.h"
#include "scene/SceneParts.h"
#include "scene/content/GameContent.h"
#include "scene/UiFactory.h"
#include "scene/MarkGlyphs.h"
#include "scene/UiIcons.h"

namespace schoolday::scene {

using platform::GameObject;

namespace {
constexpr glm::vec4 kDim{0.0f, 0.0f, 0.0f, 0.6f};
constexpr glm::vec4 kPaperCream{0.98f, 0.95f, 0.86f, 1.0f};
constexpr glm::vec4 kCoinGold{0.98f, 0.82f, 0.30f, 0.9f};
constexpr glm::vec4 kInk{0.15f, 0.15f, 0.2f, 1.0f};
constexpr glm::vec4 kBadge{0.12f, 0.12f, 0.16f, 0.82f};
constexpr glm::vec4 kPricePlate{0.99f, 0.97f, 0.90f, 0.94f};
// The picture card sits to the left, leaving the right of the screen to the
// class's building out in the street.
constexpr glm::vec2 kPictureCentre{430.0f, 400.0f};
constexpr glm::vec2 kPictureSize{300.0f, 220.0f};
// Take job and Pay stand side by side along the bottom edge.
constexpr float kChoiceButtonY = 105.0f;
constexpr glm::vec2 kChoiceButton{340.0f, 90.0f};
// The reward name the coin video button asks for.
constexpr const char* kCoinVideoAction = "ClassCoins";

// Errors are logged but don't stop the build. The returned reference points into parts.content,
// and the builders below all read from that one copy.
const CareerData& LoadCareer(SceneParts& parts) {
    for (const std::string& error : parts.content.careerErrors)
        parts.world.GetLog().Error(error + " (the built-in classes are used instead)");
    return parts.content.career;
}

void BuildStore(SceneParts& parts, const CareerData& career) {
    auto& store = parts.world.CreateObject("StoreManager").AddComponent<StoreManager>();
    // Prices go in by class order, the same order BuildClassList uses for its attributes, so one
    // index picks the same class in both. Sorting or skipping entries in just one of them would
    // charge the wrong price.
    for (const CareerClass& entry : career.classes) store.CostOfProduct.push_back(entry.CostOfProduct);
    store.VideoReward = career.VideoReward;
    store.RewardPerLevel = career.RewardPerLevel;
    store.GoodMarking_RewardPerTask = career.GoodMarking_RewardPerTask;
}

// Puts the updating component on `parent`, not on the label. A caller that wants it back must look
// on the parent, as BuildNotEnoughCash does, and each counter needs a parent of its own.
platform::Text& MakeCoinLabel(SceneParts& parts, GameObject& parent, glm::vec2 centre) {
    platform::Text& label = MakeLabel(parts.world, parent, "CurrencyText", centre, {200, 60}, "0", 40.0f);
    parent.AddComponent<CurrenyUpdateUIHandler>().CurrencyText = label;
    return label;
}

// The coin counter: shown by the screen switcher with class selection.
void BuildCoinPanel(SceneParts& parts) {
    // The screen starts hidden and is handed to parts.menu at the end, which is how the screen
    // switcher gets hold of it.
    GameObject& panel = MakeScreen(parts.world, "CurrencyBg", 1, false);
    GameObject& coins = MakePanel(parts.world, panel, "CoinPanel", {1130, 660}, {250, 72}, kCoinGold, false);
    MakeLabel(parts.world, coins, "Caption", {1060, 660}, {100, 60}, "Coins", 30.0f);
    MakeCoinLabel(parts, coins, {1170, 660});
    parts.menu.CurrencyBg = panel;
}

// The pictures: the first class's is up when the screen first shows. Each
// class's building stands where the dynamic props bring it to the spot on
// show while that class is browsed.
void BuildClassList(SceneParts& parts, const CareerData& career, GameObject& screen) {
    // Adds the manager to an object that parts.menu already holds, so ClassSelectedManager must be
    // set before this runs.
    auto& classes = parts.menu.ClassSelectedManager->AddComponent<SelectedClassManager>();
    for (std::size_t i = 0; i < career.classes.size(); ++i) {
        const CareerClass& entry = career.classes[i];
        const int index = static_cast<int>(i);
        GameObject& picture = MakeClassPicture(parts.world, screen, index, kPictureCentre, kPictureSize);
        // Exactly one picture starts active, and none if the class list is empty.
        picture.SetActive(i == 0);
        // The props root is optional, and without it the pictures and attributes are still made.
        // Each building stands at the show spot minus its class's move, so moving the root by that
        // amount lands it there: with the spot at x = 10 and a move of 4, it is built at 6 and
        // arrives at 10.
        if (parts.gameplay.Environment_DynamicProps)
            MakeClassBuilding(parts.world, *parts.gameplay.Environment_DynamicProps, index,
                              kClassOnShowSpot - entry.Environment_DynamicPropsMove);
        // Pushed once for every class, building or not, so positions in this list match the
        // picture index.
        classes._ClassAttributes.push_back({entry.ClassName, entry.CostOfProduct, entry.Environment_DynamicPropsMove,
                                            platform::Ref<GameObject>(picture)});
    }
}

void BuildNotEnoughCash(SceneParts& parts, GameObject& screen, ClassSelectionUIHandler& handler) {
    GameObject& panel = MakePanel(parts.world, screen, "NotEnoughCash", kScreenCentre, kFullScreen, kDim);
    MakePanel(parts.world, panel, "Box", kScreenCentre, {720, 460}, kPaperCream);
    MakeLabel(parts.world, panel, "Message", {615, 535}, {530, 60}, "Not enough coins for this class", 40.0f);
    // Three lines, each a caption and its number: what the player has, what
    // the class costs, what a video gives.
    auto line = [&](const char* name, float y, const char* caption) {
        MakeLabel(parts.world, panel, name, {560, y}, {300, 44}, caption, 32.0f).alignment = platform::TextAlign::Left;
    };
    line("BalanceCaption", 470, "Your coins");
    line("PriceCaption", 425, "This class costs");
    line("VideoCaption", 380, "A video gives");
    GameObject& balance = parts.world.CreateObject("Balance", &panel);
    MakeCoinLabel(parts, balance, {800, 470}).alignment = platform::TextAlign::Right;
    auto& cash = panel.AddComponent<NotEnoughCashView>();
    cash.ClassSelection = handler;
    cash.PriceText = MakeLabel(parts.world, panel, "PriceText", {800, 425}, {200, 44}, "", 32.0f);
    cash.VideoRewardText = MakeLabel(parts.world, panel, "VideoRewardText", {800, 380}, {200, 44}, "", 32.0f);
    cash.PriceText->alignment = cash.VideoRewardText->alignment = platform::TextAlign::Right;
    balance.GetComponent<CurrenyUpdateUIHandler>()->CurrencyText->fontSize = 32.0f;

    auto& watch = MakeButton(parts.world, panel, "WatchVideoBtn", {640, 280}, {460, 90}, "Watch a video for coins");
    watch.GetGameObject().AddComponent<SimpleButtonScaleUIHandler>();
    auto& rewarded = watch.GetGameObject().AddComponent<SimpleRewardedVideoHandler>();
    rewarded.CurrentRewardedVideoAction = kCoinVideoAction;
    auto& waiting = watch.GetGameObject().AddComponent<RewardedVideoButton>();
    waiting.WatchVideoBtn = watch;
    waiting.RewardedHandler = rewarded;
    waiting.RewardedAction = kCoinVideoAction;
    auto& notReady = MakeLabel(parts.world, panel, "NotReadyText", {640, 185}, {640, 50},
                               std::string(RewardedVideoButton::kNotReadyMessage), 28.0f);
    notReady.color = {0.6f, 0.15f, 0.1f, 1.0f};
    notReady.GetGameObject().SetActive(false);
    waiting.NotReadyText = notReady.GetGameObject();
    watch.onClick.AddListener(waiting, [](RewardedVideoButton& b) { b.Press(); });
    rewarded.RewardedAction.AddListener(handler, [](ClassSelectionUIHandler& h) { h.RewardedVideoCompleteAction(); });
    // With the coins in hand the player goes back to the class to pay.
    rewarded.RewardedAction.AddListener(panel, [](GameObject& p) { p.SetActive(false); });

    // In the box's corner, clear of the message.
    auto& close = MakeButton(parts.world, panel, "CloseBtn", {956, 546}, {84, 84}, "X");
    close.onClick.AddListener(panel, [](GameObject& p) {
        PlayButtonClick();
        p.SetActive(false);
    });

    // While the panel is up the video is the best offer.
    auto& relay = panel.AddComponent<EnableDisableHandler>();
    relay.enableActions.AddListener(handler, [](ClassSelectionUIHandler& h) { h.SpecialOfferUIShow(); });
    relay.disableActions.AddListener(handler, [](ClassSelectionUIHandler& h) { h.SpecialOfferUIHide(); });
    panel.SetActive(false);
    handler.NotEnoughCash = panel;
}

// The pay control, its price and its offer stand together above the
// bottom edge; a class that is open shows none of them (ClassLockView).
void BuildOffers(SceneParts& parts, GameObject& screen, ClassSelectionUIHandler& handler, ClassLockView& lock) {
    // The price and the offer stand over the room's wall, whatever its
    // colour: on a plate of their own they read on any of them. The plate
    // keeps a clear gap above the buttons and beside the lock badge.
    GameObject& plate = MakePanel(parts.world, screen, "PricePlate", {820, 222}, {440, 100}, kPricePlate, false);
    auto& simple = MakeLabel(parts.world, screen, "SimpleOffer", {820, 196}, {420, 44}, "Or pay to work here today", 30.0f);
    auto& best = MakeLabel(parts.world, screen, "BestOffer", {820, 196}, {420, 44}, "Best offer: free coins!", 30.0f);
    best.GetGameObject().SetActive(false);
    handler.SimpleOfferUI.push_back(simple.GetGameObject());
    handler.BestOfferUI.push_back(best.GetGameObject());
    lock.OfferLabels = {simple.GetGameObject(), best.GetGameObject()};

    auto& caption = MakeLabel(parts.world, screen, "PriceCaption", {765, 246}, {210, 44}, "Price in coins", 30.0f);
    caption.alignment = platform::TextAlign::Right;
    handler.ClassCost = MakeLabel(parts.world, screen, "ClassCost", {935, 246}, {110, 44}, "", 36.0f);
    handler.ClassCost->alignment = platform::TextAlign::Left;

    auto& pay = MakeButton(parts.world, screen, "PayBtn", {820, kChoiceButtonY}, kChoiceButton, "Pay & work today");
    pay.onClick.AddListener(handler, [](ClassSelectionUIHandler& h) { h.AskToPay(); });
    lock.PayFace = *pay.GetGameObject().GetComponent<platform::Image>();
    lock.PayLabel = *pay.GetGameObject().GetComponentInChildren<platform::Text>(true);
    lock.LockedOnly = {pay.GetGameObject(), plate, caption.GetGameObject(), handler.ClassCost->GetGameObject()};
    for (GameObject* object : {&plate, &simple.GetGameObject(), &best.GetGameObject(), &caption.GetGameObject(),
                               &handler.ClassCost->GetGameObject()})
        AnchorTo(*object, kBottom);
}

// Under the picture: a lock and the day the class opens.
void BuildLockBadge(SceneParts& parts, GameObject& screen, ClassLockView& lock) {
    // A little left of the picture's middle, clear of the price plate.
    GameObject& badge = MakePanel(parts.world, screen, "LockBadge", {420, 250}, {330, 60}, kBadge, false);
    GameObject& icon = MakePanel(parts.world, badge, "Lock", {285, 250}, {44, 44}, {1, 1, 1, 1}, false);
    icon.GetComponent<platform::Image>()->sprite = LockSprite();
    auto& opens = MakeLabel(parts.world, badge, "OpensText", {445, 250}, {260, 50}, "", 30.0f);
    opens.color = {1, 1, 1, 1};
    lock.LockBadge = badge;
    lock.OpensText = opens;
    badge.SetActive(false);
}

// "Pay 150 coins to work here today?", over the class, before coins go.
void BuildPayConfirm(SceneParts& parts, GameObject& screen, ClassSelectionUIHandler& handler) {
    GameObject& panel = MakePanel(parts.world, screen, "PayConfirm", kScreenCentre, kFullScreen, kDim);
    MakePanel(parts.world, panel, "Box", kScreenCentre, {720, 360}, kPaperCream);
    auto& view = panel.AddComponent<PayConfirmView>();
    view.ClassSelection = handler;
    view.QuestionText = MakeLabel(parts.world, panel, "QuestionText", {640, 460}, {660, 60}, "", 36.0f);
    view.QuestionText->color = kInk;
    view.BalanceAfterText = MakeLabel(parts.world, panel, "BalanceAfterText", {640, 400}, {660, 44}, "", 30.0f);
    view.BalanceAfterText->color = kInk;
    auto& yes = MakeButton(parts.world, panel, "YesBtn", {760, 290}, {260, 90}, "Pay & work");
    yes.onClick.AddListener(handler, [](ClassSelectionUIHandler& h) { h.UnlockSpecialOffer(h.CurrentSelectedClass); });
    auto& no = MakeButton(parts.world, panel, "NoBtn", {520, 290}, {200, 90}, "Not now");
    no.GetGameObject().GetComponent<platform::Image>()->color = {0.85f, 0.85f, 0.85f, 1.0f};
    no.onClick.AddListener(panel, [](GameObject& p) {
        PlayButtonClick();
        p.SetActive(false);
    });
    panel.SetActive(false);
    handler.PayConfirm = panel;
}

// The day to play and the career's earnings, under the back button.
void BuildCareerSummary(SceneParts& parts, GameObject& screen) {
    auto& summary = screen.AddComponent<CareerSummaryView>();
    // A plate under the two lines keeps them readable over the sky and the
    // school; it stands a little apart from the back button above it.
    AnchorTo(MakePanel(parts.world, screen, "SummaryPlate", {190, 546}, {370, 96}, kPricePlate, false), kTopLeft);
    summary.DayText = MakeLabel(parts.world, screen, "DayText", {170, 568}, {300, 48}, "", 34.0f);
    summary.CareerSalaryText = MakeLabel(parts.world, screen, "CareerSalaryText", {190, 528}, {340, 44}, "", 30.0f);
    for (platform::Text* label : {summary.DayText.Get(), summary.CareerSalaryText.Get()}) {
        label->alignment = platform::TextAlign::Left;
        label->color = kInk;
        AnchorTo(label->GetGameObject(), kTopLeft);
    }
    auto& earnings = summary.CareerSalaryText->GetGameObject().AddComponent<CareerEarningsToast>();
    earnings.CareerSalaryText = summary.CareerSalaryText;
    summary.Earnings = earnings;
}

void BuildClassSelection(SceneParts& parts, const CareerData& career) {
    GameObject& screen = MakeScreen(parts.world, "ClassSelectionScreen", 0, false);
    auto& handler = screen.AddComponent<ClassSelectionUIHandler>();
    auto& lock = screen.AddComponent<ClassLockView>();
    lock.ClassSelection = handler;
    handler.BackBtn = MakeButton(parts.world, screen, "BackBtn", {95, 653}, {150, 84}, "< Menu");
    // The title and the class's name stand on a plate, clear of the 3D school behind.
    MakePanel(parts.world, screen, "TitlePlate", {640, 615}, {500, 150}, kPricePlate, false);
    MakeLabel(parts.world, screen, "Title", {640, 650}, {600, 60}, "Choose your job", 40.0f);
    handler.className = MakeLabel(parts.world, screen, "className", {640, 580}, {800, 80}, "", 56.0f);
    BuildClassList(parts, career, screen);
    BuildLockBadge(parts, screen, lock);
    handler.LeftBtn = MakeButton(parts.world, screen, "LeftBtn", {200, 400}, {120, 120}, "<");
    handler.RightBtn = MakeButton(parts.world, screen, "RightBtn", {1080, 400}, {120, 120}, ">");
    handler.TakeJobBtn = MakeButton(parts.world, screen, "TakeJobBtn", {640, kChoiceButtonY}, kChoiceButton, "Take job");
    lock.TakeJobAloneX = 640.0f;
    lock.TakeJobBesidePayX = 460.0f;
    BuildOffers(parts, screen, handler, lock);
    BuildCareerSummary(parts, screen);
    BuildNotEnoughCash(parts, screen, handler);
    BuildPayConfirm(parts, screen, handler);
    parts.menu.ClassSelectionScreen = screen;
}

// A teacher to tap: its collider carries the tag, and its third child is
// what shows while it cheers.
GameObject& MakeSelectableTeacher(SceneParts& parts, GameObject& group, const std::string& name, const char* tag,
                                  bool male, glm::vec3 feet) {
    // One look supplies both the figure and its height, so the collider and the cheer mark below
    // fit whichever teacher is made.
    const FigureLook look = TeacherLook(male);
    GameObject& figure = MakeFigure(parts.world, group, name, feet, 180.0f, look);
    figure.SetTag(tag);
    // Keeps the animation from carrying the figure away from `feet`, where the selection camera
    // expects it.
    figure.GetComponent<platform::Animator>()->applyRootMotion = false;
    // A little wider than a pupil's, to be easy to tap.
    figure.GetComponent<platform::BoxCollider>()->size = {0.6f, look.height, 0.5f};
    // The cheer mark floats 0.35 above the head: for a figure 1.6 high, its centre is at 1.95. It
    // is parented to the figure, so its position is relative to the feet. Adding another child
    // before it would shift its place among the children.
    const float h = look.height;
    GameObject& cheer = MakeProp(parts.world, figure, "Cheer", {0.0f, h + 0.35f, 0.0f}, {0.2f, 0.2f, 0.2f},
                                 {1.0f, 0.45f, 0.6f, 1.0f}, platform::PrimitiveMesh::Sphere);
    cheer.SetActive(false);
    return figure;
}

// The figures stand apart from the school, before their own camera.
void BuildTeacherSelection(SceneParts& parts) {
    GameObject& group = *parts.menu.SelectedCharactersandCamera;
    GameObject& cameraObject = parts.world.CreateObject("SelectionCamera", &group);
    cameraObject.GetTransform().SetLocalPosition({40.0f, 1.3f, -3.5f});
    auto& camera = cameraObject.AddComponent<platform::Camera>();
    camera.fieldOfView = 50.0f;
    camera.depth = 5;
    GameObject& female = MakeSelectableTeacher(parts, group, "FemaleTeacher", "Female Teacher", false, {39.2f, 0.0f, 0.0f});
    GameObject& male = MakeSelectableTeacher(parts, group, "MaleTeacher", "Male Teacher", true, {40.8f, 0.0f, 0.0f});
    BuildTeacherSelectionSet(parts.world, group, {40.0f, 0.0f, 0.0f});

    GameObject& screen = MakeScreen(parts.world, "CharacterSelectionScreen", 0, false);
    auto& handler = screen.AddComponent<CharacterSelectionUIHandler>();
    MakeLabel(parts.world, screen, "Title", {640, 650}, {1000, 80}, "Tap the teacher you want to be", 48.0f);
    // In the corner, well clear of the figures in the middle.
    handler.ConfirmBtn = MakeButton(parts.world, screen, "ConfirmBtn", {1100, 75}, {300, 90}, "Confirm");
    handler.FemaleTeacher = female;
    handler.MaleTeacher = male;

    auto& choice = screen.AddComponent<TeacherChoiceView>();
    choice.FemaleTeacher = female;
    choice.MaleTeacher = male;
    auto label = [&](const std::string& name, const std::string& tickName, const std::string& caption,
                     platform::Ref<platform::Image>& backing, platform::Ref<GameObject>& tick) {
        // Wide enough that the longer name keeps a margin beside its tick.
        GameObject& tag = MakePanel(parts.world, screen, name, kScreenCentre, {330, 84}, {1, 1, 1, 0.85f}, false);
        AnchorTo(tag, kCentre);
        MakeLabel(parts.world, tag, "Name", {672, 360}, {250, 56}, caption, 30.0f).color = kInk;
        GameObject& mark = MakePanel(parts.world, tag, tickName, {512, 360}, {40, 40}, kInk, false);
        mark.GetComponent<platform::Image>()->sprite = MarkSprite(Mark::Tick);
        backing = *tag.GetComponent<platform::Image>();
        tick = mark;
    };
    label("FemaleLabel", "FemaleTick", "Female teacher", choice.FemaleLabel, choice.FemaleTick);
    label("MaleLabel", "MaleTick", "Male teacher", choice.MaleLabel, choice.MaleTick);
    parts.menu.CharacterSelectionScreen = screen;
}
}  // namespace

void AddCareerScreenSteps(SceneParts& parts, BuildSteps& steps) {
    steps.push_back([&parts] {
        BuildStore(parts, LoadCareer(parts));
        BuildCoinPanel(parts);
    });
    steps.push_back([&parts] { BuildClassSelection(parts, parts.content.career); });
    steps.push_back([&parts] { BuildTeacherSelection(parts); });
}

}  // namespace schoolday::scene
