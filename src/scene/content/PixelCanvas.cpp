/*
 * Draws shapes and pen lines into a square RGBA buffer, bent by an optional wobble. A Shape is a
 * fixed tree of nodes that answers which stretches of x lie inside it at a height y; combined
 * shapes answer by merging their parts' lists. Filling asks for those lists at quarter-pixel
 * heights and paints whole pixels, while lines measure a pixel's distance from the pen's path and
 * blend a soft edge. SetWobble fills the shift tables both ways of drawing read, so it has to come
 * before the drawing it should bend.
 */
#include "scene/content/PixelCanvas.h"

#include <algorithm>
#include <cmath>
#include <deque>

#include <glm/geometric.hpp>

namespace schoolday::scene {

// Which fields count depends on `kind`. The functions in `shapes` fill them by position, so the
// order of the fields must stay as it is.
struct Shape::Node {
    enum class Kind { Circle, Ellipse, Box, Polygon, Union, Minus, Intersect };
    Kind kind;
    // The centre and the radii, or the box's lowest and highest corners.
    glm::vec2 a{}, b{};
    std::vector<glm::vec2> corners;
    // Exactly two for Union, Minus and Intersect, and empty for the other kinds.
    std::vector<Shape> parts;
    // The bounding box, worked out when the shape is made.
    glm::vec2 low{}, high{};
};

namespace {

using Kind = Shape::Node::Kind;
using Spans = std::vector<Span>;

// Both lists are in order and apart, and so is the result.
void Unite(const Spans& first, const Spans& second, Spans& out) {
    out.clear();
    std::size_t i = 0, j = 0;
    while (i < first.size() || j < second.size()) {
        // Picks the run that starts first. The test for an exhausted `second` comes first so that
        // its end is never read past.
        const bool takeFirst = j == second.size() || (i < first.size() && first[i].from <= second[j].from);
        const Span next = takeFirst ? first[i++] : second[j++];
        // Runs that overlap or merely touch become one: 0 to 4 and 3 to 6 give 0 to 6. This keeps
        // the result's runs apart.
        if (!out.empty() && next.from <= out.back().to)
            out.back().to = std::max(out.back().to, next.to);
        else
            out.push_back(next);
    }
}

// `second` is moved `shift` along x first.
void Cross(const Spans& first, const Spans& second, Spans& out, float shift = 0.0f) {
    out.clear();
    std::size_t i = 0, j = 0;
    // Each turn takes the overlap of the two current runs, then moves past the one that ends
    // first, since nothing later in the other list can meet it. 0 to 10 crossed with 2 to 4 and 6
    // to 12 gives 2 to 4 and 6 to 10.
    while (i < first.size() && j < second.size()) {
        const float from = std::max(first[i].from, second[j].from + shift);
        const float to = std::min(first[i].to, second[j].to + shift);
        if (from <= to) out.push_back({from, to});
        (first[i].to < second[j].to + shift ? i : j) += 1;
    }
}

// Lists to work in, one pair for each level of a nested shape, kept
// between calls so that reading a row allocates nothing once warm.
class Scratch {
public:
    // Claims the next level for as long as the object lives. The destructor gives it back, so
    // these objects must end in the reverse order of their making, as local variables do.
    Scratch() : level_(Depth()++) {
        if (Pairs().size() <= level_) Pairs().resize(level_ + 1);
    }
    ~Scratch() { --Depth(); }
    Spans& First() { return Pairs()[level_].first; }
    Spans& Second() { return Pairs()[level_].second; }

private:
    // Depth and lists are per thread, so shapes can be read on several threads without sharing
    // work space.
    static std::size_t& Depth() {
        thread_local std::size_t depth = 0;
        return depth;
    }
    static std::deque<std::pair<Spans, Spans>>& Pairs() {
        // A deque: growing it leaves the lists of outer levels where they are.
        thread_local std::deque<std::pair<Spans, Spans>> pairs;
        return pairs;
    }
    std::size_t level_;
};

// Keeps what is left of `first` once `second` is cut away: 0 to 10 without 2 to 4 and 8 to 12
// leaves 0 to 2 and 4 to 8. `cursor` marks where the part not yet dealt with begins.
void Subtract(const Spans& first, const Spans& second, Spans& out) {
    out.clear();
    std::size_t j = 0;
    for (const Span& span : first) {
        float cursor = span.from;
        while (j < second.size() && second[j].to < cursor) ++j;
        // A second index, because one cut may reach into the following span too; `j` moves on only
        // past cuts that end before the cursor.
        for (std::size_t k = j; k < second.size() && second[k].from <= span.to; ++k) {
            if (second[k].from > cursor) out.push_back({cursor, second[k].from});
            cursor = std::max(cursor, second[k].to);
        }
        if (cursor < span.to) out.push_back({cursor, span.to});
    }
}

// Adds to `out` without clearing it, which SpansAt has done already.
void PolygonSpans(const std::vector<glm::vec2>& corners, float y, Spans& out) {
    // Where the line crosses the outline; inside lies between the first
    // and second crossing, the third and fourth, and so on.
    thread_local std::vector<float> crossings;
    crossings.clear();
    // Pairs each corner with the one before it, and the first with the last, which closes the
    // outline.
    for (std::size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
        const glm::vec2 a = corners[i], b = corners[j];
        // An edge counts only when its ends lie on different sides, with a corner exactly at `y`
        // taken as not above it. Passing through a corner therefore gives one crossing, and a
        // level edge gives none, so the division is never by zero. The edge from (0, 0) to (10,
        // 20) is crossed at x = 2.5 when y is 5.
        if ((a.y > y) != (b.y > y)) crossings.push_back((b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x);
    }
    std::sort(crossings.begin(), crossings.end());
    for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) out.push_back({crossings[i], crossings[i + 1]});
}

// The box may be larger than the shape but never smaller, because FillRuns looks only at rows and
// columns near it. Parts are finished shapes, so their own boxes are ready.
void Bound(Shape::Node& n) {
    switch (n.kind) {
        case Kind::Circle:
        case Kind::Ellipse: n.low = n.a - n.b, n.high = n.a + n.b; break;
        case Kind::Box: n.low = n.a, n.high = n.b; break;
        case Kind::Polygon:
            n.low = glm::vec2(1e30f), n.high = glm::vec2(-1e30f);
            for (glm::vec2 corner : n.corners) n.low = glm::min(n.low, corner), n.high = glm::max(n.high, corner);
            break;
        case Kind::Union:
            n.low = glm::min(n.parts[0].Low(), n.parts[1].Low());
            n.high = glm::max(n.parts[0].High(), n.parts[1].High());
            break;
        // Cutting something away cannot enlarge the first part, so its box still holds.
        case Kind::Minus: n.low = n.parts[0].Low(), n.high = n.parts[0].High(); break;
        case Kind::Intersect:
            // When the parts' boxes lie apart, `low` ends up above `high`.
            n.low = glm::max(n.parts[0].Low(), n.parts[1].Low());
            n.high = glm::min(n.parts[0].High(), n.parts[1].High());
            break;
    }
}

// The box has to be set before the node moves into its shared, constant home.
Shape Make(Shape::Node node) {
    Bound(node);
    return Shape(std::make_shared<const Shape::Node>(std::move(node)));
}

// Heights are sampled a quarter pixel apart where the wobble bends them.
constexpr float kRowStep = 0.25f;
// The inverse of kRowStep; the two must change together.
constexpr int kStepsPerPixel = 4;

}  // namespace

glm::vec2 Shape::Low() const { return node_->low; }
glm::vec2 Shape::High() const { return node_->high; }

// Gives the runs in rising order, as the merging functions need them. Anything already in `out` is
// lost.
void Shape::SpansAt(float y, std::vector<Span>& out) const {
    out.clear();
    const Node& n = *node_;
    switch (n.kind) {
        case Kind::Circle:
        case Kind::Ellipse: {
            // A flat ellipse has no runs, and leaving here avoids dividing by zero.
            if (n.b.y <= 0.0f) break;
            const float across = (y - n.a.y) / n.b.y;
            if (across * across <= 1.0f) {
                const float half = n.b.x * std::sqrt(1.0f - across * across);
                out.push_back({n.a.x - half, n.a.x + half});
            }
            break;
        }
        case Kind::Box:
            if (y >= n.a.y && y <= n.b.y && n.a.x <= n.b.x) out.push_back({n.a.x, n.b.x});
            break;
        case Kind::Polygon:
            if (n.corners.size() > 2) PolygonSpans(n.corners, y, out);
            break;
        case Kind::Union:
        case Kind::Minus:
        case Kind::Intersect: {
            // Taken before the parts are read, so that nested combinations work one level deeper
            // and leave these two lists alone.
            Scratch scratch;
            Spans& first = scratch.First();
            Spans& second = scratch.Second();
            n.parts[0].SpansAt(y, first);
            n.parts[1].SpansAt(y, second);
            if (n.kind == Kind::Union) Unite(first, second, out);
            if (n.kind == Kind::Minus) Subtract(first, second, out);
            if (n.kind == Kind::Intersect) Cross(first, second, out);
            break;
        }
    }
}

namespace shapes {
Shape Circle(glm::vec2 centre, float radius) { return Make({Kind::Circle, centre, {radius, radius}, {}, {}}); }

Shape Ellipse(glm::vec2 centre, float radiusX, float radiusY) {
    return Make({Kind::Ellipse, centre, {radiusX, radiusY}, {}, {}});
}

Shape Box(glm::vec2 min, glm::vec2 max) { return Make({Kind::Box, min, max, {}, {}}); }

Shape Polygon(std::vector<glm::vec2> corners) { return Make({Kind::Polygon, {}, {}, std::move(corners), {}}); }

Shape Union(Shape a, Shape b) { return Make({Kind::Union, {}, {}, {}, {std::move(a), std::move(b)}}); }

Shape Minus(Shape a, Shape b) { return Make({Kind::Minus, {}, {}, {}, {std::move(a), std::move(b)}}); }

Shape Intersect(Shape a, Shape b) { return Make({Kind::Intersect, {}, {}, {}, {std::move(a), std::move(b)}}); }
}  // namespace shapes

// Starts without wobble: the shifts are zero and a single run spans all columns, so a fill handles
// each row in one piece.
PixelCanvas::PixelCanvas(int size, Rgba paper)
    : size_(size),
      pixels_(static_cast<std::size_t>(size * size) * 4),
      shiftX_(static_cast<std::size_t>(size), 0.0f),
      shiftY_(static_cast<std::size_t>(size), 0.0f),
      runs_{{0, size - 1, 0}} {
    for (std::size_t i = 0; i < pixels_.size(); i += 4) {
        pixels_[i] = paper.r;
        pixels_[i + 1] = paper.g;
        pixels_[i + 2] = paper.b;
        pixels_[i + 3] = paper.a;
    }
}

// Affects later drawing only; pixels already painted stay where they are.
void PixelCanvas::SetWobble(float pixels, std::uint32_t seed) {
    wobble_ = pixels;
    // The two phases come from separate parts of the seed and span about a full turn, 0 to 6.27.
    // Seed 1000 gives 3.72 and 0.01.
    const float phaseX = static_cast<float>(seed % 628u) / 100.0f;
    const float phaseY = static_cast<float>((seed / 628u) % 628u) / 100.0f;
    // Two slow waves across each other: lines bend, they do not shake. A
    // row's samples all move across by the same amount, a column's all up.
    runs_.clear();
    for (int i = 0; i < size_; ++i) {
        const float centre = static_cast<float>(i) + 0.5f;
        // Here `i` is a row for shiftX_ and a column for shiftY_; one loop serves both because the
        // canvas is square.
        shiftX_[static_cast<std::size_t>(i)] = pixels * std::sin(centre * 0.09f + phaseX);
        shiftY_[static_cast<std::size_t>(i)] = pixels * std::sin(centre * 0.08f + phaseY);
        // Rounds the column's shift to quarter pixels, so 0.6 becomes two steps. Neighbouring
        // columns with equal steps join into one run and can share a list of spans when filling.
        const int steps = static_cast<int>(std::lround(shiftY_[static_cast<std::size_t>(i)] / kRowStep));
        if (!runs_.empty() && runs_.back().rowSteps == steps)
            runs_.back().to = i;
        else
            runs_.push_back({i, i, steps});
    }
}

// Does no range check, unlike Blend: x and y must lie on the canvas.
Rgba PixelCanvas::At(int x, int y) const {
    const std::size_t i = static_cast<std::size_t>(y * size_ + x) * 4;
    return {pixels_[i], pixels_[i + 1], pixels_[i + 2], pixels_[i + 3]};
}

// Moves the pixel towards `color` by `coverage`, alpha included. Line can pass more than 1 in the
// middle of a thick stroke, hence the cap.
void PixelCanvas::Blend(int x, int y, Rgba color, float coverage) {
    if (x < 0 || y < 0 || x >= size_ || y >= size_ || coverage <= 0.0f) return;
    const float c = std::min(coverage, 1.0f);
    std::uint8_t* pixel = &pixels_[static_cast<std::size_t>(y * size_ + x) * 4];
    const auto mix = [c](std::uint8_t from, std::uint8_t to) {
        // Rounded to nearest: the mix is never negative.
        return static_cast<std::uint8_t>(static_cast<float>(from) * (1.0f - c) + static_cast<float>(to) * c + 0.5f);
    };
    pixel[0] = mix(pixel[0], color.r);
    pixel[1] = mix(pixel[1], color.g);
    pixel[2] = mix(pixel[2], color.b);
    pixel[3] = mix(pixel[3], color.a);
}

// Overwrites instead of blending. Only the columns are clipped, so the caller must give a row on
// the canvas.
void PixelCanvas::Paint(int y, int from, int to, Rgba color) {
    from = std::max(from, 0);
    to = std::min(to, size_ - 1);
    std::uint8_t* pixel = &pixels_[static_cast<std::size_t>(y * size_ + from) * 4];
    for (int x = from; x <= to; ++x, pixel += 4) {
        pixel[0] = color.r;
        pixel[1] = color.g;
        pixel[2] = color.b;
        pixel[3] = color.a;
    }
}

// With `ink` the shape gets a rim of `width` inside its edge; without it the width plays no part.
// A pixel is either painted or not, so edges are hard, unlike those of lines.
void PixelCanvas::FillRuns(const Shape& inside, Rgba fill, const Rgba* ink, float width) {
    // The shape's runs at every sampled height, each worked out once: a
    // height is a whole number of row steps, and neighbouring rows and
    // columns ask for the same ones.
    static const glm::vec2 kAround[] = {{1, 0},  {0.71f, 0.71f},   {0, 1},  {-0.71f, 0.71f},
                                        {-1, 0}, {-0.71f, -0.71f}, {0, -1}, {0.71f, -0.71f}};
    // Only the rows and columns the shape's box (bent by the wobble) can reach.
    const float reach = wobble_ + (ink ? width : 0.0f) + 1.0f;
    const glm::vec2 low = inside.Low(), high = inside.High();
    const int firstRow = std::max(0, static_cast<int>(std::floor(low.y - reach)));
    const int lastRow = std::min(size_ - 1, static_cast<int>(std::ceil(high.y + reach)));
    // Left unclipped, since these two are only compared with the column runs.
    const int firstColumn = static_cast<int>(std::floor(low.x - reach));
    const int lastColumn = static_cast<int>(std::ceil(high.x + reach));
    if (firstRow > lastRow || lastColumn < 0 || firstColumn >= size_) return;
    // Room for heights above and below the rows that the wobble or the rim test may ask for. A
    // wobble of 1 and a rim of 2 make `reach` 4 and the margin 16 steps; from row 10 the lists
    // then start at step 24, which is height 6.
    const int margin = static_cast<int>(std::ceil(reach * kStepsPerPixel));
    const int lowest = firstRow * kStepsPerPixel - margin;
    const int count = (lastRow - firstRow + 1) * kStepsPerPixel + 2 * margin + 1;
    std::vector<Spans> covered(static_cast<std::size_t>(count)), interior(static_cast<std::size_t>(count));
    // Separate flags are needed because an empty list is a valid answer and cannot also mean "not
    // worked out yet".
    std::vector<char> coveredKnown(static_cast<std::size_t>(count), 0), interiorKnown(static_cast<std::size_t>(count), 0);
    const auto coveredAt = [&](int step) -> const Spans& {
        const std::size_t k = static_cast<std::size_t>(std::clamp(step - lowest, 0, count - 1));
        if (!coveredKnown[k]) {
            inside.SpansAt(static_cast<float>(static_cast<int>(k) + lowest) * kRowStep, covered[k]);
            coveredKnown[k] = 1;
        }
        return covered[k];
    };
    // Inside and `width` away from the rim in each of eight directions.
    int aroundSteps[std::size(kAround)];
    // The vertical part of each direction in whole steps: at width 2 a diagonal gives 5.68,
    // rounded to 6.
    for (std::size_t d = 0; d < std::size(kAround); ++d)
        aroundSteps[d] = static_cast<int>(std::lround(kAround[d].y * width * kStepsPerPixel));
    Spans crossed;
    const auto interiorAt = [&](int step) -> const Spans& {
        const std::size_t k = static_cast<std::size_t>(std::clamp(step - lowest, 0, count - 1));
        if (!interiorKnown[k]) {
            Spans& kept = interior[k];
            kept = coveredAt(step);
            for (std::size_t d = 0; d < std::size(kAround) && !kept.empty(); ++d) {
                // A point stays if the point `width` further on in this direction is also inside,
                // so the neighbour's runs are moved back by that distance. A box from 10 to 30
                // with a rim of 2 keeps 10 to 28 after the direction to the right and 12 to 28
                // after the one to the left.
                Cross(kept, coveredAt(step + aroundSteps[d]), crossed, -kAround[d].x * width);
                kept.swap(crossed);
            }
            interiorKnown[k] = 1;
        }
        return interior[k];
    };

    for (int y = firstRow; y <= lastRow; ++y) {
        const float shift = shiftX_[static_cast<std::size_t>(y)];
        // The height of the row's pixel centres: row 3 gives step 14, which is 3.5.
        const int rowStep = y * kStepsPerPixel + kStepsPerPixel / 2;
        for (const Run& run : runs_) {
            if (run.to < firstColumn || run.from > lastColumn) continue;
            const auto paintRuns = [&](const Spans& spans, Rgba color) {
                // A pixel is covered when its centre, moved by the wobble, lies in a run.
                for (const Span& span : spans) {
                    // Solves for the columns whose shifted centre lies in the run. With no shift,
                    // 10.2 to 14.9 covers columns 10 to 14, whose centres run from 10.5 to 14.5.
                    const int from = static_cast<int>(std::ceil(span.from - shift - 0.5f));
                    const int to = static_cast<int>(std::floor(span.to - shift - 0.5f));
                    if (from <= run.to && to >= run.from) Paint(y, std::max(from, run.from), std::min(to, run.to), color);
                }
            };
            const int step = rowStep + run.rowSteps;
            if (ink) {
                // Ink goes over the whole shape first and the fill then covers the interior,
                // leaving the rim; the other order would hide the fill.
                paintRuns(coveredAt(step), *ink);
                paintRuns(interiorAt(step), fill);
            } else {
                paintRuns(coveredAt(step), fill);
            }
        }
    }
}

void PixelCanvas::Fill(const Shape& inside, Rgba color) { FillRuns(inside, color, nullptr, 0.0f); }

void PixelCanvas::FillOutlined(const Shape& inside, Rgba fill, Rgba ink, float width) {
    FillRuns(inside, fill, &ink, width);
}

// Inks pixels by their distance from the segment, which gives round ends. Rows and columns are
// narrowed first so that a long slanted line does not test its whole bounding box.
void PixelCanvas::Line(glm::vec2 from, glm::vec2 to, float width, Rgba ink) {
    const float reach = width * 0.5f + 1.0f;
    // Beyond this distance from the pen's path a pixel takes no ink.
    const float inked = width * 0.5f + 0.5f;
    const glm::vec2 along = to - from;
    const float length2 = glm::dot(along, along);
    const int y0 = std::max(0, static_cast<int>(std::floor(std::min(from.y, to.y) - reach - wobble_)));
    const int y1 = std::min(size_ - 1, static_cast<int>(std::ceil(std::max(from.y, to.y) + reach + wobble_)));
    for (int y = y0; y <= y1; ++y) {
        // Only the stretch of the pen's path near this row can reach it.
        const float centreY = static_cast<float>(y) + 0.5f;
        const float low = centreY - reach - wobble_, high = centreY + reach + wobble_;
        float t0 = 0.0f, t1 = 1.0f;
        // Finds which part of the path, from 0 to 1, passes within reach of this row. A level line
        // would divide by zero, so it is simply in reach or not.
        if (along.y != 0.0f) {
            const float a = (low - from.y) / along.y, b = (high - from.y) / along.y;
            t0 = std::max(0.0f, std::min(a, b));
            t1 = std::min(1.0f, std::max(a, b));
            if (t0 > t1) continue;
        } else if (from.y < low || from.y > high) {
            continue;
        }
        const float shift = shiftX_[static_cast<std::size_t>(y)];
        const float xa = from.x + along.x * t0, xb = from.x + along.x * t1;
        const int x0 = std::max(0, static_cast<int>(std::floor(std::min(xa, xb) - reach - shift)));
        const int x1 = std::min(size_ - 1, static_cast<int>(std::ceil(std::max(xa, xb) + reach - shift)));
        for (int x = x0; x <= x1; ++x) {
            const glm::vec2 p{static_cast<float>(x) + 0.5f + shift, centreY + shiftY_[static_cast<std::size_t>(x)]};
            // The nearest point on the segment, held between its ends. A line of no length uses
            // its start and so draws a dot.
            const float t = length2 > 0.0f ? std::clamp(glm::dot(p - from, along) / length2, 0.0f, 1.0f) : 0.0f;
            const glm::vec2 away = p - (from + along * t);
            const float distance2 = glm::dot(away, away);
            // Comparing squares saves the root where no ink lands. At width 1 `inked` is 1, so a
            // pixel 0.4 away gets 0.6 of the ink.
            if (distance2 >= inked * inked) continue;
            // One pixel of soft edge keeps thin strokes from looking stepped.
            Blend(x, y, ink, inked - std::sqrt(distance2));
        }
    }
}

// Pieces are drawn one after another, and their round ends fill the joints. A single point draws
// nothing, and closing needs three points, since with two it would only go over the same line
// again.
void PixelCanvas::Stroke(std::span<const glm::vec2> points, float width, Rgba ink, bool closed) {
    for (std::size_t i = 1; i < points.size(); ++i) Line(points[i - 1], points[i], width, ink);
    if (closed && points.size() > 2) Line(points.back(), points.front(), width, ink);
}

}  // namespace schoolday::scene
