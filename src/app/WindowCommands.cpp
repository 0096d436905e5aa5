/*
 * Answers the automation commands that need a real window. Each handler checks its arguments, acts
 * on the window or app, and returns JSON built by Driver::Ok or Driver::Fail. Resizing and listing
 * texts only redraw, while keys and focus changes feed input and then step the game, because a
 * driven game does not go through WindowApp::Frame. The registered handlers hold the app by
 * reference, so it must outlive the driver's use of them.
 */
#include "app/WindowCommands.h"

#include <charconv>

#include <nlohmann/json.hpp>

#include "app/Driver.h"
#include "app/WindowApp.h"
#include "platform/automation/ObjectAddress.h"
#include "render/UiPass.h"

namespace schoolday::app {

using nlohmann::json;

namespace {
// Large enough for any monitor, small enough that a typo cannot exhaust memory.
constexpr int kLargestSide = 8192;

// The whole string must be one number: "800px" stops early at "p" and fails, as do "0", "8193" and
// a value too big for int. `out` may already be overwritten when this returns false, so use it
// only on success.
bool ParseSide(const std::string& text, int& out) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size() && out >= 1 && out <= kLargestSide;
}

json Resize(WindowApp& app, const Driver::Args& args) {
    int width = 0, height = 0;
    if (args.size() != 2 || !ParseSide(args[0], width) || !ParseSide(args[1], height))
        return Driver::Fail("usage: resize WIDTH HEIGHT (1 to " + std::to_string(kLargestSide) + " pixels)");
    if (!app.GetWindow().Resize({width, height}))
        return Driver::Fail("the window system kept the window at " + std::to_string(app.GetWindow().Size().x) + "x" +
                            std::to_string(app.GetWindow().Size().y));
    // Present does not refresh the UI's screen size, so without this the picture would be laid out
    // for the old size.
    app.SyncScreenSize();
    app.Present();
    // Read back after the resize: on a high-density display the framebuffer can differ from the
    // window's size.
    const glm::ivec2 framebuffer = app.GetWindow().FramebufferSize();
    json answer = Driver::Ok();
    answer["size"] = json::array({framebuffer.x, framebuffer.y});
    return answer;
}

json PixelRect(const platform::Rect& rect) { return json::array({rect.min.x, rect.min.y, rect.max.x, rect.max.y}); }

// Every text of a freshly drawn frame: its box, what its words cover, their
// size in pixels (after any shrinking to fit), and whether something drawn
// above hides them.
json Texts(WindowApp& app) {
    // Noting is on for this one draw only, and LastTexts is read after it.
    app.GetRenderer().NoteTexts(true);
    app.Present();
    app.GetRenderer().NoteTexts(false);
    platform::Runtime& runtime = app.Session().Runtime();
    json texts = json::array();
    // Cover is tested at the centre of the words only, so a text hidden just at its edge is not
    // reported as covered.
    for (const render::DrawnText& drawn : app.GetRenderer().LastTexts())
        texts.push_back({{"path", platform::AddressOf(drawn.widget->GetGameObject())},
                         {"text", drawn.text},
                         {"box", PixelRect(drawn.box)},
                         {"words", PixelRect(drawn.words)},
                         {"pixels", drawn.pixelSize},
                         {"covered", runtime.Ui().Covered(runtime.Scene(), *drawn.widget, drawn.words.Centre())}});
    const glm::vec2 screen = runtime.Ui().ScreenSize();
    json answer = Driver::Ok();
    answer["screen"] = json::array({screen.x, screen.y});
    answer["texts"] = std::move(texts);
    return answer;
}

// Through the window's own input path, so the game sees what a player's key does.
json Key(Driver& driver, WindowApp& app, const Driver::Args& args) {
    using UiKey = platform::UiSystem::Key;
    // A wrong number of arguments becomes an empty name, which matches no key and ends in the
    // usage message.
    const std::string name = args.size() == 1 ? args[0] : "";
    if (name == "escape") app.GetWindow().InjectEscape();
    else if (name == "up") app.GetWindow().InjectNavigationKey(UiKey::Up);
    else if (name == "down") app.GetWindow().InjectNavigationKey(UiKey::Down);
    else if (name == "enter") app.GetWindow().InjectNavigationKey(UiKey::Confirm);
    else return Driver::Fail("usage: key escape|up|down|enter");
    // Escape needs both rounds: the first FeedInput may press the back button and the second
    // releases it, with a step after each so the game sees both.
    for (int frame = 0; frame < 2; ++frame) {
        app.FeedInput();
        driver.Step();
    }
    return Driver::Ok();
}

// As the window system reports a lost focus or a minimised window.
json Focus(Driver& driver, WindowApp& app, const Driver::Args& args) {
    if (args.size() != 1 || (args[0] != "lost" && args[0] != "minimised"))
        return Driver::Fail("usage: focus lost|minimised");
    // FeedInput must take this loss before the command returns, since the drive discards a pending
    // focus loss when it redraws afterwards.
    app.GetWindow().LoseFocus();
    app.FeedInput();
    driver.Step();
    return Driver::Ok();
}
}  // namespace

void RegisterWindowCommands(Driver& driver, WindowApp& app) {
    driver.AddCommand("resize", [&app](Driver&, const Driver::Args& args) { return Resize(app, args); });
    driver.AddCommand("texts", [&app](Driver&, const Driver::Args&) { return Texts(app); });
    driver.AddCommand("key", [&app](Driver& d, const Driver::Args& args) { return Key(d, app, args); });
    driver.AddCommand("focus", [&app](Driver& d, const Driver::Args& args) { return Focus(d, app, args); });
    RegisterScreenshotCommand(driver, app);
}

}  // namespace schoolday::app
