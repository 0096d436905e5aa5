// BrowserPage: what the browser build asks of its page (web/page.js).
//
//     FitCanvasToPage(window);      // each frame: the canvas's pixels follow its size on the page
//     TellPage("first-frame");      // the page hides its loading screen (the splash is up)
//     TellPage("ready");            // the whole scene has played a frame: the page may drive it
//     TellPage("problem", why);     // the page shows why the game cannot run
#pragma once

#include <string_view>

#include "app/Window.h"
#include "platform/ui/UiSystem.h"

namespace schoolday::app {

// Sharper than two pixels a CSS pixel costs a phone more than it shows.
constexpr double kMostPixelsPerCssPixel = 2.0;

// Gives the canvas as many pixels as it covers on the page (CSS size times
// the device pixel ratio, at most kMostPixelsPerCssPixel), and the window
// its new size, when they differ.
void FitCanvasToPage(Window& window);

// The screen's safe area (clear of notches and rounded corners) in canvas
// pixels, from the page's env(safe-area-inset-*); none where there are none.
platform::UiSystem::Insets SafeAreaOfPage();

// Calls the page's Module.onGameEvent(event, detail), if it has one.
void TellPage(std::string_view event, std::string_view detail = {});

}  // namespace schoolday::app
