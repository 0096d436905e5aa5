// Automation for the classroom tasks: taps on 3D objects through the main
// camera, raw pointer and look input, aiming the cross-hair as a dragging
// player would, and the live objects of the current task in "state".
#pragma once

namespace schoolday::app {

class Driver;

void RegisterTaskCommands(Driver& driver);

}  // namespace schoolday::app
