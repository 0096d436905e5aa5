// The career screens: the coin store and its coin counter, class (job)
// selection with its pictures, pay control, offers and NotEnoughCash panel,
// and teacher selection with the two tappable figures and their camera.
// Classes, prices and the video reward come from data/classes.json.
#include "ads/SimpleRewardedVideoHandler.h"
#include "career/CareerData.h"
#include "career/CharacterSelectionUIHandler.h"
#include "career/ClassSelectionUIHandler.h"
#include "career/CurrenyUpdateUIHandler.h"
#include "career/SelectedClassManager.h"
#include "career/StoreManager.h"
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

namespace schoolday::scene {

using platform::GameObject;

namespace {
constexpr glm::vec4 kDim{0.0f, 0.0f, 0.0f, 0.6f};
constexpr glm::vec4 kPaperCream{0.98f, 0.95f, 0.86f, 1.0f};
constexpr glm::vec4 kCoinGold{0.98f, 0.82f, 0.30f, 0.9f};
// The picture card sits to the left, leaving the right of the screen to the
// class's building out in the street.
constexpr glm::vec2 kPictureCentre{430.0f, 400.0f};
constexpr glm::vec2 kPictureSize{300.0f, 220.0f};
// The reward name the coin video button asks for.
constexpr const char* kCoinVideoAction = "ClassCoins";

const CareerData& LoadCareer(SceneParts& parts) {
    for (const std::string& error : parts.content.careerErrors)
        parts.world.GetLog().Error(error + " (the built-in classes are used instead)");
    return parts.content.career;
}

void BuildStore(SceneParts& parts, const CareerData& career) {
    auto& store = parts.world.CreateObject("StoreManager").AddComponent<StoreManager>();
    for (const CareerClass& entry : career.classes) store.CostOfProduct.push_back(entry.CostOfProduct);
    store.VideoReward = career.VideoReward;
    store.RewardPerLevel = career.RewardPerLevel;
    store.GoodMarking_RewardPerTask = career.GoodMarking_RewardPerTask;
}

platform::Text& MakeCoinLabel(SceneParts& parts, GameObject& parent, glm::vec2 centre) {
    platform::Text& label = MakeLabel(parts.world, parent, "CurrencyText", centre, {200, 60}, "0", 40.0f);
    parent.AddComponent<CurrenyUpdateUIHandler>().CurrencyText = label;
    return label;
}

// The coin counter: shown by the screen switcher with class selection.
void BuildCoinPanel(SceneParts& parts) {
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
    auto& classes = parts.menu.ClassSelectedManager->AddComponent<SelectedClassManager>();
    for (std::size_t i = 0; i < career.classes.size(); ++i) {
        const CareerClass& entry = career.classes[i];
        const int index = static_cast<int>(i);
        GameObject& picture = MakeClassPicture(parts.world, screen, index, kPictureCentre, kPictureSize);
        picture.SetActive(i == 0);
        if (parts.gameplay.Environment_DynamicProps)
            MakeClassBuilding(parts.world, *parts.gameplay.Environment_DynamicProps, index,
                              kClassOnShowSpot - entry.Environment_DynamicPropsMove);
        classes._ClassAttributes.push_back({entry.ClassName, entry.CostOfProduct, entry.Environment_DynamicPropsMove,
                                            platform::Ref<GameObject>(picture)});
    }
}

void BuildNotEnoughCash(SceneParts& parts, GameObject& screen, ClassSelectionUIHandler& handler) {
    GameObject& panel = MakePanel(parts.world, screen, "NotEnoughCash", kScreenCentre, kFullScreen, kDim);
    MakePanel(parts.world, panel, "Box", kScreenCentre, {720, 400}, kPaperCream);
    MakeLabel(parts.world, panel, "Message", {640, 455}, {640, 70}, "Not enough coins for this class", 40.0f);
    GameObject& balance = parts.world.CreateObject("Balance", &panel);
    MakeCoinLabel(parts, balance, {640, 385});

    auto& watch = MakeButton(parts.world, panel, "WatchVideoBtn", {640, 285}, {460, 90}, "Watch a video for coins");
    watch.GetGameObject().AddComponent<SimpleButtonScaleUIHandler>();
    auto& rewarded = watch.GetGameObject().AddComponent<SimpleRewardedVideoHandler>();
    rewarded.CurrentRewardedVideoAction = kCoinVideoAction;
    watch.onClick.AddListener(rewarded, [](SimpleRewardedVideoHandler& h) { h.ShowRewardedVideo(kCoinVideoAction); });
    rewarded.RewardedAction.AddListener(handler, [](ClassSelectionUIHandler& h) { h.RewardedVideoCompleteAction(); });
    // With the coins in hand the player goes back to the class to pay.
    rewarded.RewardedAction.AddListener(panel, [](GameObject& p) { p.SetActive(false); });

    // In the box's corner, clear of the message.
    auto& close = MakeButton(parts.world, panel, "CloseBtn", {965, 525}, {64, 64}, "X");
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

void BuildOffers(SceneParts& parts, GameObject& screen, ClassSelectionUIHandler& handler) {
    auto& simple = MakeLabel(parts.world, screen, "SimpleOffer", {820, 190}, {420, 50}, "Or pay to work here today", 28.0f);
    auto& best = MakeLabel(parts.world, screen, "BestOffer", {820, 190}, {420, 50}, "Best offer: free coins!", 28.0f);
    best.GetGameObject().SetActive(false);
    handler.SimpleOfferUI.push_back(simple.GetGameObject());
    handler.BestOfferUI.push_back(best.GetGameObject());

    auto& pay = MakeButton(parts.world, screen, "PayBtn", {820, 120}, {340, 100}, "Pay & work today");
    pay.onClick.AddListener(handler, [](ClassSelectionUIHandler& h) { h.UnlockSpecialOffer(h.CurrentSelectedClass); });
}

void BuildClassSelection(SceneParts& parts, const CareerData& career) {
    GameObject& screen = MakeScreen(parts.world, "ClassSelectionScreen", 0, false);
    auto& handler = screen.AddComponent<ClassSelectionUIHandler>();
    MakeLabel(parts.world, screen, "Title", {640, 640}, {600, 60}, "Choose your job", 36.0f);
    handler.className = MakeLabel(parts.world, screen, "className", {640, 570}, {900, 80}, "", 56.0f);
    BuildClassList(parts, career, screen);
    MakeLabel(parts.world, screen, "PriceCaption", {570, 250}, {160, 50}, "Price", 32.0f);
    handler.ClassCost = MakeLabel(parts.world, screen, "ClassCost", {700, 250}, {160, 50}, "", 40.0f);
    handler.LeftBtn = MakeButton(parts.world, screen, "LeftBtn", {200, 400}, {120, 120}, "<");
    handler.RightBtn = MakeButton(parts.world, screen, "RightBtn", {1080, 400}, {120, 120}, ">");
    handler.TakeJobBtn = MakeButton(parts.world, screen, "TakeJobBtn", {460, 120}, {340, 100}, "Take job");
    BuildOffers(parts, screen, handler);
    BuildNotEnoughCash(parts, screen, handler);
    parts.menu.ClassSelectionScreen = screen;
}

// A teacher to tap: its collider carries the tag, and its third child is
// what shows while it cheers.
GameObject& MakeSelectableTeacher(SceneParts& parts, GameObject& group, const std::string& name, const char* tag,
                                  bool male, glm::vec3 feet) {
    const FigureLook look = TeacherLook(male);
    GameObject& figure = parts.world.CreateObject(name, &group);
    figure.SetTag(tag);
    figure.GetTransform().SetLocalPosition(feet);
    figure.GetTransform().SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
    auto& animator = figure.AddComponent<platform::Animator>();
    animator.states = platform::Animator::StandardFigureStates();
    animator.applyRootMotion = false;
    auto& collider = figure.AddComponent<platform::BoxCollider>();
    collider.center = {0.0f, look.height * 0.5f, 0.0f};
    collider.size = {0.6f, look.height, 0.5f};
    const float h = look.height;
    AddFigureBody(parts.world, figure, look);
    GameObject& cheer = MakeProp(parts.world, figure, "Cheer", {0.0f, h + 0.35f, 0.0f}, {0.2f, 0.2f, 0.2f},
                                 {1.0f, 0.45f, 0.6f, 1.0f}, 1);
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
    MakeLabel(parts.world, screen, "Title", {640, 630}, {1000, 80}, "Tap the teacher you want to be", 48.0f);
    handler.ConfirmBtn = MakeButton(parts.world, screen, "ConfirmBtn", {640, 110}, {320, 90}, "Confirm");
    handler.FemaleTeacher = female;
    handler.MaleTeacher = male;
    parts.menu.CharacterSelectionScreen = screen;
}
}  // namespace

void BuildCareerScreens(SceneParts& parts) {
    const CareerData& career = LoadCareer(parts);
    BuildStore(parts, career);
    BuildCoinPanel(parts);
    BuildClassSelection(parts, career);
    BuildTeacherSelection(parts);
}

}  // namespace schoolday::scene
