// Drawings: the pictures students draw, each painted from a few simple
// shapes and strokes in crayon colours, slightly wobbly. The names are the
// ones the day data uses, as in {"drawing": "house"}.
//
//     PixelCanvas canvas(128, kPaper);
//     if (!PaintDrawing("house", canvas)) ...;  // no such drawing
#pragma once

#include <string_view>
#include <vector>

#include "scene/content/PixelCanvas.h"

namespace schoolday::scene {

const std::vector<std::string_view>& DrawingNames();

// Paints the drawing onto a 128-pixel canvas; false when there is no
// drawing of that name.
bool PaintDrawing(std::string_view name, PixelCanvas& canvas);

}  // namespace schoolday::scene
