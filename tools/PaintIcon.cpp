// schoolday_paint_icon SIZE OUT.png [--full-bleed]: paints the game's icon,
// a chalkboard with a tick on it and an apple on its ledge, as a PNG of
// SIZE x SIZE pixels. The desktop's icon is a rounded tile on a clear
// ground; --full-bleed fills the whole square and keeps the picture inside
// the middle four fifths, where a phone's mask (circle, squircle) leaves it.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "render/PngWriter.h"

namespace {

struct Colour {
    float r, g, b, a;
};

Colour Hex(unsigned rgb) {
    return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
            static_cast<float>(rgb & 0xFF) / 255.0f, 1.0f};
}

Colour Over(Colour top, Colour under) {
    const float a = top.a + under.a * (1.0f - top.a);
    if (a <= 0.0f) return {0, 0, 0, 0};
    auto mix = [&](float t, float u) { return (t * top.a + u * under.a * (1.0f - top.a)) / a; };
    return {mix(top.r, under.r), mix(top.g, under.g), mix(top.b, under.b), a};
}

// Shapes on the unit square, y down; each says whether a point is inside.
bool InRoundedBox(float x, float y, float x0, float y0, float x1, float y1, float radius) {
    const float cx = std::clamp(x, x0 + radius, x1 - radius);
    const float cy = std::clamp(y, y0 + radius, y1 - radius);
    return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= radius * radius && x >= x0 && x <= x1 && y >= y0 && y <= y1;
}

bool InBox(float x, float y, float x0, float y0, float x1, float y1) { return x >= x0 && x <= x1 && y >= y0 && y <= y1; }

bool InEllipse(float x, float y, float cx, float cy, float rx, float ry) {
    const float dx = (x - cx) / rx, dy = (y - cy) / ry;
    return dx * dx + dy * dy <= 1.0f;
}

// A chalk stroke: the points within `half` of the segment.
bool InStroke(float x, float y, float ax, float ay, float bx, float by, float half) {
    const float vx = bx - ax, vy = by - ay;
    const float t = std::clamp(((x - ax) * vx + (y - ay) * vy) / (vx * vx + vy * vy), 0.0f, 1.0f);
    const float dx = x - (ax + t * vx), dy = y - (ay + t * vy);
    return dx * dx + dy * dy <= half * half;
}

// The picture at one point of the unit square, painted back to front.
Colour Paint(float x, float y, bool fullBleed) {
    Colour c{0, 0, 0, 0};
    const bool tile = fullBleed || InRoundedBox(x, y, 0.03f, 0.03f, 0.97f, 0.97f, 0.2f);
    if (tile) {
        const Colour top = Hex(0x274A78), bottom = Hex(0x1D3557);
        c = {top.r + (bottom.r - top.r) * y, top.g + (bottom.g - top.g) * y, top.b + (bottom.b - top.b) * y, 1.0f};
    }
    if (fullBleed) {
        // Into the middle four fifths.
        x = 0.5f + (x - 0.5f) / 0.8f;
        y = 0.5f + (y - 0.5f) / 0.8f;
    }
    if (!tile) return c;
    if (InRoundedBox(x, y, 0.14f, 0.18f, 0.86f, 0.7f, 0.04f)) c = Hex(0x8D5A2B);
    if (InBox(x, y, 0.18f, 0.22f, 0.82f, 0.66f)) c = Hex(0x2A6F4E);
    // Chalk dust near the board's foot.
    if (InEllipse(x, y, 0.36f, 0.63f, 0.1f, 0.015f)) c = Over({0.95f, 0.98f, 0.93f, 0.25f}, c);
    const Colour chalk = Hex(0xF1FAEE);
    if (InStroke(x, y, 0.31f, 0.45f, 0.43f, 0.56f, 0.035f) || InStroke(x, y, 0.43f, 0.56f, 0.66f, 0.32f, 0.035f))
        c = chalk;
    if (InRoundedBox(x, y, 0.1f, 0.69f, 0.9f, 0.75f, 0.02f)) c = Hex(0x6B4220);
    // The apple on the ledge: two cheeks, a stem and a leaf.
    const bool apple = InEllipse(x, y, 0.67f, 0.76f, 0.085f, 0.095f) || InEllipse(x, y, 0.77f, 0.76f, 0.085f, 0.095f);
    if (apple) c = Hex(0xE63946);
    if (InEllipse(x, y, 0.655f, 0.72f, 0.025f, 0.04f)) c = Over({1, 1, 1, 0.35f}, c);
    if (InStroke(x, y, 0.72f, 0.68f, 0.735f, 0.6f, 0.012f)) c = Hex(0x5A3A1A);
    if (InEllipse(x, y, 0.785f, 0.615f, 0.05f, 0.022f)) c = Hex(0x6AB04C);
    return c;
}

// Four by four samples a pixel: smooth edges at every size.
std::vector<std::uint8_t> PaintIcon(int size, bool fullBleed) {
    constexpr int kSamples = 4;
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(size) * static_cast<std::size_t>(size) * 4);
    for (int py = 0; py < size; ++py)
        for (int px = 0; px < size; ++px) {
            float r = 0, g = 0, b = 0, a = 0;
            for (int sy = 0; sy < kSamples; ++sy)
                for (int sx = 0; sx < kSamples; ++sx) {
                    const float x = (static_cast<float>(px) + (static_cast<float>(sx) + 0.5f) / kSamples) / static_cast<float>(size);
                    const float y = (static_cast<float>(py) + (static_cast<float>(sy) + 0.5f) / kSamples) / static_cast<float>(size);
                    const Colour c = Paint(x, y, fullBleed);
                    r += c.r * c.a;
                    g += c.g * c.a;
                    b += c.b * c.a;
                    a += c.a;
                }
            // The PNG writer takes rows from the bottom.
            const std::size_t at = (static_cast<std::size_t>(size - 1 - py) * static_cast<std::size_t>(size) + static_cast<std::size_t>(px)) * 4;
            const auto byte = [](float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
            rgba[at + 0] = a > 0 ? byte(r / a) : 0;
            rgba[at + 1] = a > 0 ? byte(g / a) : 0;
            rgba[at + 2] = a > 0 ? byte(b / a) : 0;
            rgba[at + 3] = byte(a / (kSamples * kSamples));
        }
    return rgba;
}

}  // namespace

int main(int argc, char** argv) {
    const bool fullBleed = argc == 4 && std::string(argv[3]) == "--full-bleed";
    const int size = argc >= 3 ? std::atoi(argv[1]) : 0;
    if ((argc != 3 && !fullBleed) || size < 16 || size > 2048) {
        std::cerr << "usage: schoolday_paint_icon SIZE OUT.png [--full-bleed]   (SIZE 16 to 2048)\n";
        return 2;
    }
    std::string error;
    if (!schoolday::render::WritePng(argv[2], size, size, PaintIcon(size, fullBleed), error)) {
        std::cerr << "schoolday_paint_icon: " << error << "\n";
        return 1;
    }
    return 0;
}
