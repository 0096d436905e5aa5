// StrokeFont: the students' handwriting. Every character is a few pen
// strokes on a 4 × 6 grid; DrawHandwriting lays a short text out across a
// square picture (up to three lines, as large as fits) and tilts and shifts
// each letter a little, the same way every time for the same text.
// Letters are written as capitals; digits, space and + - = ? ! . , : / ' ( )
// have shapes too.
//
//     if (auto bad = FirstWithoutShape(text)) ...;  // reject the text
//     DrawHandwriting(canvas, text, kPencil);
#pragma once

#include <optional>
#include <string_view>

#include "scene/content/PixelCanvas.h"

namespace schoolday::scene {

// The first character the handwriting has no shape for, if any.
std::optional<char> FirstWithoutShape(std::string_view text);

void DrawHandwriting(PixelCanvas& canvas, std::string_view text, Rgba ink);

// How tall, in pixels, DrawHandwriting writes the capitals of `text` on a
// canvas of `canvasSize`; 0 for a text it cannot write.
float HandwritingLetterHeight(std::string_view text, int canvasSize);

}  // namespace schoolday::scene
