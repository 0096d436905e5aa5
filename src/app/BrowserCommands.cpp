/*
 * Answers `locate` by finding an object by its path and working out the canvas point a press on it
 * would hit, without stepping the game or sending input. Locate checks the arguments and words the
 * error, while CanvasPointOf does the geometry and names the reason for a refusal. `resize` and
 * `screenshot` are registered only to answer with what to use in the page instead.
 */
#include "app/BrowserCommands.h"

#include <nlohmann/json.hpp>

#include "app/Driver.h"
#include "app/WindowCommands.h"
#include "platform/camera/Camera.h"
#include "platform/physics/Collider.h"
#include "platform/ui/Widget.h"

namespace schoolday::app {

using nlohmann::json;

namespace {
// False with `why` set when the object is nowhere on the canvas.
bool CanvasPointOf(platform::Runtime& runtime, platform::GameObject& object, glm::vec2& point, std::string& why) {
    // The comma sets the reason and then yields false. The point means nothing after a refusal, so
    // callers read it only on true.
    if (!object.ActiveInHierarchy()) return why = "inactive", false;
    const glm::vec2 screen = runtime.Ui().ScreenSize();
    if (auto* widget = object.GetComponent<platform::Widget>()) {
        point = runtime.Ui().ScreenRectOf(*widget).Centre();
    } else {
        platform::Collider* collider = object.GetComponentInChildren<platform::Collider>();
        if (!collider) return why = "has no collider", false;
        // The collider may sit on a child that is switched off while the object itself is active,
        // so its own object is checked too.
        if (!collider->GetGameObject().ActiveInHierarchy()) return why = "inactive", false;
        platform::Camera* camera = platform::Camera::Main(runtime.Scene());
        if (!camera) return why = "no camera is looking", false;
        const glm::vec3 p = camera->WorldToScreenPoint(collider->WorldShape().center, screen);
        // Tested before x and y are used: a point behind a perspective camera can still project
        // inside the screen's bounds.
        if (p.z <= 0.0f) return why = "behind the camera", false;
        point = {p.x, p.y};
    }
    // The edges count as on screen: with a canvas 800 wide, x = 800 passes and x = 801 fails.
    if (point.x < 0 || point.y < 0 || point.x > screen.x || point.y > screen.y) return why = "off screen", false;
    return true;
}

json Locate(Driver& driver, const Driver::Args& args) {
    if (args.size() != 1) return Driver::Fail("usage: locate PATH");
    platform::Runtime& runtime = driver.Session().Runtime();
    platform::GameObject* object = runtime.Scene().Find(args[0]);
    if (!object) return Driver::Fail("cannot locate '" + args[0] + "': unknown path");
    glm::vec2 point;
    std::string why;
    if (!CanvasPointOf(runtime, *object, point, why)) return Driver::Fail("cannot locate '" + args[0] + "': " + why);
    json answer = Driver::Ok();
    answer["at"] = json::array({point.x, point.y});
    return answer;
}
}  // namespace

void RegisterBrowserCommands(Driver& driver) {
    driver.AddCommand("locate", Locate);
    // The canvas follows the page: the next frame would undo any other size.
    driver.AddCommand("resize", [](Driver&, const Driver::Args&) {
        return Driver::Fail("resize: the canvas fills the page; resize the browser window (or the test's viewport) instead");
    });
}

// The window's screenshot writes a PNG file, which a page has no place for.
void RegisterScreenshotCommand(Driver& driver, WindowApp&) {
    driver.AddCommand("screenshot", [](Driver&, const Driver::Args&) {
        return Driver::Fail("screenshot: the page has no files to write; take the page's own screenshot "
                            "(a browser test's page.screenshot(), or the browser's tools)");
    });
}

}  // namespace schoolday::app
