/*
 * Paints a picture chosen by name onto a 128-unit square canvas whose y axis points up.
 * PaintDrawing looks the name up in the kDrawings table, sets the canvas wobble from that name,
 * then calls the painter in the matching row; DrawingNames lists the same table, so the two cannot
 * drift apart. Painters build shapes, join or cut them, and lay them down from back to front, so
 * the order of calls within a painter decides what hides what. They keep no state between calls:
 * the canvas they are handed carries everything, including the wobble, which has to be set before
 * the first stroke.
 */
#include "scene/content/Drawings.h"

#include <algorithm>
#include <cmath>

#include "scene/content/Jitter.h"

namespace schoolday::scene {

namespace {

using namespace shapes;
using Points = std::vector<glm::vec2>;

// The palette is shared, so changing one value recolours each drawing that uses it: kOrange, for
// instance, is in the sun's rays, the cat, the fish, the bird's beak and the rocket's flame.
constexpr Rgba kInk{44, 40, 52};
constexpr Rgba kRed{214, 62, 52};
constexpr Rgba kOrange{244, 146, 52};
constexpr Rgba kYellow{250, 210, 60};
constexpr Rgba kPaleYellow{250, 232, 140};
constexpr Rgba kCream{248, 226, 168};
constexpr Rgba kGreen{86, 170, 78};
constexpr Rgba kDarkGreen{52, 128, 60};
constexpr Rgba kSky{150, 204, 240};
constexpr Rgba kBlue{76, 136, 222};
constexpr Rgba kBrown{150, 96, 56};
constexpr Rgba kTan{214, 170, 112};
constexpr Rgba kPink{240, 128, 170};
constexpr Rgba kGrey{120, 120, 132};
constexpr Rgba kGraphite{78, 78, 90};
constexpr Rgba kCloud{226, 234, 246};
constexpr Rgba kWhite{250, 250, 252};
constexpr Rgba kSand{232, 196, 120};
constexpr Rgba kDarkSand{196, 150, 80};
constexpr Rgba kStone{170, 170, 178};
constexpr Rgba kSnow{244, 248, 252};
constexpr Rgba kLava{236, 84, 36};
constexpr Rgba kPurple{150, 90, 200};
constexpr Rgba kLime{170, 214, 80};
// Paint uses this width, and so do the flag's frame and the redrawn slopes of the mountain, so
// hand-drawn edges match the outlined shapes.
constexpr float kOutline = 3.0f;
constexpr float kPi = 3.14159265f;

// Angles start at the right and turn anticlockwise, because y points up: with centre (64, 64) and
// radius 50, 0 degrees gives (114, 64) and 90 degrees gives (64, 114).
glm::vec2 Around(glm::vec2 centre, float radius, float degrees) {
    const float radians = degrees * kPi / 180.0f;
    return centre + radius * glm::vec2(std::cos(radians), std::sin(radians));
}

// Gives 17 points in 16 equal steps of angle, both ends included. The order of the two angles sets
// the direction, so 0 to -180 runs clockwise through the bottom. A sweep of 0 to 360 ends where it
// began, which closes the curve without further help.
Points Arc(glm::vec2 centre, float radiusX, float radiusY, float fromDegrees, float toDegrees) {
    Points points;
    for (int i = 0; i <= 16; ++i) {
        const float t = (fromDegrees + (toDegrees - fromDegrees) * static_cast<float>(i) / 16.0f) * kPi / 180.0f;
        points.push_back(centre + glm::vec2(radiusX * std::cos(t), radiusY * std::sin(t)));
    }
    return points;
}

// Each call inks its own outline, so parts that should look like one body must be joined with
// Union first; painted one by one, they would show a line where they meet.
void Paint(PixelCanvas& c, const Shape& shape, Rgba fill) { c.FillOutlined(shape, fill, kInk, kOutline); }

void Dot(PixelCanvas& c, glm::vec2 at, float radius = 4.0f) { c.Fill(Circle(at, radius), kInk); }

// The chimney comes before the roof so that the slope hides its foot. The walls reach 70, two
// units above the roof's base at 68, which leaves no gap between them.
void House(PixelCanvas& c) {
    Paint(c, Box({80, 78}, {92, 104}), kBrown);
    Paint(c, Polygon({{20, 68}, {64, 108}, {108, 68}}), kRed);
    Paint(c, Box({28, 16}, {100, 70}), kCream);
    Paint(c, Box({56, 16}, {74, 48}), kBrown);
    Dot(c, {69, 32}, 2.0f);
    Paint(c, Box({34, 42}, {50, 60}), kSky);
    c.Line({42, 42}, {42, 60}, 2.5f, kInk);
    c.Line({34, 51}, {50, 51}, 2.5f, kInk);
    Paint(c, Box({80, 42}, {94, 60}), kSky);
}

void Tree(PixelCanvas& c) {
    Paint(c, Box({56, 12}, {72, 60}), kBrown);
    // One Union gives the three circles a single leafy outline. The crown reaches down to 56 and
    // the trunk up to 60, so the trunk's top edge is hidden.
    Paint(c, Union(Circle({64, 84}, 28), Union(Circle({40, 68}, 19), Circle({88, 68}, 19))), kGreen);
    c.Line({64, 30}, {74, 40}, 2.5f, kInk);
}

void Sun(PixelCanvas& c) {
    const glm::vec2 centre{64, 64};
    for (int ray = 0; ray < 12; ++ray) {
        const float degrees = 30.0f * static_cast<float>(ray);
        // The ray starts 32 from the centre and the disc has radius 26, which leaves a gap of 6
        // between them.
        c.Line(Around(centre, 32, degrees), Around(centre, 50, degrees), 5.0f, kOrange);
    }
    Paint(c, Circle(centre, 26), kYellow);
    Dot(c, {55, 70}, 3.0f);
    Dot(c, {73, 70}, 3.0f);
    // Going from 200 to 340 degrees passes through 270, the lowest point, so the curve sags to
    // (64, 54) in the middle and reads as a smile; 20 to 160 would arch upward.
    const Points smile = Arc(centre, 12, 10, 200, 340);
    c.Stroke(smile, 3.0f, kInk);
}

// The ears go first so that the head covers their lower corners and only the tips stand out.
void Cat(PixelCanvas& c) {
    Paint(c, Polygon({{36, 66}, {40, 104}, {60, 84}}), kOrange);
    Paint(c, Polygon({{92, 66}, {88, 104}, {68, 84}}), kOrange);
    Paint(c, Circle({64, 58}, 32), kOrange);
    Dot(c, {52, 66});
    Dot(c, {76, 66});
    Paint(c, Polygon({{58, 54}, {70, 54}, {64, 47}}), kPink);
    c.Line({64, 47}, {57, 40}, 2.5f, kInk);
    c.Line({64, 47}, {71, 40}, 2.5f, kInk);
    c.Line({46, 52}, {20, 58}, 2.0f, kInk);
    c.Line({46, 47}, {20, 44}, 2.0f, kInk);
    c.Line({82, 52}, {108, 58}, 2.0f, kInk);
    c.Line({82, 47}, {108, 44}, 2.0f, kInk);
}

// The tail's point at x = 84 lies inside the body, which reaches 94, so painting the body
// afterwards joins them without a seam. The fin is tucked under it in the same way.
void Fish(PixelCanvas& c) {
    Paint(c, Polygon({{84, 64}, {114, 90}, {114, 38}}), kOrange);
    Paint(c, Polygon({{52, 80}, {70, 98}, {76, 80}}), kOrange);
    Paint(c, Ellipse({56, 64}, 38, 22), kOrange);
    Dot(c, {36, 70});
    c.Line({62, 50}, {68, 64}, 2.5f, kInk);
    c.Line({68, 64}, {62, 78}, 2.5f, kInk);
    Paint(c, Circle({18, 96}, 5), kSky);
    Paint(c, Circle({26, 110}, 4), kSky);
}

void Flower(PixelCanvas& c) {
    c.Line({64, 12}, {64, 66}, 5.0f, kDarkGreen);
    Paint(c, Polygon({{64, 30}, {76, 44}, {94, 42}, {82, 28}}), kGreen);
    const glm::vec2 middle{64, 80};
    // Petal centres stand 60 degrees apart on a ring of radius 19, which also puts neighbours 19
    // apart. With radius 12 they overlap, each lying over the one before. They reach in to 7 from
    // the middle, so the yellow disc of radius 11 must come last to cover their inner edges.
    for (int petal = 0; petal < 6; ++petal)
        Paint(c, Circle(Around(middle, 19, 60.0f * static_cast<float>(petal) + 90.0f), 12), kPink);
    Paint(c, Circle(middle, 11), kYellow);
}

// Ten corners, 36 degrees apart, alternate between the two radii, starting with an outer one
// straight up. For centre (64, 60), outer 52 and inner 22, the first corner is (64, 112) and the
// next lies 22 away at 126 degrees.
Points StarCorners(glm::vec2 centre, float outer, float inner) {
    Points corners;
    for (int i = 0; i < 10; ++i)
        corners.push_back(Around(centre, i % 2 == 0 ? outer : inner, 90.0f + 36.0f * static_cast<float>(i)));
    return corners;
}

void Star(PixelCanvas& c) { Paint(c, Polygon(StarCorners({64, 60}, 52, 22)), kYellow); }

void Car(PixelCanvas& c) {
    Paint(c, Polygon({{36, 58}, {48, 86}, {84, 86}, {98, 58}}), kRed);
    // Painted over the cabin, whose base at 58 disappears behind the body's top edge at 60. The
    // windows start at that same edge.
    Paint(c, Box({12, 32}, {116, 60}), kRed);
    Paint(c, Polygon({{46, 60}, {53, 78}, {63, 78}, {63, 60}}), kSky);
    Paint(c, Polygon({{68, 60}, {68, 78}, {80, 78}, {89, 60}}), kSky);
    Paint(c, Circle({110, 50}, 4), kYellow);
    for (float x : {36.0f, 92.0f}) {
        Paint(c, Circle({x, 32}, 13), kGrey);
        Dot(c, {x, 32}, 4.0f);
    }
}

void Apple(PixelCanvas& c) {
    // The stalk's foot at 78 is below the dip between the two circles, at about 80.5 for x = 64,
    // so the fruit painted later hides it.
    c.Line({64, 78}, {69, 100}, 5.0f, kBrown);
    Paint(c, Polygon({{68, 92}, {80, 106}, {98, 102}, {84, 90}}), kGreen);
    Paint(c, Union(Circle({50, 54}, 30), Circle({78, 54}, 30)), kRed);
    // A plain Fill, because an ink outline would turn the highlight into a separate object.
    c.Fill(Ellipse({42, 64}, 5, 9), {250, 190, 190});
}

void Heart(PixelCanvas& c) {
    Points outline;
    // Stops at 63, since i = 64 would repeat the first point. At i = 0 the curve is in the notch
    // at (64, 85), and at i = 32 it is at the bottom tip, (64, 19).
    for (int i = 0; i < 64; ++i) {
        const float t = 2.0f * kPi * static_cast<float>(i) / 64.0f;
        // The sine is negative for the left half. pow accepts that only because the exponent is a
        // whole number; a fractional one would give NaN there.
        const float x = 16.0f * std::pow(std::sin(t), 3.0f);
        const float y = 13.0f * std::cos(t) - 5.0f * std::cos(2 * t) - 2.0f * std::cos(3 * t) - std::cos(4 * t);
        outline.push_back(glm::vec2(64, 70) + 3.0f * glm::vec2(x, y));
    }
    Paint(c, Polygon(outline), kRed);
}

void Moon(PixelCanvas& c) {
    // The circle taken away sits up and to the right, so the crescent that is left bulges to the
    // left.
    Paint(c, Minus(Circle({58, 64}, 42), Circle({84, 78}, 36)), kPaleYellow);
    Paint(c, Polygon(StarCorners({98, 30}, 10, 4)), kYellow);
    Paint(c, Polygon(StarCorners({108, 108}, 7, 3)), kYellow);
}

void Boat(PixelCanvas& c) {
    for (float y : {16.0f, 8.0f}) {
        Points wave;
        for (int i = 0; i <= 32; ++i) {
            // Runs from 4 to 124 in 33 points. The wave repeats about every 31 units, so each
            // crest gets roughly eight points. Both rows use the same x in the sine and therefore
            // run parallel.
            const float x = 4.0f + 3.75f * static_cast<float>(i);
            wave.push_back({x, y + 3.0f * std::sin(x * 0.2f)});
        }
        c.Stroke(wave, 3.0f, kBlue);
    }
    c.Line({64, 44}, {64, 112}, 4.0f, kInk);
    Paint(c, Polygon({{69, 52}, {69, 110}, {106, 56}}), kWhite);
    Paint(c, Polygon({{59, 58}, {59, 100}, {30, 60}}), kRed);
    // The hull comes last so that its top edge at 46 covers the foot of the mast at 44.
    Paint(c, Polygon({{16, 46}, {112, 46}, {94, 22}, {34, 22}}), kBrown);
}

void Dog(PixelCanvas& c) {
    Paint(c, Circle({64, 60}, 30), kTan);
    // Unlike the cat's, these ears are painted after the head, so they hang over its sides.
    Paint(c, Ellipse({34, 62}, 10, 24), kBrown);
    Paint(c, Ellipse({94, 62}, 10, 24), kBrown);
    Dot(c, {53, 68});
    Dot(c, {75, 68});
    c.Fill(Ellipse({64, 52}, 8, 5), kInk);
    c.Line({64, 48}, {64, 40}, 2.5f, kInk);
    // The tongue goes between the line down from the nose and the two mouth lines, which keeps the
    // mouth visible on top of it.
    Paint(c, Ellipse({64, 34}, 6, 7), kPink);
    c.Line({64, 40}, {54, 38}, 2.5f, kInk);
    c.Line({64, 40}, {74, 38}, 2.5f, kInk);
}

void Bird(PixelCanvas& c) {
    c.Line({56, 40}, {52, 22}, 3.0f, kOrange);
    c.Line({68, 40}, {70, 22}, 3.0f, kOrange);
    Paint(c, Polygon({{34, 60}, {10, 74}, {14, 50}}), kBlue);
    // Head and body share one outline. The legs start at 40, just inside the body's lower edge, so
    // their tops are hidden here.
    Paint(c, Union(Ellipse({60, 60}, 30, 22), Circle({88, 76}, 15)), kBlue);
    Paint(c, Polygon({{101, 82}, {118, 77}, {101, 71}}), kOrange);
    Dot(c, {91, 80}, 3.0f);
    Paint(c, Polygon({{44, 64}, {70, 64}, {54, 86}}), {60, 106, 190});
}

void Cloud(PixelCanvas& c) {
    const Shape puffs = Union(Union(Circle({44, 64}, 20), Circle({66, 76}, 26)), Circle({90, 62}, 20));
    // The box fills the hollows between the round puffs, giving the cloud a flat base.
    Paint(c, Union(puffs, Box({30, 44}, {100, 62})), kCloud);
    for (float x : {46.0f, 66.0f, 86.0f}) c.Line({x, 34}, {x - 4, 22}, 3.0f, kBlue);
}

void Umbrella(PixelCanvas& c) {
    // The box keeps the half of the circle above y = 60. The three bites are 32 wide and centred
    // on that edge, so they cover 16 to 48, 48 to 80 and 80 to 112, exactly the canopy's width,
    // and leave points between them.
    Shape canopy = Intersect(Circle({64, 60}, 48), Box({0, 60}, {128, 128}));
    for (float x : {32.0f, 64.0f, 96.0f}) canopy = Minus(canopy, Circle({x, 60}, 16));
    Paint(c, canopy, kRed);
    c.Line({64, 104}, {64, 24}, 4.0f, kInk);
    // Begins at (64, 24), where the handle ends, passes (56, 16) and finishes at (48, 24).
    const Points hook = Arc({56, 24}, 8, 8, 0, -180);
    c.Stroke(hook, 4.0f, kInk);
}

void Ball(PixelCanvas& c) {
    const glm::vec2 centre{64, 62};
    Paint(c, Circle(centre, 44), kYellow);
    // Radius 41 is the ball's 44 less the outline's width, so the stripes leave the rim alone. The
    // blue one is filled second and crosses over the red.
    c.Fill(Intersect(Circle(centre, 41), Box({0, 50}, {128, 74})), kRed);
    c.Fill(Intersect(Circle(centre, 41), Box({54, 0}, {74, 128})), kBlue);
}

void Triangle(PixelCanvas& c) { Paint(c, Polygon({{16, 20}, {112, 20}, {64, 108}}), kGreen); }

void Square(PixelCanvas& c) { Paint(c, Box({22, 22}, {106, 106}), kBlue); }

// A clock at three o'clock: the long hand up at the twelve, the short hand
// on the three.
void Clock(PixelCanvas& c) {
    const glm::vec2 centre{64, 64};
    Paint(c, Circle(centre, 52), kWhite);
    for (int hour = 0; hour < 12; ++hour) {
        // Hour 0 lands at the right, where a clock shows three. That makes no difference to plain
        // marks, as the longer ones fall on the same four places, but numerals would need an
        // offset.
        const float degrees = 30.0f * static_cast<float>(hour);
        const bool quarter = hour % 3 == 0;
        c.Line(Around(centre, quarter ? 36 : 41, degrees), Around(centre, 46, degrees), quarter ? 4.0f : 2.5f, kInk);
    }
    c.Line(centre, {64, 104}, 4.0f, kBlue);
    c.Line(centre, {92, 64}, 6.0f, kRed);
    Dot(c, centre, 5.0f);
}

void Snail(PixelCanvas& c) {
    Paint(c, Polygon({{10, 22}, {104, 22}, {116, 30}, {112, 52}, {100, 54}, {96, 34}, {18, 32}}), kPaleYellow);
    c.Line({104, 50}, {98, 76}, 2.5f, kInk);
    c.Line({110, 50}, {118, 74}, 2.5f, kInk);
    Dot(c, {98, 76}, 3.5f);
    Dot(c, {118, 74}, 3.5f);
    Paint(c, Circle({54, 62}, 34), kBrown);
    Points spiral;
    for (int i = 0; i <= 40; ++i) {
        const float t = static_cast<float>(i) / 40.0f;
        // Two full turns from straight up, with the radius growing from 4 to 28. The last point is
        // (54, 90), 6 inside the shell's edge.
        spiral.push_back(Around({54, 62}, 4.0f + 24.0f * t, 90.0f + 720.0f * t));
    }
    c.Stroke(spiral, 3.0f, kInk);
}

void Butterfly(PixelCanvas& c) {
    // Multiplying each x offset by -1 and then 1 mirrors the wings about x = 64. The upper wings
    // come within 2 of that line, so the body, 6 wide on each side, is painted last to cover the
    // join.
    for (float side : {-1.0f, 1.0f}) {
        Paint(c, Ellipse({64 + side * 28, 80}, 26, 22), kPurple);
        Paint(c, Ellipse({64 + side * 22, 40}, 18, 16), kPink);
        c.Fill(Circle({64 + side * 30, 84}, 7), kYellow);
        c.Line({64, 98}, {64 + side * 16, 118}, 2.5f, kInk);
        Dot(c, {64 + side * 16, 118}, 3.0f);
    }
    Paint(c, Ellipse({64, 62}, 6, 38), kInk);
}

void Spider(PixelCanvas& c) {
    for (float side : {-1.0f, 1.0f})
        for (int leg = 0; leg < 4; ++leg) {
            // Legs start at heights 76, 66, 56 and 46. Their knees are at 92, 76, 60 and 44, so
            // the front pair bends high and the last pair hardly at all. They all leave from (64,
            // 64), which the body then covers.
            const float y = 76.0f - 10.0f * static_cast<float>(leg);
            const glm::vec2 knee{64 + side * 40, y + 16 - 6.0f * static_cast<float>(leg)};
            c.Line({64, 64}, knee, 3.0f, kInk);
            c.Line(knee, {64 + side * 56, y - 18}, 3.0f, kInk);
        }
    Paint(c, Circle({64, 56}, 22), kGraphite);
    Paint(c, Circle({64, 86}, 13), kGraphite);
    c.Fill(Circle({58, 90}, 3.5f), kWhite);
    c.Fill(Circle({70, 90}, 3.5f), kWhite);
}

// A flag on its pole, in three stripes; `across` lays them one above the
// other, otherwise they stand side by side.
void Flag(PixelCanvas& c, bool across, Rgba first, Rgba second, Rgba third) {
    c.Line({18, 8}, {18, 116}, 5.0f, kBrown);
    const Rgba stripes[] = {first, second, third};
    for (int i = 0; i < 3; ++i) {
        const float k = static_cast<float>(i);
        // Both layouts fill the same area, 20 to 116 by 46 to 106. Across, stripes are 20 high and
        // count down from the top, so the first is 86 to 106; otherwise they are 32 wide and count
        // from the pole.
        const Shape stripe = across ? Box({20, 106 - 20 * (k + 1)}, {116, 106 - 20 * k})
                                    : Box({20 + 32 * k, 46}, {20 + 32 * (k + 1), 106});
        c.Fill(stripe, stripes[i]);
    }
    // Drawn after the stripes, which have no ink of their own, so one frame surrounds the flag and
    // no line divides the colours.
    c.Stroke(Points{{20, 46}, {116, 46}, {116, 106}, {20, 106}}, kOutline, kInk, true);
}

void FrenchFlag(PixelCanvas& c) { Flag(c, false, kBlue, kWhite, kRed); }

void DutchFlag(PixelCanvas& c) { Flag(c, true, kRed, kWhite, kBlue); }

void Mountain(PixelCanvas& c) {
    Paint(c, Polygon({{52, 16}, {124, 16}, {90, 84}}), kStone);
    Paint(c, Polygon({{4, 16}, {98, 16}, {50, 108}}), kGrey);
    // Snow on the peak, ragged below, under the mountain's own outline.
    c.Fill(Polygon({{38, 84}, {44, 78}, {50, 86}, {56, 78}, {62, 84}, {50, 106}}), kSnow);
    // The snow's fill covers ink on the slopes, so that stretch is drawn again. The ends follow
    // the mountain's sides: its left slope is at x = 38 when y = 84.
    c.Stroke(Points{{38, 84}, {50, 108}, {62, 84}}, kOutline, kInk);
    c.Line({4, 16}, {124, 16}, 3.0f, kDarkGreen);
}

void Volcano(PixelCanvas& c) {
    Paint(c, Union(Union(Circle({52, 108}, 10), Circle({68, 112}, 12)), Circle({84, 106}, 9)), kCloud);
    Paint(c, Polygon({{6, 14}, {122, 14}, {78, 86}, {50, 86}}), kBrown);
    Paint(c, Polygon({{50, 86}, {78, 86}, {74, 76}, {70, 56}, {64, 72}, {58, 52}, {54, 76}}), kLava);
    // Covers the inked edge that cone and lava share from x = 50 to 78, leaving a glowing rim.
    c.Fill(Ellipse({64, 86}, 14, 4), kOrange);
}

// A horseshoe magnet, its two poles tipped in grey.
void Magnet(PixelCanvas& c) {
    // The lower half of a ring with radii 44 and 20, which meets the arms exactly: 64 - 44 = 20
    // and 64 - 20 = 44 are the left arm's sides.
    const Shape bend = Intersect(Minus(Circle({64, 60}, 44), Circle({64, 60}, 20)), Box({0, 0}, {128, 60}));
    const Shape arms = Union(Box({20, 60}, {44, 112}), Box({84, 60}, {108, 112}));
    Paint(c, Union(bend, arms), kRed);
    Paint(c, Box({20, 92}, {44, 112}), kStone);
    Paint(c, Box({84, 92}, {108, 112}), kStone);
}

// A circle cut into `parts` equal slices, `shaded` of them coloured in.
void CutCircle(PixelCanvas& c, int parts, int shaded) {
    const glm::vec2 centre{64, 64};
    Paint(c, Circle(centre, 50), kWhite);
    // Slices start at the top and go anticlockwise, so one of two shades the left half and one of
    // four the upper left. `parts` must be at least 1, and `shaded` no more than `parts`.
    const float slice = 360.0f / static_cast<float>(parts);
    for (int part = 0; part < shaded; ++part) {
        // The centre comes first, then the arc's 17 points, which makes a closed pie slice.
        Points wedge{centre};
        for (const glm::vec2& p : Arc(centre, 48, 48, 90.0f + slice * static_cast<float>(part),
                                      90.0f + slice * static_cast<float>(part + 1)))
            wedge.push_back(p);
        c.Fill(Polygon(wedge), kBlue);
    }
    // The cuts follow the colouring so that the blue does not cover them. With two parts, the
    // lines at 90 and 270 degrees form one diameter.
    for (int part = 0; part < parts; ++part)
        c.Line(centre, Around(centre, 50, 90.0f + slice * static_cast<float>(part)), 3.0f, kInk);
}

void Half(PixelCanvas& c) { CutCircle(c, 2, 1); }

void Quarter(PixelCanvas& c) { CutCircle(c, 4, 1); }

void Pyramid(PixelCanvas& c) {
    Paint(c, Polygon({{10, 20}, {84, 20}, {70, 100}}), kSand);
    Paint(c, Polygon({{84, 20}, {120, 34}, {70, 100}}), kDarkSand);
    for (float y : {40.0f, 60.0f, 80.0f}) {
        // The fraction of the way up, used to bring both ends in along the slopes: at y = 60 it is
        // 0.5, and the line runs from x = 40 to 77.
        const float t = (y - 20.0f) / 80.0f;
        c.Line({10 + 60 * t, y}, {84 - 14 * t, y}, 2.0f, kBrown);
    }
    c.Line({0, 16}, {128, 16}, 3.0f, kDarkSand);
}

void Castle(PixelCanvas& c) {
    const auto battlements = [](float left, float right, float top) {
        Shape shape = Box({left, 0}, {right, top - 8});
        // Teeth are 8 wide with gaps of 6, and the last is clipped to the wall: from 8 to 40 they
        // stand at 8 to 16, 22 to 30 and 36 to 40. Without the min, that last one would stick out
        // to 44.
        for (float x = left; x < right; x += 14.0f) shape = Union(shape, Box({x, top - 8}, {std::min(x + 8, right), top}));
        return shape;
    };
    Paint(c, Union(battlements(34, 94, 80), Box({34, 12}, {94, 72})), kStone);
    Paint(c, Intersect(battlements(8, 40, 104), Box({0, 12}, {128, 128})), kStone);
    Paint(c, Intersect(battlements(88, 120, 104), Box({0, 12}, {128, 128})), kStone);
    // The circle's radius equals half the door's width and its centre is on the box's top edge,
    // which makes a round arch.
    Paint(c, Union(Box({54, 12}, {74, 34}), Circle({64, 34}, 10)), kBrown);
    c.Line({104, 104}, {104, 124}, 2.5f, kInk);
    Paint(c, Polygon({{105, 124}, {105, 114}, {120, 119}}), kRed);
    Paint(c, Box({18, 70}, {28, 84}), kInk);
    Paint(c, Box({100, 70}, {110, 84}), kInk);
}

// A glass flask from the science room, a green liquid bubbling in it.
void Flask(PixelCanvas& c) {
    const Shape glass = Union(Polygon({{20, 12}, {108, 12}, {74, 70}, {54, 70}}), Box({54, 68}, {74, 108}));
    Paint(c, glass, kCloud);
    // Cutting the liquid out of the glass shape makes its sides follow the slanting walls.
    c.Fill(Intersect(glass, Box({24, 16}, {104, 40})), kLime);
    Paint(c, Box({50, 104}, {78, 112}), kCloud);
    for (const glm::vec2 bubble : {glm::vec2{56, 50}, glm::vec2{70, 60}, glm::vec2{62, 82}})
        c.Stroke(Arc(bubble, 4, 4, 0, 360), 2.0f, kGreen);
}

void Crown(PixelCanvas& c) {
    Paint(c, Polygon({{16, 28}, {112, 28}, {116, 96}, {90, 62}, {64, 104}, {38, 62}, {12, 96}}), kYellow);
    Paint(c, Box({16, 28}, {112, 44}), kOrange);
    // The balls sit 2 above the spikes, whose tips are at 96, 104 and 96. Comparing floats exactly
    // works here because x takes its values straight from the list.
    for (float x : {12.0f, 64.0f, 116.0f}) Paint(c, Circle({x, x == 64.0f ? 106.0f : 98.0f}, 6), kRed);
    Paint(c, Circle({40, 36}, 5), kBlue);
    Paint(c, Circle({64, 36}, 5), kGreen);
    Paint(c, Circle({88, 36}, 5), kBlue);
}

// A round planet with its stripes of cloud; `rings` adds the ring round it,
// its far side behind the planet and its near side in front.
void Planet(PixelCanvas& c, bool rings) {
    const glm::vec2 centre{64, 64};
    // The ringed planet is smaller so that it leaves room for the ring, which reaches 60 from the
    // centre.
    const float radius = rings ? 36.0f : 48.0f;
    const Shape ring = Minus(Ellipse(centre, 60, 16), Ellipse(centre, 46, 9));
    if (rings) Paint(c, Intersect(ring, Box({0, 64}, {128, 128})), kDarkSand);
    Paint(c, Circle(centre, radius), kSand);
    for (float band : {-0.4f, 0.05f, 0.45f}) {
        // Bands are placed as fractions of the radius, so they suit both sizes: at radius 48 the
        // first lies from 44.8 to 52.8.
        const float y = 64.0f + band * radius;
        c.Fill(Intersect(Circle(centre, radius - 3), Box({0, y}, {128, y + radius / 6})), kTan);
    }
    if (rings) Paint(c, Intersect(ring, Box({0, 0}, {128, 64})), kDarkSand);
}

void PlainPlanet(PixelCanvas& c) { Planet(c, false); }

void Saturn(PixelCanvas& c) { Planet(c, true); }

void Rocket(PixelCanvas& c) {
    Paint(c, Polygon({{54, 14}, {46, 4}, {64, 10}, {82, 4}, {74, 14}}), kOrange);
    Paint(c, Polygon({{46, 22}, {28, 14}, {34, 46}, {48, 50}}), kRed);
    Paint(c, Polygon({{82, 22}, {100, 14}, {94, 46}, {80, 50}}), kRed);
    // Flame and fins are already down, so the hull covers the fins' inner edges. Its box and nose
    // are one Union, and the red tip is then laid over the nose.
    Paint(c, Union(Box({46, 14}, {82, 84}), Polygon({{46, 84}, {82, 84}, {64, 122}})), kWhite);
    Paint(c, Polygon({{50, 94}, {78, 94}, {64, 122}}), kRed);
    Paint(c, Circle({64, 62}, 10), kSky);
}

// The drawing of a student who did not try: a tangle of pencil lines.
void Scribble(PixelCanvas& c) {
    Jitter jitter(SeedOf("scribble"));
    Points tangle;
    // Braces evaluate x before y, an order that ordinary function arguments would not guarantee;
    // the numbers are drawn from one sequence, so the order shapes the tangle.
    for (int i = 0; i < 24; ++i) tangle.push_back({jitter.Between(18, 110), jitter.Between(18, 110)});
    c.Stroke(tangle, 3.0f, kGraphite);
}

// The painter takes nothing but the canvas, which is why Flag, CutCircle and Planet are reached
// through small wrappers that fix their other arguments.
struct Entry {
    std::string_view name;
    void (*paint)(PixelCanvas&);
};

// A new drawing needs a painter and a row here. Row order is the order DrawingNames reports, and
// if a name appeared twice, the first row would win.
constexpr Entry kDrawings[] = {
    {"house", House},
    {"tree", Tree},
    {"sun", Sun},
    {"cat", Cat},
    {"fish", Fish},
    {"flower", Flower},
    {"star", Star},
    {"car", Car},
    {"apple", Apple},
    {"heart", Heart},
    {"moon", Moon},
    {"boat", Boat},
    {"dog", Dog},
    {"bird", Bird},
    {"cloud", Cloud},
    {"umbrella", Umbrella},
    {"ball", Ball},
    {"triangle", Triangle},
    {"square", Square},
    {"clock", Clock},
    {"snail", Snail},
    {"butterfly", Butterfly},
    {"spider", Spider},
    {"french flag", FrenchFlag},
    {"dutch flag", DutchFlag},
    {"mountain", Mountain},
    {"volcano", Volcano},
    {"magnet", Magnet},
    {"half", Half},
    {"quarter", Quarter},
    {"pyramid", Pyramid},
    {"castle", Castle},
    {"flask", Flask},
    {"crown", Crown},
    {"planet", PlainPlanet},
    {"saturn", Saturn},
    {"rocket", Rocket},
    {"scribble", Scribble},
};
}  // namespace

const std::vector<std::string_view>& DrawingNames() {
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // reference. The views point at string literals and stay valid too.
    static const std::vector<std::string_view> names = [] {
        std::vector<std::string_view> list;
        for (const Entry& entry : kDrawings) list.push_back(entry.name);
        return list;
    }();
    return names;
}

bool PaintDrawing(std::string_view name, PixelCanvas& canvas) {
    for (const Entry& entry : kDrawings)
        if (entry.name == name) {
            // Set only after a match, so an unknown name leaves the canvas untouched. Seeding from
            // the name ties the wobble to the drawing and not to how many were painted before it.
            canvas.SetWobble(1.6f, static_cast<std::uint32_t>(SeedOf(name)));
            entry.paint(canvas);
            return true;
        }
    return false;
}

}  // namespace schoolday::scene
