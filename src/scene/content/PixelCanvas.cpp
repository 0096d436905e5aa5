#include "scene/content/PixelCanvas.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

namespace schoolday::scene {

namespace shapes {
Shape Circle(glm::vec2 centre, float radius) {
    return [=](glm::vec2 p) { return glm::dot(p - centre, p - centre) <= radius * radius; };
}

Shape Ellipse(glm::vec2 centre, float radiusX, float radiusY) {
    return [=](glm::vec2 p) {
        const glm::vec2 d = (p - centre) / glm::vec2(radiusX, radiusY);
        return glm::dot(d, d) <= 1.0f;
    };
}

Shape Box(glm::vec2 min, glm::vec2 max) {
    return [=](glm::vec2 p) { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; };
}

Shape Polygon(std::vector<glm::vec2> corners) {
    // Even-odd rule, so any simple outline works whichever way it winds.
    return [corners = std::move(corners)](glm::vec2 p) {
        bool inside = false;
        for (std::size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
            const glm::vec2 a = corners[i], b = corners[j];
            if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
        }
        return inside;
    };
}

Shape Union(Shape a, Shape b) {
    return [a = std::move(a), b = std::move(b)](glm::vec2 p) { return a(p) || b(p); };
}

Shape Minus(Shape a, Shape b) {
    return [a = std::move(a), b = std::move(b)](glm::vec2 p) { return a(p) && !b(p); };
}

Shape Intersect(Shape a, Shape b) {
    return [a = std::move(a), b = std::move(b)](glm::vec2 p) { return a(p) && b(p); };
}
}  // namespace shapes

PixelCanvas::PixelCanvas(int size, Rgba paper) : size_(size), pixels_(static_cast<std::size_t>(size * size) * 4) {
    for (std::size_t i = 0; i < pixels_.size(); i += 4) {
        pixels_[i] = paper.r;
        pixels_[i + 1] = paper.g;
        pixels_[i + 2] = paper.b;
        pixels_[i + 3] = paper.a;
    }
}

void PixelCanvas::SetWobble(float pixels, std::uint32_t seed) {
    wobble_ = pixels;
    phaseX_ = static_cast<float>(seed % 628u) / 100.0f;
    phaseY_ = static_cast<float>((seed / 628u) % 628u) / 100.0f;
}

glm::vec2 PixelCanvas::Warp(glm::vec2 p) const {
    if (wobble_ == 0.0f) return p;
    // Two slow waves across each other: lines bend, they do not shake.
    return p + wobble_ * glm::vec2(std::sin(p.y * 0.09f + phaseX_), std::sin(p.x * 0.08f + phaseY_));
}

Rgba PixelCanvas::At(int x, int y) const {
    const std::size_t i = static_cast<std::size_t>(y * size_ + x) * 4;
    return {pixels_[i], pixels_[i + 1], pixels_[i + 2], pixels_[i + 3]};
}

void PixelCanvas::Blend(int x, int y, Rgba color, float coverage) {
    if (x < 0 || y < 0 || x >= size_ || y >= size_ || coverage <= 0.0f) return;
    const float c = std::min(coverage, 1.0f);
    std::uint8_t* pixel = &pixels_[static_cast<std::size_t>(y * size_ + x) * 4];
    const auto mix = [c](std::uint8_t from, std::uint8_t to) {
        return static_cast<std::uint8_t>(
            std::lround(static_cast<float>(from) * (1.0f - c) + static_cast<float>(to) * c));
    };
    pixel[0] = mix(pixel[0], color.r);
    pixel[1] = mix(pixel[1], color.g);
    pixel[2] = mix(pixel[2], color.b);
    pixel[3] = mix(pixel[3], color.a);
}

void PixelCanvas::Fill(const Shape& inside, Rgba color) {
    for (int y = 0; y < size_; ++y)
        for (int x = 0; x < size_; ++x)
            if (inside(Warp({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f}))) Blend(x, y, color, 1.0f);
}

void PixelCanvas::FillOutlined(const Shape& inside, Rgba fill, Rgba ink, float width) {
    static const glm::vec2 kAround[] = {{1, 0},  {0.71f, 0.71f},   {0, 1},  {-0.71f, 0.71f},
                                        {-1, 0}, {-0.71f, -0.71f}, {0, -1}, {0.71f, -0.71f}};
    for (int y = 0; y < size_; ++y)
        for (int x = 0; x < size_; ++x) {
            const glm::vec2 p = Warp({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f});
            if (!inside(p)) continue;
            const bool rim = std::any_of(std::begin(kAround), std::end(kAround),
                                         [&](glm::vec2 step) { return !inside(p + step * width); });
            Blend(x, y, rim ? ink : fill, 1.0f);
        }
}

void PixelCanvas::Line(glm::vec2 from, glm::vec2 to, float width, Rgba ink) {
    const float reach = width * 0.5f + 1.0f + wobble_;
    const int x0 = std::max(0, static_cast<int>(std::floor(std::min(from.x, to.x) - reach)));
    const int x1 = std::min(size_ - 1, static_cast<int>(std::ceil(std::max(from.x, to.x) + reach)));
    const int y0 = std::max(0, static_cast<int>(std::floor(std::min(from.y, to.y) - reach)));
    const int y1 = std::min(size_ - 1, static_cast<int>(std::ceil(std::max(from.y, to.y) + reach)));
    const glm::vec2 along = to - from;
    const float length2 = glm::dot(along, along);
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            const glm::vec2 p = Warp({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f});
            const float t = length2 > 0.0f ? std::clamp(glm::dot(p - from, along) / length2, 0.0f, 1.0f) : 0.0f;
            const float distance = glm::length(p - (from + along * t));
            // One pixel of soft edge keeps thin strokes from looking stepped.
            Blend(x, y, ink, width * 0.5f + 0.5f - distance);
        }
}

void PixelCanvas::Stroke(std::span<const glm::vec2> points, float width, Rgba ink, bool closed) {
    for (std::size_t i = 1; i < points.size(); ++i) Line(points[i - 1], points[i], width, ink);
    if (closed && points.size() > 2) Line(points.back(), points.front(), width, ink);
}

}  // namespace schoolday::scene
