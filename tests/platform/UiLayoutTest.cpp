// Where widgets land on screens of other shapes (anchors, full-width
// stretching, safe-area insets), the pressed state of a button, and the
// drop-down's list under the pointer and the keys.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Runtime.h"
#include "platform/ui/Anchor.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiSystem.h"

namespace platform {
namespace {

RuntimeOptions QuietOptions() {
    RuntimeOptions options;
    options.echoLogToStderr = false;
    return options;
}

// Counts events. It sits beside a widget as the listener's component, so the count can be looked
// up from the widget.
class Counter : public ComponentOf<Counter> {
public:
    static constexpr std::string_view kTypeName = "Counter";
    int count = 0;
    void Add() { ++count; }
};

class UiLayout : public ::testing::Test {
protected:
    // The centre is set as a world position, so it is in the frame's coordinates even under a
    // parent and is not an offset from that parent.
    template <class W>
    W& Make(const std::string& name, glm::vec2 centre, glm::vec2 size, GameObject* parent = nullptr) {
        GameObject& object = world.CreateObject(name, parent);
        object.GetTransform().SetPosition({centre, 0.0f});
        auto& widget = object.AddComponent<W>();
        widget.size = size;
        return widget;
    }
    Button& MakeButton(const std::string& name, glm::vec2 centre, GameObject* parent = nullptr) {
        Button& button = Make<Button>(name, centre, {100, 60}, parent);
        auto& counter = button.GetGameObject().AddComponent<Counter>();
        button.onClick.AddListener(counter, [](Counter& c) { c.Add(); });
        return button;
    }
    // Needs a Counter on the button's own object, where MakeButton puts it.
    static int Clicks(const Button& button) { return button.GetComponent<Counter>()->count; }
    void Frame() { runtime.Tick(1.0 / 60.0); }
    // A frame runs after the pointer event, so its result can be read as soon as the call returns;
    // Click therefore takes two frames.
    void Press(glm::vec2 at) {
        input.PointerPress(at);
        Frame();
    }
    void Release(glm::vec2 at) {
        input.PointerRelease(at);
        Frame();
    }
    void Click(glm::vec2 at) {
        Press(at);
        Release(at);
    }

    Runtime runtime{QuietOptions()};
    World& world = runtime.Scene();
    UiSystem& ui = runtime.Ui();
    InputState& input = runtime.Input();
};

struct AnchorCase {
    glm::vec2 screen;
    glm::vec2 anchor;
    // Where the corner widget's centre lands, in pixels.
    glm::vec2 centre;
};

// A 100x60 widget authored 70 units from the left and 50 from the top of the frame.
TEST_F(UiLayout, AnAnchoredWidgetKeepsItsDistanceFromItsPointOfTheScreen) {
    // The scale is the smaller of width / 1280 and height / 720, and the centre lands at anchor *
    // screen + (authored - anchor * frame) * scale. For 2340x1080 and anchor (0, 1) the scale is
    // 1.5, x = 70 * 1.5 = 105 and y = 1080 - 50 * 1.5 = 1005.
    const std::vector<AnchorCase> cases = {
        {{1280, 720}, {0, 1}, {70, 670}},
        {{2340, 1080}, {0, 1}, {105, 1005}},
        {{2340, 1080}, {0.5f, 0.5f}, {315, 1005}},
        {{800, 600}, {0, 1}, {43.75f, 568.75f}},
        {{800, 600}, {0.5f, 0.5f}, {43.75f, 493.75f}},
        {{800, 600}, {0, 0}, {43.75f, 418.75f}},
    };
    Button& button = MakeButton("Pause", {70, 670});
    auto& anchor = button.GetGameObject().AddComponent<Anchor>();
    for (const AnchorCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.screen.x << "x" << c.screen.y << " anchor " << c.anchor.x << "," << c.anchor.y);
        // One button serves for the cases in turn, with no frame in between: a new screen size or
        // anchor must show in the next query.
        ui.SetScreenSize(c.screen);
        anchor.point = c.anchor;
        const Rect rect = ui.ScreenRectOf(button);
        EXPECT_FLOAT_EQ(rect.Centre().x, c.centre.x);
        EXPECT_FLOAT_EQ(rect.Centre().y, c.centre.y);
        EXPECT_EQ(ui.HitTest(world, rect.Centre()), &button);
    }
}

TEST_F(UiLayout, WidgetsBeneathAnAnchoredObjectMoveWithItUnlessAnchoredThemselves) {
    GameObject& corner = world.CreateObject("Corner");
    corner.AddComponent<Anchor>().point = {1, 1};
    Button& follows = MakeButton("Follows", {1200, 680}, &corner);
    Button& own = MakeButton("Own", {640, 360}, &corner);
    own.GetGameObject().AddComponent<Anchor>().point = Anchor::kCentre;
    ui.SetScreenSize({2560, 720});
    // At 2560x720 the scale stays 1. The first child keeps its distance from the corner, 2560 - 80
    // = 2480, while the second follows its own anchor to the middle and not its parent's.
    EXPECT_EQ(ui.ScreenRectOf(follows).Centre(), glm::vec2(2480, 680));
    EXPECT_EQ(ui.ScreenRectOf(own).Centre(), glm::vec2(1280, 360));
}

TEST_F(UiLayout, AWidgetAsWideOrAsTallAsTheFrameSpansTheWholeScreen) {
    auto& backdrop = Make<Image>("Backdrop", {640, 360}, {1280, 720});
    auto& strip = Make<Image>("Strip", {640, 695}, {1280, 50});
    strip.GetGameObject().AddComponent<Anchor>().point = {0.5f, 1.0f};
    ui.SetScreenSize({2340, 1080});
    // The scale of 1.5 alone would make the backdrop 1920 wide; being as wide as the frame
    // stretches it to 2340. The strip matches in width only, so its height is merely scaled, 50 *
    // 1.5 = 75, from 1005 to 1080.
    const Rect all = ui.ScreenRectOf(backdrop);
    EXPECT_EQ(all.min, glm::vec2(0, 0));
    EXPECT_EQ(all.max, glm::vec2(2340, 1080));
    const Rect top = ui.ScreenRectOf(strip);
    EXPECT_EQ(top.min, glm::vec2(0, 1005));
    EXPECT_EQ(top.max, glm::vec2(2340, 1080));
}

TEST_F(UiLayout, TheSafeAreaKeepsEdgeWidgetsClearOfTheInsets) {
    Button& corner = MakeButton("Corner", {50, 670});
    corner.GetGameObject().AddComponent<Anchor>().point = {0, 1};
    ui.SetScreenSize({2340, 1080});
    ui.SetSafeArea({120, 0, 120, 0});
    // The frame fits the 2100 pixels between the insets: still 1.5 pixels a unit.
    EXPECT_FLOAT_EQ(ui.Scale(), 1.5f);
    // The button's left edge is authored at 0, so it lands on the edge of the left inset.
    EXPECT_FLOAT_EQ(ui.ScreenRectOf(corner).min.x, 120.0f);
    // Insets larger than the screen are not honoured.
    ui.SetSafeArea({3000, 0, 0, 0});
    // The edge is back at 0, so the earlier insets of 120 are not kept either.
    EXPECT_FLOAT_EQ(ui.ScreenRectOf(corner).min.x, 0.0f);
}

TEST_F(UiLayout, AButtonIsPressedFromThePressUntilTheReleaseOrThePointerLeavesIt) {
    // No screen size is set here, so the test relies on the default giving one pixel per unit: the
    // press goes to the authored centre.
    Button& button = MakeButton("Play", {640, 360});
    Press({640, 360});
    EXPECT_TRUE(button.Pressed()) << "pressed in the very frame of the press";
    input.PointerMoveTo({900, 100});
    Frame();
    EXPECT_FALSE(button.Pressed()) << "slid off";
    input.PointerMoveTo({650, 360});
    Frame();
    EXPECT_TRUE(button.Pressed()) << "back on it";
    // The pointer left and came back, yet the release on the button still counts as one click.
    Release({650, 360});
    EXPECT_FALSE(button.Pressed());
    EXPECT_EQ(Clicks(button), 1);

    button.interactable = false;
    Press({640, 360});
    EXPECT_FALSE(button.Pressed()) << "a button that cannot be pressed never looks pressed";
    Release({640, 360});
    EXPECT_EQ(Clicks(button), 1);
}

class DropdownList : public UiLayout {
protected:
    void SetUp() override {
        dropdown.options = {"Under 13", "13 to 17", "18 or older"};
        dropdown.onValueChanged.AddListener(counter, [](Counter& c) { c.Add(); });
    }
    glm::vec2 Row(int index) { return ui.OptionScreenRect(dropdown, index).Centre(); }

    // Built after the UiLayout part, whose world Make needs; the counter has to follow the
    // dropdown it is attached to.
    Dropdown& dropdown = Make<Dropdown>("Age", {640, 400}, {400, 60});
    Counter& counter = dropdown.GetGameObject().AddComponent<Counter>();
    // Beneath the list's second row.
    Button& beneath = MakeButton("Confirm", {640, 280});
};

TEST_F(DropdownList, AClickOpensTheListAndAClickOnARowChoosesItAndClosesIt) {
    Click({640, 400});
    ASSERT_TRUE(dropdown.IsOpen());
    EXPECT_EQ(ui.OpenDropdown(world), &dropdown);
    EXPECT_EQ(ui.WhyNotClickable(world, beneath.GetGameObject()), "covered by Age (open)");
    Click(Row(1));
    EXPECT_FALSE(dropdown.IsOpen());
    EXPECT_EQ(dropdown.Value(), 1);
    EXPECT_EQ(counter.count, 1);
    EXPECT_EQ(Clicks(beneath), 0) << "the row lay over the button; the click was the list's";
}

TEST_F(DropdownList, AClickOutsideTheListOnlyClosesIt) {
    Click({640, 400});
    Click({100, 100});
    EXPECT_FALSE(dropdown.IsOpen());
    Click({640, 400});
    Click({640, 400});
    EXPECT_FALSE(dropdown.IsOpen()) << "its own box closes it again";
    // Neither way of closing changes the value or tells the listener.
    EXPECT_EQ(dropdown.Value(), 0);
    EXPECT_EQ(counter.count, 0);
    Click({640, 280});
    EXPECT_EQ(Clicks(beneath), 1) << "closed, it takes nothing";
}

TEST_F(DropdownList, TheKeysOpenTheListStepThroughItAndChoose) {
    EXPECT_FALSE(ui.PressKey(world, UiSystem::Key::Cancel)) << "nothing open: the key is left to others";
    EXPECT_TRUE(ui.PressKey(world, UiSystem::Key::Down));
    ASSERT_TRUE(dropdown.IsOpen());
    // Four steps are more than three rows need, so the highlight must stop and not wrap round. Up
    // then moves it to row 1, which Confirm chooses.
    for (int i = 0; i < 4; ++i) ui.PressKey(world, UiSystem::Key::Down);
    EXPECT_EQ(dropdown.Highlighted(), 2) << "stops at the last row";
    ui.PressKey(world, UiSystem::Key::Up);
    EXPECT_TRUE(ui.PressKey(world, UiSystem::Key::Confirm));
    EXPECT_FALSE(dropdown.IsOpen());
    EXPECT_EQ(dropdown.Value(), 1);
    ui.PressKey(world, UiSystem::Key::Confirm);
    ui.PressKey(world, UiSystem::Key::Down);
    // Cancel is taken this time because a list is open, unlike at the start; the highlight moved
    // by Down is given up.
    EXPECT_TRUE(ui.PressKey(world, UiSystem::Key::Cancel));
    EXPECT_FALSE(dropdown.IsOpen());
    EXPECT_EQ(dropdown.Value(), 1) << "cancelled, the choice stays";
}

TEST_F(DropdownList, AListHiddenOrCoveredDoesNotStayOpen) {
    Click({640, 400});
    dropdown.GetGameObject().SetActive(false);
    dropdown.GetGameObject().SetActive(true);
    // The object was hidden and shown again with no frame in between, so the closing cannot wait
    // for the next tick.
    EXPECT_FALSE(dropdown.IsOpen());

    // Something that comes over the box (an ad) closes the list; the keys
    // do not open a covered one.
    Click({640, 400});
    GameObject& ad = world.CreateObject("Ad");
    ad.AddComponent<Canvas>().sortingOrder = 100;
    // The panel is as large as the frame and belongs to a canvas with a high sorting order, so it
    // lies over the dropdown's box.
    Make<Image>("Panel", {640, 360}, {1280, 720}, &ad);
    Frame();
    EXPECT_FALSE(dropdown.IsOpen());
    EXPECT_FALSE(ui.PressKey(world, UiSystem::Key::Down));
    EXPECT_FALSE(dropdown.IsOpen());
}

}  // namespace
}  // namespace platform
