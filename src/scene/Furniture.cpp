/*
 * Builds the furnishings of the rooms out of coloured primitives, placed by fixed proportions.
 * Apart from PaintedWall, which hangs its layers straight on the parent, a builder first calls
 * Piece for an empty, turned object and then adds parts to it in that object's own frame through
 * Box, Disc, Stroke or MakeProp. In that frame +z points out into the room: wall pieces start at z
 * = 0 and stack their layers outwards in small steps, while standing pieces have the floor at y =
 * 0. Chalk text runs from WriteChalk through Letter to Stroke. Variety comes from arithmetic on a
 * seed, kind or loop index, so the same arguments give the same piece.
 */
#include "scene/Furniture.h"

#include <cmath>
#include <utility>
#include <vector>

#include "scene/Figures.h"

namespace schoolday::scene {

using platform::PrimitiveMesh;

namespace {

constexpr glm::vec4 kWood{0.78f, 0.58f, 0.38f, 1.0f};
constexpr glm::vec4 kDarkWood{0.52f, 0.36f, 0.24f, 1.0f};
constexpr glm::vec4 kMetal{0.55f, 0.58f, 0.62f, 1.0f};
constexpr glm::vec4 kSeat{0.32f, 0.58f, 0.80f, 1.0f};
constexpr glm::vec4 kWhite{0.97f, 0.96f, 0.92f, 1.0f};
constexpr glm::vec4 kInk{0.15f, 0.15f, 0.18f, 1.0f};
constexpr glm::vec4 kChalk{0.95f, 0.96f, 0.92f, 1.0f};
constexpr glm::vec4 kBoard{0.18f, 0.36f, 0.29f, 1.0f};
constexpr glm::vec4 kCork{0.80f, 0.62f, 0.42f, 1.0f};
// Above one: a lamp's face glows whichever way the light falls on it.
constexpr glm::vec4 kLampGlow{1.7f, 1.68f, 1.55f, 1.0f};
// Also the accent palette for posters, pins and the books on the teacher's desk. Those users index
// it with a remainder of five or a fixed index below five, so a change in its length has to be
// carried to them.
constexpr glm::vec4 kBooks[] = {{0.85f, 0.35f, 0.32f, 1}, {0.30f, 0.52f, 0.80f, 1}, {0.95f, 0.78f, 0.30f, 1},
                                {0.42f, 0.70f, 0.45f, 1}, {0.68f, 0.48f, 0.80f, 1}};

GameObject& Box(World& world, GameObject& parent, const std::string& name, glm::vec3 centre, glm::vec3 size,
                glm::vec4 color) {
    return MakeProp(world, parent, name, centre, size, color, PrimitiveMesh::Box);
}

// A primitive whose axis (y) lies along local z: a clock face, a knob.
GameObject& Disc(World& world, GameObject& parent, const std::string& name, glm::vec3 centre, glm::vec3 size,
                 glm::vec4 color) {
    GameObject& disc = MakeProp(world, parent, name, centre, size, color, PrimitiveMesh::Cylinder);
    // The quarter turn about x changes what the size means: size.x stays the width, size.z becomes
    // the height and size.y the thickness along z. A cloud of {0.3, 0.01, 0.12} is thus 0.3 wide,
    // 0.12 high and 0.01 thick.
    disc.GetTransform().SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
    return disc;
}

// A stroke from a to b in the piece's x-y plane, `width` thick.
void Stroke(World& world, GameObject& parent, glm::vec2 a, glm::vec2 b, float width, float z, glm::vec4 color) {
    const glm::vec2 d = b - a;
    const float length = std::sqrt(d.x * d.x + d.y * d.y);
    // The box is longer than the segment by one width, half of it past each end, so that
    // consecutive strokes of a polyline overlap at their corners instead of leaving a notch.
    GameObject& s = Box(world, parent, "Stroke", {(a.x + b.x) * 0.5f, (a.y + b.y) * 0.5f, z},
                        {length + width, width, 0.01f}, color);
    // The box is laid along x and turned about its centre, the midpoint of a and b. From (0,0) to
    // (3,4) it is 5 long plus the width, turned about 53 degrees.
    s.GetTransform().SetLocalEulerAngles({0.0f, 0.0f, glm::degrees(std::atan2(d.y, d.x))});
}

// Chalk capitals as strokes on a 4 x 6 grid: each stroke a run of x y digit
// pairs, strokes apart by spaces.
struct ChalkLetter {
    char letter;
    // Each run needs an even number of digits, because Letter reads them two at a time and would
    // otherwise step over a space or the end of the string. "002640 1333" is (0,0) to (2,6) to
    // (4,0), then the crossbar (1,3) to (3,3).
    const char* strokes;
};
constexpr ChalkLetter kChalkLetters[] = {
    {'A', "002640 1333"},
    {'B', "000636453303 3342413000"},
    {'C', "4130100105163645"},
    {'D', "00062644422000"},
    {'E', "40000646 0333"},
    {'G', "45361605011030414323"},
    {'H', "0006 4046 0343"},
    {'I', "2026 1030 1636"},
    {'L', "060040"},
    {'M', "0006234640"},
    {'N', "00064046"},
    {'O', "100105163645413010"},
    {'P', "00063645443303"},
    {'R', "00063645443303 2340"},
    {'S', "453616050413334241301001"},
    {'T', "0646 2620"},
    {'U', "060110304146"},
    {'Y', "062346 2320"},
    {'+', "0343 2125"},
    {'=', "0242 0444"},
    {'2', "05163645440040"},
    {'3', "051636453341301001 1333"},
    {'5', "4606033342413000"},
};

using Polyline = std::vector<glm::vec2>;
// Looks the character up and turns its digits into polylines in grid units, y upwards. A character
// without an entry, such as a space or a small letter, gives no lines, so it shows as a blank of
// normal width.
std::vector<Polyline> Letter(char c) {
    std::vector<Polyline> lines;
    for (const ChalkLetter& entry : kChalkLetters) {
        if (entry.letter != c) continue;
        // Opens the first polyline before any digit is read, since points are added to
        // lines.back().
        lines.emplace_back();
        for (const char* p = entry.strokes; *p; ++p) {
            if (*p == ' ') {
                lines.emplace_back();
                continue;
            }
            lines.back().push_back({static_cast<float>(p[0] - '0'), static_cast<float>(p[1] - '0')});
            // Skips the pair's second digit; the loop's own step then moves on to the next pair or
            // space.
            ++p;
        }
    }
    return lines;
}

// Letters of `cell`-sized strokes side by side, five cells apart, from `origin`.
void WriteChalk(World& world, GameObject& writing, std::string_view text, glm::vec2 origin, float cell) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A glyph is four cells wide, so a step of five leaves one cell between neighbours. The
        // step is taken for blanks too.
        const glm::vec2 shift = origin + glm::vec2(5.0f * cell * static_cast<float>(i), 0.0f);
        for (const Polyline& line : Letter(text[i]))
            for (std::size_t k = 0; k + 1 < line.size(); ++k)
                Stroke(world, writing, shift + line[k] * cell, shift + line[k + 1] * cell, cell * 0.5f, 0.0f, kChalk);
    }
}

}  // namespace

// The upper colour covers the whole wall, and the lower paint, rail and skirting lie over it, each
// shifted along `inward`, a horizontal direction of length one pointing into the room. Heights are
// measured from the floor, found as centre.y - height / 2: with centre.y 1.5 and height 3 the
// lower paint runs from 0 to 1 and the rail sits at 1.
void PaintedWall(World& world, GameObject& parent, const std::string& name, glm::vec3 centre, glm::vec3 size,
                 float height, glm::vec3 inward, const WallPaint& paint) {
    MakeProp(world, parent, name, centre, size, paint.upper);
    const glm::vec3 band = centre + inward * 0.01f;
    // Keeps the wall's length on its longer horizontal side and makes the other 0.1 thick, so one
    // code path serves walls along x and along z: {8, 3, 0.1} gives {8, 0, 0.1}. The y is left at
    // zero for each strip to add its own height.
    const glm::vec3 thin = glm::vec3(size.x > size.z ? size.x : 0.1f, 0.0f, size.z > size.x ? size.z : 0.1f);
    MakeProp(world, parent, "LowerWall", {band.x, centre.y - height * 0.5f + 0.5f, band.z}, thin + glm::vec3(0, 1.0f, 0),
             paint.lower);
    // The rail and skirting go a second 0.01 inward, so that they stand out from the lower paint
    // rather than share its surface.
    MakeProp(world, parent, "Rail", {band.x + inward.x * 0.01f, centre.y - height * 0.5f + 1.0f, band.z + inward.z * 0.01f},
             thin + glm::vec3(0, 0.05f, 0), paint.trim);
    MakeProp(world, parent, "Skirting", {band.x + inward.x * 0.01f, centre.y - height * 0.5f + 0.06f, band.z + inward.z * 0.01f},
             thin + glm::vec3(0, 0.12f, 0), Shade(paint.trim, 0.8f));
}

// The object has no shape of its own. Parts added beneath it use its local frame, so moving or
// turning it carries the whole piece along.
GameObject& Piece(World& world, GameObject& parent, const std::string& name, glm::vec3 at, float yaw) {
    GameObject& piece = world.CreateObject(name, &parent);
    piece.GetTransform().SetLocalPosition(at);
    piece.GetTransform().SetLocalEulerAngles({0.0f, yaw, 0.0f});
    return piece;
}

// Desk and chair are two separate pieces with the same origin and yaw, returned together. The
// origin is the sitter's place on the floor, not the desk's middle: the seat is centred near z = 0
// and the desk top spans z 0.22 to 0.7 in front of it.
DeskAndChair PupilDesk(World& world, GameObject& parent, const std::string& number, glm::vec3 at, float yaw,
                       float seatTop) {
    GameObject& desk = Piece(world, parent, "Desk_" + number, at, yaw);
    constexpr float kTop = 0.64f, kNear = 0.22f, kFar = 0.7f;
    const float middle = (kNear + kFar) * 0.5f;
    Box(world, desk, "Top", {0.0f, kTop - 0.02f, middle}, {0.92f, 0.04f, kFar - kNear}, kWood);
    // A modesty board under the top only: the knees and the chair's seat show
    // beneath it, so a pupil is plainly sitting.
    Box(world, desk, "Front", {0.0f, kTop - 0.14f, kFar - 0.02f}, {0.88f, 0.22f, 0.03f}, Shade(kWood, 0.9f));
    // The side panels are 0.60 high and centred at 0.30, so they reach from the floor to the
    // underside of the top, which fills 0.60 to 0.64.
    for (float side : {-1.0f, 1.0f})
        Box(world, desk, "Side", {side * 0.43f, (kTop - 0.04f) * 0.5f, middle}, {0.04f, kTop - 0.04f, kFar - kNear - 0.04f},
            kMetal);
    Box(world, desk, "Paper", {0.05f, kTop + 0.003f, middle - 0.05f}, {0.22f, 0.006f, 0.28f}, kWhite);
    Box(world, desk, "Pencil", {0.22f, kTop + 0.01f, middle}, {0.02f, 0.02f, 0.16f}, {0.98f, 0.80f, 0.30f, 1});
    MakeShadow(world, desk, {0.0f, 0.008f, middle}, {1.1f, kFar - kNear + 0.3f});

    GameObject& chair = Piece(world, parent, "Chair_" + number, at, yaw);
    // The seat, back, posts and legs are all measured from seatTop, so the chair follows the
    // sitter's size while the desk keeps its height. The seat's front edge, at z 0.28, slides a
    // little under the desk top.
    Box(world, chair, "Seat", {0.0f, seatTop - 0.02f, 0.06f}, {0.5f, 0.05f, 0.44f}, kSeat);
    // The back is wider than a pupil and comes up to the shoulder blades.
    Box(world, chair, "Back", {0.0f, seatTop + 0.3f, -0.19f}, {0.54f, 0.34f, 0.04f}, kSeat);
    for (float x : {-0.23f, 0.23f}) {
        Box(world, chair, "Post", {x, seatTop + 0.2f, -0.19f}, {0.03f, 0.42f, 0.03f}, kMetal);
        for (float z : {-0.15f, 0.26f})
            Box(world, chair, "Leg", {x, (seatTop - 0.04f) * 0.5f, z}, {0.03f, seatTop - 0.04f, 0.03f}, kMetal);
    }
    return {desk, chair};
}

// Here the origin is the middle of the desk on the floor, unlike PupilDesk, and the closed front
// panel is on the +z side.
void TeacherDesk(World& world, GameObject& parent, glm::vec3 at, float yaw) {
    GameObject& desk = Piece(world, parent, "TeacherDesk", at, yaw);
    Box(world, desk, "Top", {0.0f, 0.76f, 0.0f}, {1.6f, 0.05f, 0.8f}, kDarkWood);
    Box(world, desk, "Front", {0.0f, 0.4f, 0.36f}, {1.5f, 0.68f, 0.04f}, Shade(kDarkWood, 0.85f));
    for (float side : {-1.0f, 1.0f}) Box(world, desk, "Side", {side * 0.74f, 0.37f, 0.0f}, {0.05f, 0.74f, 0.76f}, kDarkWood);
    Box(world, desk, "Books", {-0.5f, 0.83f, 0.0f}, {0.3f, 0.1f, 0.22f}, kBooks[1]);
    Disc(world, desk, "Apple", {0.45f, 0.84f, 0.05f}, {0.09f, 0.09f, 0.09f}, {0.88f, 0.25f, 0.22f, 1});
    MakeShadow(world, desk, {0.0f, 0.008f, 0.0f}, {1.9f, 1.1f});
}

// The unit's back is near z = 0 and its boards reach out to z = 0.32. `seed` shifts the colours,
// widths and gaps of the books; it must not be negative, since it feeds the index into kBooks.
void Shelves(World& world, GameObject& parent, glm::vec3 at, float yaw, float width, int seed) {
    GameObject& shelves = Piece(world, parent, "Shelves", at, yaw);
    const float height = 1.5f, depth = 0.32f;
    Box(world, shelves, "Back", {0.0f, height * 0.5f, 0.02f}, {width, height, 0.03f}, Shade(kWood, 0.85f));
    for (float side : {-1.0f, 1.0f})
        Box(world, shelves, "Side", {side * width * 0.5f, height * 0.5f, depth * 0.5f}, {0.04f, height, depth}, kWood);
    for (int level = 0; level < 4; ++level) {
        const float y = 0.05f + 0.47f * static_cast<float>(level);
        Box(world, shelves, "Shelf", {0.0f, y, depth * 0.5f}, {width, 0.04f, depth}, kWood);
        // The fourth board, at 1.46, closes the top and carries no books.
        if (level == 3) break;
        // A row of books of varied heights and colours.
        float x = -width * 0.5f + 0.08f;
        // The row stops 0.12 short of the end because x is a book's left edge and the widest book
        // is 0.08, which keeps the last one inside the side panel.
        for (int b = 0; x < width * 0.5f - 0.12f; ++b) {
            // The factors only stir the pattern. With seed 0 on the lowest board, book 1 gets
            // colour 2, width 0.065 and height 0.26. Heights end at 0.34, below the 0.43 that is
            // free between two boards.
            const int k = (b * 7 + level * 3 + seed) % 5;
            const float w = 0.05f + 0.015f * static_cast<float>((b + seed) % 3);
            const float h = 0.22f + 0.04f * static_cast<float>((b * 5 + level) % 4);
            // One place in six is left empty; x still advances below, so a gap stays in the row.
            // With seed 0 on the lowest board the first gap is at b = 5.
            if ((b + level + seed) % 6 != 5)
                Box(world, shelves, "Book", {x + w * 0.5f, y + 0.02f + h * 0.5f, depth * 0.5f}, {w, h, depth * 0.8f},
                    kBooks[k]);
            x += w + 0.01f;
        }
    }
    MakeShadow(world, shelves, {0.0f, 0.008f, depth * 0.5f}, {width + 0.3f, depth + 0.3f});
}

void Clock(World& world, GameObject& parent, glm::vec3 at, float yaw) {
    GameObject& clock = Piece(world, parent, "Clock", at, yaw);
    Disc(world, clock, "Rim", {0.0f, 0.0f, 0.02f}, {0.42f, 0.04f, 0.42f}, {0.85f, 0.35f, 0.32f, 1});
    Disc(world, clock, "Face", {0.0f, 0.0f, 0.035f}, {0.36f, 0.02f, 0.36f}, kWhite);
    for (int hour = 0; hour < 12; ++hour) {
        // The angle is counted from straight up, hence sine for x and cosine for y: hour 0 lands
        // at the top. The ring of ticks is symmetric, so it looks the same from either side.
        const float a = 6.2831853f * static_cast<float>(hour) / 12.0f;
        Box(world, clock, "Tick", {0.15f * std::sin(a), 0.15f * std::cos(a), 0.05f}, {0.018f, 0.018f, 0.01f}, kInk);
    }
    // Seen from the room, the piece's +x is on the left: ten to the left, two to the right.
    Stroke(world, clock, {0.0f, 0.0f}, {0.085f, 0.05f}, 0.016f, 0.055f, kInk);
    // The longer, thinner hand lies slightly nearer the room than the short one, so it is drawn
    // over it where they cross.
    Stroke(world, clock, {0.0f, 0.0f}, {-0.07f, 0.11f}, 0.012f, 0.06f, kInk);
}

// `kind` picks the paper and the picture by its remainder of three, so kinds 1 and 4 look alike.
// It must not be negative, as the remainder indexes kPapers.
void Poster(World& world, GameObject& parent, glm::vec3 at, float yaw, glm::vec2 size, int kind) {
    GameObject& poster = Piece(world, parent, "Poster", at, yaw);
    static constexpr glm::vec4 kPapers[] = {{0.99f, 0.93f, 0.70f, 1}, {0.78f, 0.90f, 0.98f, 1}, {0.92f, 0.85f, 0.98f, 1}};
    Box(world, poster, "Paper", {0.0f, 0.0f, 0.01f}, {size.x, size.y, 0.01f}, kPapers[kind % 3]);
    // The shorter side sizes the discs, which keeps them round on a paper that is not square.
    const float u = std::min(size.x, size.y);
    switch (kind % 3) {
        case 0:  // the sun and its planets
            Disc(world, poster, "Sun", {-size.x * 0.25f, 0.0f, 0.02f}, {u * 0.35f, 0.01f, u * 0.35f}, {0.98f, 0.70f, 0.25f, 1});
            for (int p = 0; p < 3; ++p)
                Disc(world, poster, "Planet", {size.x * (0.02f + 0.14f * static_cast<float>(p)), u * 0.1f * static_cast<float>(p % 2), 0.02f},
                     glm::vec3(u * (0.1f + 0.03f * static_cast<float>(p)), 0.01f, u * (0.1f + 0.03f * static_cast<float>(p))),
                     kBooks[(p + 1) % 5]);
            break;
        case 1:  // a bar chart
            for (int b = 0; b < 4; ++b) {
                // Bars grow from 0.25 to 0.70 of the paper's height. Adding half of h to the
                // centre puts them all on one base line at -0.4 of the height.
                const float h = size.y * (0.25f + 0.15f * static_cast<float>(b));
                Box(world, poster, "Bar", {size.x * (-0.3f + 0.2f * static_cast<float>(b)), -size.y * 0.4f + h * 0.5f, 0.02f},
                    {size.x * 0.13f, h, 0.01f}, kBooks[b]);
            }
            break;
        default:  // a b c in big letters
            // Each is a plain disc in its own palette colour, spaced evenly about the middle.
            for (int l = 0; l < 3; ++l)
                Disc(world, poster, "Letter", {size.x * (-0.28f + 0.28f * static_cast<float>(l)), 0.0f, 0.02f},
                     {u * 0.26f, 0.01f, u * 0.26f}, kBooks[(l + 2) % 5]);
            break;
    }
}

void Window(World& world, GameObject& parent, const std::string& name, glm::vec3 at, float yaw, glm::vec2 size,
            int seed) {
    GameObject& window = Piece(world, parent, name, at, yaw);
    // The view, from the far sky to the near tree, each a little nearer the glass.
    Box(world, window, "Sky", {0.0f, size.y * 0.12f, 0.005f}, {size.x, size.y * 0.76f, 0.01f}, {0.62f, 0.82f, 0.98f, 1});
    // The hill's upper edge, at -0.14 of the height, overlaps the sky's lower edge at -0.26, so no
    // gap shows between them.
    Box(world, window, "Hill", {0.0f, -size.y * 0.32f, 0.01f}, {size.x, size.y * 0.36f, 0.01f}, {0.55f, 0.78f, 0.45f, 1});
    Disc(world, window, "Cloud", {size.x * (seed % 2 ? 0.2f : -0.25f), size.y * 0.3f, 0.015f},
         {size.x * 0.3f, 0.01f, size.y * 0.12f}, kWhite);
    // An odd seed puts the tree at negative x and the cloud at positive x, an even one the
    // reverse, so the two stay on opposite sides.
    const float treeX = size.x * (seed % 2 ? -0.22f : 0.24f);
    Box(world, window, "Trunk", {treeX, -size.y * 0.22f, 0.02f}, {size.x * 0.05f, size.y * 0.3f, 0.01f}, kDarkWood);
    Disc(world, window, "Crown", {treeX, size.y * 0.02f, 0.025f}, {size.x * 0.34f, 0.01f, size.y * 0.4f},
         {0.30f, 0.60f, 0.32f, 1});
    // The frame and its cross bars.
    const float f = 0.06f;
    for (float side : {-1.0f, 1.0f}) {
        // The uprights begin where the view ends: at width 1.2 the centre is 0.63 and the bar
        // fills 0.60 to 0.66. The extra 2 * f makes both pairs of bars overlap in the corners.
        Box(world, window, "Frame", {side * (size.x + f) * 0.5f, 0.0f, 0.03f}, {f, size.y + 2 * f, 0.06f}, kWhite);
        Box(world, window, "Frame", {0.0f, side * (size.y + f) * 0.5f, 0.03f}, {size.x + 2 * f, f, 0.06f}, kWhite);
    }
    Box(world, window, "Bar", {0.0f, 0.0f, 0.035f}, {0.035f, size.y, 0.03f}, kWhite);
    Box(world, window, "Bar", {0.0f, size.y * 0.1f, 0.035f}, {size.x, 0.035f, 0.03f}, kWhite);
    Box(world, window, "Sill", {0.0f, -size.y * 0.5f - f, 0.08f}, {size.x + 0.25f, 0.04f, 0.16f}, kWhite);
}

// The origin is on the floor under the middle of the door. The frame is one larger slab behind the
// leaf, of which a rim of 0.07 at the sides and 0.06 on top stays visible.
void Door(World& world, GameObject& parent, const std::string& name, glm::vec3 at, float yaw, glm::vec4 color) {
    GameObject& door = Piece(world, parent, name, at, yaw);
    constexpr float kWidth = 0.95f, kHeight = 2.1f;
    Box(world, door, "Frame", {0.0f, kHeight * 0.5f + 0.03f, 0.01f}, {kWidth + 0.14f, kHeight + 0.06f, 0.03f}, kWhite);
    Box(world, door, "Leaf", {0.0f, kHeight * 0.5f, 0.03f}, {kWidth, kHeight, 0.03f}, color);
    Box(world, door, "Pane", {0.0f, kHeight * 0.72f, 0.048f}, {kWidth * 0.45f, kHeight * 0.25f, 0.01f},
        {0.70f, 0.86f, 0.96f, 1});
    Box(world, door, "Panel", {0.0f, kHeight * 0.28f, 0.048f}, {kWidth * 0.7f, kHeight * 0.3f, 0.01f}, Shade(color, 0.88f));
    Box(world, door, "Handle", {kWidth * 0.38f, kHeight * 0.47f, 0.07f}, {0.14f, 0.03f, 0.03f}, kMetal);
}

void NoticeBoard(World& world, GameObject& parent, glm::vec3 at, float yaw, glm::vec2 size) {
    GameObject& board = Piece(world, parent, "NoticeBoard", at, yaw);
    Box(world, board, "Frame", {0.0f, 0.0f, 0.01f}, {size.x + 0.08f, size.y + 0.08f, 0.02f}, kDarkWood);
    Box(world, board, "Cork", {0.0f, 0.0f, 0.022f}, {size.x, size.y, 0.01f}, kCork);
    static constexpr glm::vec4 kNotes[] = {{0.99f, 0.95f, 0.55f, 1}, {0.98f, 0.70f, 0.75f, 1}, kWhite, {0.65f, 0.88f, 0.98f, 1}};
    for (int n = 0; n < 6; ++n) {
        const float x = size.x * (-0.36f + 0.145f * static_cast<float>(n));
        const float y = size.y * (n % 2 ? 0.18f : -0.15f);
        GameObject& note = Box(world, board, "Note", {x, y, 0.03f}, {size.x * 0.16f, size.y * 0.34f, 0.005f}, kNotes[n % 4]);
        // Tilts each note by a fixed amount between -5 and 5 degrees; the six come out as -5, 2,
        // -2, 5, 1 and -3.
        note.GetTransform().SetLocalEulerAngles({0.0f, 0.0f, static_cast<float>((n * 7) % 11) - 5.0f});
        // The pin belongs to the board and not to the note, so the note's tilt does not carry it
        // along.
        MakeProp(world, board, "Pin", {x, y + size.y * 0.14f, 0.04f}, glm::vec3(0.025f), kBooks[n % 5], PrimitiveMesh::Sphere);
    }
}

// `at` is the point on the ceiling, and the lamp hangs down from it. There is no yaw: size.x runs
// along x and size.y along z.
void CeilingLamp(World& world, GameObject& parent, glm::vec3 at, glm::vec2 size) {
    GameObject& lamp = Piece(world, parent, "Lamp", at, 0.0f);
    Box(world, lamp, "Housing", {0.0f, -0.02f, 0.0f}, {size.x + 0.08f, 0.04f, size.y + 0.08f}, kWhite);
    Box(world, lamp, "Glow", {0.0f, -0.045f, 0.0f}, {size.x, 0.01f, size.y}, kLampGlow);
}

void Lockers(World& world, GameObject& parent, glm::vec3 at, float yaw, int count, glm::vec4 color) {
    GameObject& bank = Piece(world, parent, "Lockers", at, yaw);
    constexpr float kWidth = 0.42f, kHeight = 1.85f, kDepth = 0.45f;
    const float total = kWidth * static_cast<float>(count);
    Box(world, bank, "Body", {0.0f, kHeight * 0.5f, kDepth * 0.5f}, {total, kHeight, kDepth}, Shade(color, 0.85f));
    Box(world, bank, "Base", {0.0f, 0.05f, kDepth * 0.5f + 0.01f}, {total, 0.1f, kDepth}, Shade(color, 0.6f));
    for (int i = 0; i < count; ++i) {
        // Centres the row on the origin: three lockers make 1.26, with middles at -0.42, 0 and
        // 0.42.
        const float x = -total * 0.5f + kWidth * (static_cast<float>(i) + 0.5f);
        GameObject& locker = world.CreateObject("Locker", &bank);
        // Each locker's origin is on the front face of the shared body, so its door, vents and
        // handle are placed from there. The door is 0.04 narrower than its share, and the darker
        // body shows through as the seam.
        locker.GetTransform().SetLocalPosition({x, 0.0f, kDepth});
        Box(world, locker, "Door", {0.0f, kHeight * 0.52f, 0.01f}, {kWidth - 0.04f, kHeight - 0.22f, 0.02f}, color);
        for (int v = 0; v < 3; ++v)
            Box(world, locker, "Vent", {0.0f, kHeight * 0.86f - 0.05f * static_cast<float>(v), 0.025f},
                {kWidth * 0.5f, 0.015f, 0.01f}, Shade(color, 0.6f));
        Box(world, locker, "Handle", {kWidth * 0.3f, kHeight * 0.5f, 0.035f}, {0.03f, 0.14f, 0.03f}, Shade(kMetal, 1.2f));
    }
    // The shadow is a strip along the foot of the bank, reaching out in front of it, since the
    // body covers the floor behind.
    MakeShadow(world, bank, {0.0f, 0.006f, kDepth + 0.1f}, {total + 0.2f, 0.4f});
}

void Chalkboard(World& world, GameObject& parent, glm::vec3 at, float yaw, glm::vec2 size, std::string_view text) {
    GameObject& board = Piece(world, parent, "Chalkboard", at, yaw);
    Box(world, board, "Frame", {0.0f, 0.0f, 0.02f}, {size.x + 0.12f, size.y + 0.12f, 0.04f}, kWood);
    Box(world, board, "Slate", {0.0f, 0.0f, 0.045f}, {size.x, size.y, 0.01f}, kBoard);
    Box(world, board, "Tray", {0.0f, -size.y * 0.5f - 0.05f, 0.08f}, {size.x, 0.03f, 0.08f}, kWood);
    Box(world, board, "ChalkStick", {size.x * 0.3f, -size.y * 0.5f - 0.025f, 0.08f}, {0.08f, 0.02f, 0.02f}, kChalk);
    GameObject& writing = world.CreateObject("Chalk", &board);
    writing.GetTransform().SetLocalPosition({0.0f, 0.0f, 0.055f});
    // Whoever reads the board faces the piece's -z, with its +x on their
    // left: the writing is laid out mirrored so it reads left to right.
    writing.GetTransform().SetLocalScale({-1.0f, 1.0f, 1.0f});
    // As large as fits across two thirds of the board, centred in its upper half.
    const float letters = static_cast<float>(text.size());
    // The smaller of two limits wins: three quarters of the width shared by the letters, or 35% of
    // the height over six rows. Ten letters on a 4 by 1.5 board give min(0.06, 0.0875) = 0.06.
    // With empty text the first limit is infinite and the height decides.
    const float cell = std::min(size.x * 0.75f / (letters * 5.0f), size.y * 0.35f / 6.0f);
    // Half the text's width to the negative side, which the mirrored scale turns into the reader's
    // left. In the example above the text starts at -1.5 and its base line is at 0.075.
    const glm::vec2 origin{-letters * 5.0f * cell * 0.5f, size.y * 0.05f};
    WriteChalk(world, writing, text, origin, cell);
    // A line to underline it, and a sum below.
    Stroke(world, writing, {origin.x, origin.y - cell * 1.5f}, {-origin.x, origin.y - cell * 1.5f}, cell * 0.4f, 0.0f,
           kChalk);
    // The sum starts at a fixed spot at the lower left for the reader, at six tenths of the
    // heading's letter size, so a longer heading shrinks it too.
    WriteChalk(world, writing, "2+3=5", {-size.x * 0.3f, -size.y * 0.38f}, cell * 0.6f);
}

void PottedPlant(World& world, GameObject& parent, glm::vec3 at, float scale) {
    GameObject& plant = Piece(world, parent, "Plant", at, 0.0f);
    MakeProp(world, plant, "Pot", {0.0f, 0.18f * scale, 0.0f}, glm::vec3(0.34f, 0.36f, 0.34f) * scale,
             {0.85f, 0.45f, 0.32f, 1}, PrimitiveMesh::Cylinder);
    // Three overlapping balls, the middle one higher. The outer two reach down to 0.34 of the
    // scale, just below the pot's rim at 0.36, so the leaves seem to grow out of it.
    for (int leaf = 0; leaf < 3; ++leaf)
        MakeProp(world, plant, "Leaves", {0.08f * scale * static_cast<float>(leaf - 1), (0.55f + 0.12f * static_cast<float>(leaf % 2)) * scale, 0.0f},
                 glm::vec3(0.36f, 0.42f, 0.36f) * scale, {0.35f, 0.66f, 0.38f, 1}, PrimitiveMesh::Sphere);
    MakeShadow(world, plant, {0.0f, 0.006f, 0.0f}, glm::vec2(0.55f) * scale);
}

}  // namespace schoolday::scene
