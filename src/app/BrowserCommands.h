// The automation commands as the page answers them, besides the window's
// (WindowCommands.h):
//   locate PATH       where the object is on the canvas, without touching it
//   screenshot FILE   not here: the page's own screenshot shows the canvas
//   resize W H        not here: the canvas follows the page's size
//
//     Driver driver(session);
//     RegisterWindowCommands(driver, app);
//     RegisterBrowserCommands(driver);
#pragma once

namespace schoolday::app {

class Driver;

// `locate PATH` answers `at`, the window pixel (origin bottom-left) of the
// object: a widget's centre, as `click` presses it, or where the main camera
// sees the centre of the object's collider (its own or the first beneath
// it), as `tap` presses it. It fails as they do: `unknown path`, `inactive`,
// `has no collider`, `behind the camera`, `off screen`.
void RegisterBrowserCommands(Driver& driver);

}  // namespace schoolday::app
