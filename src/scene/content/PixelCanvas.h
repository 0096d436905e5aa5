// PixelCanvas: a square RGBA picture painted with filled shapes and
// round-ended pen strokes, in pixel units with y up (the row order of
// platform::Texture). An optional wobble bends every coordinate a little,
// the same way for every shape, so a picture looks drawn by hand.
//
//     PixelCanvas canvas(128, kPaper);
//     canvas.FillOutlined(shapes::Circle({64, 64}, 30), kYellow, kInk, 3);
//     canvas.Line({10, 10}, {118, 10}, 4, kInk);
//     texture.rgba = canvas.TakePixels();
//
// Shapes are descriptions (circles, boxes, polygons and their unions,
// differences and intersections) that the canvas asks row by row for the
// runs of x they cover, and fills those runs whole: no pixel is tested on
// its own.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include <glm/vec2.hpp>

namespace schoolday::scene {

struct Rgba {
    std::uint8_t r = 0, g = 0, b = 0, a = 255;
};

// A run of x, ends included.
struct Span {
    float from, to;
};

// A shape to fill, shared cheaply by copy.
class Shape {
public:
    struct Node;
    explicit Shape(std::shared_ptr<const Node> node) : node_(std::move(node)) {}

    // The runs of x the shape covers along the line at height y, in order
    // and apart, written over `out`.
    void SpansAt(float y, std::vector<Span>& out) const;
    // A box the shape stays inside, lowest corner first.
    glm::vec2 Low() const;
    glm::vec2 High() const;

private:
    std::shared_ptr<const Node> node_;
};

namespace shapes {
Shape Circle(glm::vec2 centre, float radius);
Shape Ellipse(glm::vec2 centre, float radiusX, float radiusY);
Shape Box(glm::vec2 min, glm::vec2 max);
// Even-odd rule, so any simple outline works whichever way it winds.
Shape Polygon(std::vector<glm::vec2> corners);
Shape Union(Shape a, Shape b);
Shape Minus(Shape a, Shape b);
Shape Intersect(Shape a, Shape b);
}  // namespace shapes

class PixelCanvas {
public:
    PixelCanvas(int size, Rgba paper);

    // Bends coordinates by up to `pixels`; 0 turns it off.
    void SetWobble(float pixels, std::uint32_t seed);

    void Fill(const Shape& inside, Rgba color);
    // Fills the shape and inks its rim `width` pixels wide.
    void FillOutlined(const Shape& inside, Rgba fill, Rgba ink, float width);
    void Line(glm::vec2 from, glm::vec2 to, float width, Rgba ink);
    void Stroke(std::span<const glm::vec2> points, float width, Rgba ink, bool closed = false);

    int Size() const { return size_; }
    Rgba At(int x, int y) const;
    std::vector<std::uint8_t> TakePixels() { return std::move(pixels_); }

private:
    // Columns whose wobbled height falls the same number of row steps off
    // their row; the same for every row.
    struct Run {
        int from, to, rowSteps;
    };

    void Blend(int x, int y, Rgba color, float coverage);
    void Paint(int y, int from, int to, Rgba color);
    void FillRuns(const Shape& inside, Rgba fill, const Rgba* ink, float width);

    int size_;
    std::vector<std::uint8_t> pixels_;
    float wobble_ = 0.0f;
    // How far the wobble moves a sample: across, by row; up, by column.
    std::vector<float> shiftX_, shiftY_;
    std::vector<Run> runs_;
};

}  // namespace schoolday::scene
