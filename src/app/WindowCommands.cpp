#include "app/WindowCommands.h"

#include <charconv>
#include <unordered_map>
#include <vector>

#include "app/Driver.h"
#include "app/WindowApp.h"
#include "platform/automation/ObjectAddress.h"
#include "platform/ui/Button.h"
#include "render/UiPass.h"

namespace schoolday::app {

using nlohmann::json;

namespace {
// Large enough for any monitor, small enough that a typo cannot exhaust memory.
constexpr int kLargestSide = 8192;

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
    app.SyncScreenSize();
    app.Present();
    const glm::ivec2 framebuffer = app.GetWindow().FramebufferSize();
    json answer = Driver::Ok();
    answer["size"] = json::array({framebuffer.x, framebuffer.y});
    return answer;
}

json PixelRect(const platform::Rect& rect) { return json::array({rect.min.x, rect.min.y, rect.max.x, rect.max.y}); }

// What the player sees of the UI as it stands: each widget's place in the
// draw order, to tell what lies above what.
class UiView {
public:
    explicit UiView(platform::Runtime& runtime) : runtime_(runtime), ui_(runtime.Ui()) {
        ui_.WidgetsInDrawOrder(runtime.Scene(), widgets_);
        for (std::size_t i = 0; i < widgets_.size(); ++i) order_[widgets_[i]] = i;
        open_ = ui_.OpenDropdown(runtime.Scene());
    }
    const std::vector<platform::Widget*>& Widgets() const { return widgets_; }

    // Hidden at that point by something drawn above it: an open drop-down's
    // list, or a widget that takes the pointer there and is not part of it.
    bool Covered(const platform::Widget& widget, glm::vec2 point) const {
        if (open_ && &widget != open_)
            for (int row = 0; row < static_cast<int>(open_->options.size()); ++row)
                if (ui_.OptionScreenRect(*open_, row).Contains(point)) return true;
        const platform::Widget* top = ui_.HitTest(runtime_.Scene(), point);
        if (!top || top == &widget) return false;
        for (const platform::GameObject* o = &widget.GetGameObject(); o; o = o->Parent())
            if (o == &top->GetGameObject()) return false;
        const auto above = order_.find(top), own = order_.find(&widget);
        return above != order_.end() && own != order_.end() && above->second > own->second;
    }

private:
    platform::Runtime& runtime_;
    const platform::UiSystem& ui_;
    std::vector<platform::Widget*> widgets_;
    std::unordered_map<const platform::Widget*, std::size_t> order_;
    const platform::Dropdown* open_ = nullptr;
};

json Buttons(WindowApp& app) {
    platform::Runtime& runtime = app.Session().Runtime();
    const platform::UiSystem& ui = runtime.Ui();
    const UiView view(runtime);
    json buttons = json::array();
    for (platform::Widget* widget : view.Widgets()) {
        if (!dynamic_cast<platform::Button*>(widget)) continue;
        const platform::Rect rect = ui.ScreenRectOf(*widget);
        buttons.push_back({{"path", platform::AddressOf(widget->GetGameObject())},
                           {"rect", PixelRect(rect)},
                           {"covered", view.Covered(*widget, rect.Centre())}});
    }
    const glm::vec2 screen = ui.ScreenSize();
    json answer = Driver::Ok();
    answer["screen"] = json::array({screen.x, screen.y});
    answer["buttons"] = std::move(buttons);
    return answer;
}

// Every text of a freshly drawn frame: its box, what its words cover, their
// size in pixels (after any shrinking to fit), and whether something drawn
// above hides them.
json Texts(WindowApp& app) {
    app.Present();
    const UiView view(app.Session().Runtime());
    json texts = json::array();
    for (const render::DrawnText& drawn : app.GetRenderer().LastTexts())
        texts.push_back({{"path", platform::AddressOf(drawn.widget->GetGameObject())},
                         {"text", drawn.text},
                         {"box", PixelRect(drawn.box)},
                         {"words", PixelRect(drawn.words)},
                         {"pixels", drawn.pixelSize},
                         {"covered", view.Covered(*drawn.widget, drawn.words.Centre())}});
    const glm::vec2 screen = app.Session().Runtime().Ui().ScreenSize();
    json answer = Driver::Ok();
    answer["screen"] = json::array({screen.x, screen.y});
    answer["texts"] = std::move(texts);
    return answer;
}

// Through the window's own input path, so the game sees what a player's key does.
json Key(Driver& driver, WindowApp& app, const Driver::Args& args) {
    if (args.size() != 1 || args[0] != "escape") return Driver::Fail("usage: key escape");
    app.GetWindow().InjectEscape();
    for (int frame = 0; frame < 2; ++frame) {
        app.FeedInput();
        driver.Step();
    }
    return Driver::Ok();
}
}  // namespace

void RegisterWindowCommands(Driver& driver, WindowApp& app) {
    driver.AddCommand("resize", [&app](Driver&, const Driver::Args& args) { return Resize(app, args); });
    driver.AddCommand("buttons", [&app](Driver&, const Driver::Args&) { return Buttons(app); });
    driver.AddCommand("texts", [&app](Driver&, const Driver::Args&) { return Texts(app); });
    driver.AddCommand("key", [&app](Driver& d, const Driver::Args& args) { return Key(d, app, args); });
    RegisterScreenshotCommand(driver, app);
}

}  // namespace schoolday::app
