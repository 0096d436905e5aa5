/*
 * Runs UI behaviour through a live runtime: buttons are placed in its scene, pointer events go
 * into the shared input state, and a tick lets the UI system turn them into clicks. Those clicks
 * land in a counter component on the same object, which the tests then read. Because pointer
 * events take effect on a tick, how presses, releases and ticks are interleaved decides what each
 * click test proves. Other tests ask the UI system directly about draw order, screen mapping and
 * blocked buttons, or check single components with no pointer at all.
 */
#include "platform/ui/UiSystem.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "platform/Runtime.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"

namespace platform {
namespace {

RuntimeOptions QuietOptions() {
    RuntimeOptions options;
    options.echoLogToStderr = false;
    return options;
}

// Counts the clicks of the button it sits next to.
class ClickCounter : public ComponentOf<ClickCounter> {
public:
    static constexpr std::string_view kTypeName = "ClickCounter";
    int clicks = 0;
    void Count() { ++clicks; }
};

// GoogleTest builds a new fixture for each test, so every test starts with its own runtime and an
// empty count. Within one test the world persists, which is why looping tests remove their objects
// between cases.
class UiTest : public ::testing::Test {
protected:
    // Binds the listener to the counter on the button's own object, so Clicks can find the count
    // again from the button alone. The size is left at its default, and the overlap test relies on
    // that default being large enough for centres 20 by 10 units apart.
    Button& MakeButton(const std::string& name, glm::vec2 centre, GameObject* parent = nullptr) {
        GameObject& object = world.CreateObject(name, parent);
        // The position is set after parenting and is a world position, so a scaled or moved parent
        // does not shift the button away from the requested centre.
        object.GetTransform().SetPosition({centre, 0.0f});
        auto& counter = object.AddComponent<ClickCounter>();
        auto& button = object.AddComponent<Button>();
        button.onClick.AddListener(counter, [](ClickCounter& c) { c.Count(); });
        return button;
    }
    // The button must have a ClickCounter beside it, as those from MakeButton do.
    static int Clicks(const Button& button) { return button.GetComponent<ClickCounter>()->clicks; }

    // Ticks straight after the press, so a following ReleaseAt falls in a later frame.
    void PressAt(glm::vec2 screen) {
        input.PointerPress(screen);
        runtime.Tick(1.0 / 60.0);
    }
    void ReleaseAt(glm::vec2 screen) {
        input.PointerRelease(screen);
        runtime.Tick(1.0 / 60.0);
    }
    void ClickAt(glm::vec2 screen) {
        PressAt(screen);
        ReleaseAt(screen);
    }

    // Must stay the first member: members are initialised in declaration order, and the references
    // below are taken from this runtime.
    Runtime runtime{QuietOptions()};
    World& world = runtime.Scene();
    UiSystem& ui = runtime.Ui();
    InputState& input = runtime.Input();
};

struct TopCase {
    std::string name;
    // Applied to the upper button before the click; the counts below are what each button must
    // have afterwards.
    std::function<void(Button& top)> change;
    int topClicks;
    int bottomClicks;
};

TEST_F(UiTest, OnlyTheTopmostActiveInteractableButtonTakesAClick) {
    // A non-interactable button still swallows the click, so neither button counts it. An
    // inactive, disabled or non-raycast one lets it through to the button beneath.
    const std::vector<TopCase> cases = {
        {"untouched", [](Button&) {}, 1, 0},
        {"not interactable", [](Button& b) { b.interactable = false; }, 0, 0},
        {"inactive", [](Button& b) { b.GetGameObject().SetActive(false); }, 0, 1},
        {"disabled", [](Button& b) { b.SetEnabled(false); }, 0, 1},
        {"not a raycast target", [](Button& b) { b.raycastTarget = false; }, 0, 1},
    };
    for (const TopCase& c : cases) {
        SCOPED_TRACE(c.name);
        Button& bottom = MakeButton("Bottom", {400, 300});
        // A later sibling draws on top; it overlaps the bottom one's centre.
        Button& top = MakeButton("Top", {420, 310});
        c.change(top);
        // Aims at the bottom button's centre, which is 20 by 10 units off the top one's centre and
        // so inside both.
        ClickAt({400, 300});
        EXPECT_EQ(Clicks(top), c.topClicks);
        EXPECT_EQ(Clicks(bottom), c.bottomClicks);
        // Both buttons go before the next case, since old ones at the same spots would still
        // compete for its click.
        world.DestroyImmediate(top.GetGameObject());
        world.DestroyImmediate(bottom.GetGameObject());
    }
}

TEST_F(UiTest, APressAndALaterReleaseOnTheSameButtonAreOneClick) {
    Button& button = MakeButton("Play", {640, 360});
    PressAt({640, 360});
    // The press alone must not count; the click comes with the release.
    EXPECT_EQ(Clicks(button), 0);
    runtime.Tick(1.0 / 60.0);
    // The release is 10 by 5 units away from the press but still on the button: the pointer may
    // move as long as it stays on the same one.
    ReleaseAt({650, 365});
    runtime.Tick(1.0 / 60.0);
    EXPECT_EQ(Clicks(button), 1);

    // Down and up within one frame count as well.
    input.PointerPress({640, 360});
    // Both events are entered before a single tick, so the press must not be lost when the release
    // arrives ahead of the UI update.
    input.PointerRelease({640, 360});
    runtime.Tick(1.0 / 60.0);
    EXPECT_EQ(Clicks(button), 2);
}

TEST_F(UiTest, PressingOneButtonAndReleasingOnAnotherClicksNeither) {
    Button& left = MakeButton("Left", {300, 360});
    Button& right = MakeButton("Right", {900, 360});
    PressAt({300, 360});
    ReleaseAt({900, 360});
    // Second round: a press on a button followed by a release over empty space is no click either.
    PressAt({900, 360});
    ReleaseAt({640, 100});
    EXPECT_EQ(Clicks(left), 0);
    EXPECT_EQ(Clicks(right), 0);
}

TEST_F(UiTest, AButtonThatGoesAwayBetweenPressAndReleaseIsNotClicked) {
    Button& button = MakeButton("Vanishing", {640, 360});
    PressAt({640, 360});
    // Hidden after the press was registered, so the release finds no active button under the
    // pointer.
    button.GetGameObject().SetActive(false);
    ReleaseAt({640, 360});
    EXPECT_EQ(Clicks(button), 0);

    button.GetGameObject().SetActive(true);
    PressAt({640, 360});
    // Destroys the button while it is the pressed one. Its counter goes with it, so this half has
    // no count to compare and only has to get through the release.
    world.DestroyImmediate(button.GetGameObject());
    ReleaseAt({640, 360});  // ASan would catch a stale pointer here.
}

TEST_F(UiTest, TheButtonsOwnLabelPassesTheClickOn) {
    Button& button = MakeButton("Play", {640, 360});
    // The label is a child object with its own Text and no click listener, so a click on it has to
    // count for the parent button.
    GameObject& label = world.CreateObject("Label", &button.GetGameObject());
    label.AddComponent<Text>().text = "Play";
    ClickAt({640, 360});
    EXPECT_EQ(Clicks(button), 1);
    EXPECT_EQ(ui.WhyNotClickable(world, button.GetGameObject()), "");
}

TEST_F(UiTest, AHigherCanvasSortingOrderDrawsAboveLaterHierarchy) {
    GameObject& popupRoot = world.CreateObject("Popup");
    // The popup is created first, so hierarchy order alone would put the screen's button on top;
    // only the sorting order of 5 reverses that.
    popupRoot.AddComponent<Canvas>().sortingOrder = 5;
    GameObject& screenRoot = world.CreateObject("Screen");
    screenRoot.AddComponent<Canvas>();
    Button& popupButton = MakeButton("Ok", {640, 360}, &popupRoot);
    Button& screenButton = MakeButton("Play", {640, 360}, &screenRoot);

    std::vector<Widget*> order;
    ui.WidgetsInDrawOrder(world, order);
    // The list runs from back to front: the popup's button comes last and is the one that takes
    // the click.
    EXPECT_EQ(order, (std::vector<Widget*>{&screenButton, &popupButton}));
    ClickAt({640, 360});
    EXPECT_EQ(Clicks(popupButton), 1);
    EXPECT_EQ(Clicks(screenButton), 0);
}

struct WhyCase {
    std::string name;
    // Changes the scene for the case and returns the object to ask about, which need not be the
    // button passed in.
    std::function<GameObject&(Button& button)> arrange;
    std::string reason;
};

TEST_F(UiTest, WhyNotClickableNamesWhatStandsInTheWay) {
    const std::vector<WhyCase> cases = {
        {"clickable", [](Button& b) -> GameObject& { return b.GetGameObject(); }, ""},
        {"inactive parent",
         [](Button& b) -> GameObject& {
             // Hides the parent and leaves the button's own flag alone, so the answer has to take
             // ancestors into account.
             b.GetGameObject().Parent()->SetActive(false);
             return b.GetGameObject();
         },
         "inactive"},
        {"plain object", [this](Button&) -> GameObject& { return world.CreateObject("Plain"); }, "not a button"},
        {"not interactable",
         [](Button& b) -> GameObject& {
             b.interactable = false;
             return b.GetGameObject();
         },
         "not interactable"},
        {"covered",
         [this](Button& b) -> GameObject& {
             // A root created after the menu, sized 1280 by 720 around (640, 360), so it lies over
             // the whole reference frame. A plain image is enough to block a button.
             GameObject& cover = world.CreateObject("Cover");
             cover.GetTransform().SetPosition({640, 360, 0});
             cover.AddComponent<Image>().size = {1280, 720};
             return b.GetGameObject();
         },
         "covered by Cover"},
        {"off screen",
         [](Button& b) -> GameObject& {
             // x = 2000 lies beyond the 1280-wide frame.
             b.GetGameObject().GetTransform().SetPosition({2000, 360, 0});
             return b.GetGameObject();
         },
         "off screen"},
    };
    for (const WhyCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The menu gives the button a parent, which the inactive-parent case needs.
        GameObject& menu = world.CreateObject("Menu");
        Button& button = MakeButton("Play", {640, 360}, &menu);
        GameObject& asked = c.arrange(button);
        EXPECT_EQ(ui.WhyNotClickable(world, asked), c.reason);
        for (GameObject* root : world.Roots()) world.DestroyImmediate(*root);
    }
}

struct ScreenCase {
    glm::vec2 screen;
    float scale;
    glm::vec2 originOnScreen;
};

TEST_F(UiTest, TheReferenceFrameFitsTheScreenWholeAndCentred) {
    // The scale is the smaller of width / 1280 and height / 720, and the spare space is split
    // evenly. For 640x720 that is min(0.5, 1) = 0.5; the frame is then 360 high, leaving (720 -
    // 360) / 2 = 180 above it.
    const std::vector<ScreenCase> cases = {
        {{1280, 720}, 1.0f, {0, 0}},
        {{1920, 1080}, 1.5f, {0, 0}},
        {{2560, 720}, 1.0f, {640, 0}},
        {{640, 720}, 0.5f, {0, 180}},
    };
    Button& button = MakeButton("Play", {1000, 200});
    for (const ScreenCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.screen.x << "x" << c.screen.y);
        ui.SetScreenSize(c.screen);
        EXPECT_FLOAT_EQ(ui.Scale(), c.scale);
        EXPECT_EQ(ui.UiToScreen({0, 0}), c.originOnScreen);
        // Goes to pixels and back, then hit-tests in pixels. At 640x720 the point (1000, 200)
        // becomes (500, 280), and HitTest has to undo the same offset and scale to find the
        // button.
        const glm::vec2 pixel = ui.UiToScreen({1000, 200});
        EXPECT_EQ(ui.ScreenToUi(pixel), glm::vec2(1000, 200));
        EXPECT_EQ(ui.HitTest(world, pixel), &button);
    }
}

TEST_F(UiTest, AWidgetRectangleFollowsTheLossyScale) {
    GameObject& pulse = world.CreateObject("Pulse");
    pulse.GetTransform().SetLocalScale({2.0f, 2.0f, 1.0f});
    Button& button = MakeButton("Play", {640, 360}, &pulse);
    button.size = {100, 40};
    button.GetGameObject().GetTransform().SetLocalScale({1.5f, 1.0f, 1.0f});
    // The scales multiply to 2 * 1.5 = 3 across and 2 * 1 = 2 down, so 100x40 becomes 300x80.
    // Centred on (640, 360), that spans 490 to 790 and 320 to 400.
    const Rect rect = button.ScreenRect();
    EXPECT_EQ(rect.min, glm::vec2(490, 320));
    EXPECT_EQ(rect.max, glm::vec2(790, 400));
}

TEST_F(UiTest, ACopiedButtonClicksTheCopyOfItsTarget) {
    GameObject& original = world.CreateTemplate("Card");
    auto& counter = original.AddComponent<ClickCounter>();
    // The listener is bound to the template's own counter. Instantiating must point it at the
    // copy's counter, or clicks on the copy would be added to the template.
    original.AddComponent<Button>().onClick.AddListener(counter, [](ClickCounter& c) { c.Count(); });
    GameObject& copy = world.Instantiate(original);
    copy.GetTransform().SetPosition({640, 360, 0});
    ClickAt({640, 360});
    EXPECT_EQ(copy.GetComponent<ClickCounter>()->clicks, 1);
    EXPECT_EQ(counter.clicks, 0);
}

TEST(Image, FillAmountStaysWithinZeroToOne) {
    const float inf = std::numeric_limits<float>::infinity();
    // NaN needs its own case because every ordered comparison with it is false, so a simple clamp
    // can let it through; here it must become 0.
    const std::vector<std::pair<float, float>> cases = {
        {0.25f, 0.25f}, {0.0f, 0.0f}, {1.0f, 1.0f}, {-0.5f, 0.0f},
        {3.0f, 1.0f},   {inf, 1.0f},  {-inf, 0.0f}, {std::nanf(""), 0.0f},
    };
    for (const auto& [given, kept] : cases) {
        SCOPED_TRACE(given);
        Image image;
        image.SetFillAmount(given);
        EXPECT_EQ(image.FillAmount(), kept);
    }
}

TEST(RawImage, SetNativeSizeTakesTheTextureSizeAndKeepsItWithoutOne) {
    RawImage image;
    image.size = {10, 10};
    // With no texture set, the authored size has to survive.
    image.SetNativeSize();
    EXPECT_EQ(image.size, glm::vec2(10, 10));
    image.texture =
        std::make_shared<const Texture>(Texture{"Portrait", 64, 96, std::vector<std::uint8_t>(64 * 96 * 4)});
    image.SetNativeSize();
    EXPECT_EQ(image.size, glm::vec2(64, 96));
}

TEST_F(UiTest, ADropdownKeepsItsValueInRangeAndReportsOnlyChanges) {
    GameObject& form = world.CreateObject("Form");
    auto& counter = form.AddComponent<ClickCounter>();
    auto& dropdown = form.AddComponent<Dropdown>();
    dropdown.options = {"One", "Two", "Three"};
    dropdown.onValueChanged.AddListener(counter, [](ClickCounter& c) { c.Count(); });
    // Three options allow the indices 0 to 2, so 7 is kept as 2 and -3 as 0. The second request
    // for 1 changes nothing, which makes three reports out of four calls.
    const std::vector<std::pair<int, int>> cases = {{1, 1}, {1, 1}, {7, 2}, {-3, 0}};
    for (const auto& [asked, kept] : cases) {
        SCOPED_TRACE(asked);
        dropdown.SetValue(asked);
        EXPECT_EQ(dropdown.value, kept);
    }
    EXPECT_EQ(counter.clicks, 3);
}

}  // namespace
}  // namespace platform
