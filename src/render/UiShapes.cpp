/*
 * Cuts a widget's rectangle into textured pieces and trims them to a fill amount. Both builders
 * work out one cut x from the whole width and pass their pieces through ClipRight, and return an
 * empty list when nothing is left to draw.
 */
#include "render/UiShapes.h"

#include <algorithm>

namespace schoolday::render {

bool ClipRight(TexturedRect& rect, float x) {
    if (x <= rect.min.x) return false;
    if (x < rect.max.x) {
        // Cutting a piece from 10 to 40 at x = 25 keeps half, so uv 0..1 becomes 0..0.5 and the
        // picture isn't squeezed.
        const float keep = (x - rect.min.x) / (rect.max.x - rect.min.x);
        rect.uvMax.x = rect.uvMin.x + (rect.uvMax.x - rect.uvMin.x) * keep;
        rect.max.x = x;
    }
    return true;
}

std::vector<TexturedRect> FilledRect(glm::vec2 min, glm::vec2 max, glm::vec2 uvMin, glm::vec2 uvMax, float fill) {
    TexturedRect rect{min, max, uvMin, uvMax};
    const float cut = min.x + (max.x - min.x) * std::clamp(fill, 0.0f, 1.0f);
    if (max.x <= min.x || max.y <= min.y || !ClipRight(rect, cut)) return {};
    return {rect};
}

std::vector<TexturedRect> RoundedRect(glm::vec2 min, glm::vec2 max, float radius, float fill) {
    std::vector<TexturedRect> pieces;
    if (max.x <= min.x || max.y <= min.y) return pieces;
    // A box of 100 by 20 caps a radius of 14 at 10; the middle row then has no height and is
    // skipped below.
    const float r = std::clamp(radius, 0.0f, 0.5f * std::min(max.x - min.x, max.y - min.y));
    const float xs[4] = {min.x, min.x + r, max.x - r, max.x};
    const float ys[4] = {min.y, min.y + r, max.y - r, max.y};
    // The repeated 0.5 pins the middle piece to the picture's centre, and UiPass tests for exactly
    // that before it calls a piece opaque.
    const float uv[4] = {0.0f, 0.5f, 0.5f, 1.0f};
    const float cut = min.x + (max.x - min.x) * std::clamp(fill, 0.0f, 1.0f);
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) {
            TexturedRect piece{{xs[column], ys[row]}, {xs[column + 1], ys[row + 1]},
                               {uv[column], uv[row]}, {uv[column + 1], uv[row + 1]}};
            if (piece.max.x <= piece.min.x || piece.max.y <= piece.min.y) continue;
            if (ClipRight(piece, cut)) pieces.push_back(piece);
        }
    return pieces;
}

}  // namespace schoolday::render
