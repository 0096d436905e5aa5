#include "app/BrowserPage.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

namespace schoolday::app {

namespace {
constexpr const char* kCanvas = "#canvas";

// Through Emscripten's own canvas resize, which GLFW listens to: GLFW's
// glfwSetWindowSize would take a size equal to the screen's as a request for
// full screen and leave the canvas as it was.
EM_JS(void, ResizeCanvas, (int width, int height), { Browser.setCanvasSize(width, height); });

// The insets in CSS pixels, measured on a hidden probe padded by them.
EM_JS(double, SafeInset, (int side), {
    let probe = document.getElementById("safe-area-probe");
    if (!probe) {
        probe = document.createElement("div");
        probe.id = "safe-area-probe";
        probe.style.cssText = "position:fixed;visibility:hidden;pointer-events:none;" +
            "padding:env(safe-area-inset-top) env(safe-area-inset-right) env(safe-area-inset-bottom) env(safe-area-inset-left)";
        document.body.appendChild(probe);
    }
    const style = getComputedStyle(probe);
    return parseFloat([style.paddingLeft, style.paddingBottom, style.paddingRight, style.paddingTop][side]) || 0;
});

EM_JS(void, CallPage, (const char* event, const char* detail), {
    const handler = Module["onGameEvent"];
    if (handler) handler(UTF8ToString(event), UTF8ToString(detail));
});
}  // namespace

void FitCanvasToPage(Window& window) {
    double cssWidth = 0, cssHeight = 0;
    if (emscripten_get_element_css_size(kCanvas, &cssWidth, &cssHeight) != EMSCRIPTEN_RESULT_SUCCESS) return;
    const double ratio = std::min(emscripten_get_device_pixel_ratio(), kMostPixelsPerCssPixel);
    const glm::ivec2 wanted(std::max(1, static_cast<int>(std::lround(cssWidth * ratio))),
                            std::max(1, static_cast<int>(std::lround(cssHeight * ratio))));
    if (wanted != window.FramebufferSize()) ResizeCanvas(wanted.x, wanted.y);
}

platform::UiSystem::Insets SafeAreaOfPage() {
    const float ratio = static_cast<float>(std::min(emscripten_get_device_pixel_ratio(), kMostPixelsPerCssPixel));
    return {static_cast<float>(SafeInset(0)) * ratio, static_cast<float>(SafeInset(1)) * ratio,
            static_cast<float>(SafeInset(2)) * ratio, static_cast<float>(SafeInset(3)) * ratio};
}

void TellPage(std::string_view event, std::string_view detail) {
    CallPage(std::string(event).c_str(), std::string(detail).c_str());
}

}  // namespace schoolday::app
