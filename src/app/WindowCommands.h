// The automation commands only a windowed game answers (docs/automation.md):
//   screenshot FILE   the frame as the player sees it, saved as PNG
//   resize W H        resizes the window; the UI refits at once
//   texts             every text drawn: its box, its words' rectangle, its pixel size
//   key escape        Escape as the player presses it (two frames); also up, down, enter
//
//     Driver driver(session);
//     RegisterWindowCommands(driver, app);
#pragma once

namespace schoolday::app {

class Driver;
class WindowApp;

void RegisterWindowCommands(Driver& driver, WindowApp& app);
// Part of RegisterWindowCommands; kept apart as the one that writes files.
void RegisterScreenshotCommand(Driver& driver, WindowApp& app);

}  // namespace schoolday::app
