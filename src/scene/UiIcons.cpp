#include "scene/UiIcons.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>

namespace schoolday::scene {

namespace {
constexpr int kIconSize = 64;

// Coverage 0..1 of a point of the icon, in units of 0..1 from the bottom-left.
using Shape = std::function<float(float x, float y)>;

// Soft edges: full inside, fading over about a pixel and a half.
float Inside(float distanceOutside) { return std::clamp(0.5f - distanceOutside * kIconSize / 1.5f, 0.0f, 1.0f); }

// Inside gives one half at distance 0, so points in the box or on its edge get 1 directly. Beyond
// the edge, coverage reaches 0 at about 0.012, three quarters of a pixel.
float Box(float x, float y, float x0, float y0, float x1, float y1) {
    const float dx = std::max({x0 - x, x - x1, 0.0f});
    const float dy = std::max({y0 - y, y - y1, 0.0f});
    const float outside = std::sqrt(dx * dx + dy * dy);
    return outside > 0.0f ? Inside(outside) : 1.0f;
}

// With radius 0 this is a filled disc: the keyhole's width of 0.14 gives a disc of radius 0.07.
float Ring(float x, float y, float cx, float cy, float radius, float width) {
    const float r = std::hypot(x - cx, y - cy);
    return Inside(std::abs(r - radius) - width * 0.5f);
}

// t is the nearest point's place along the line, held to 0..1 so that the ends come out round. The
// two ends must differ, or the division is by zero.
float Segment(float x, float y, float ax, float ay, float bx, float by, float width) {
    const float vx = bx - ax, vy = by - ay;
    const float t = std::clamp(((x - ax) * vx + (y - ay) * vy) / (vx * vx + vy * vy), 0.0f, 1.0f);
    return Inside(std::hypot(x - (ax + t * vx), y - (ay + t * vy)) - width * 0.5f);
}

std::shared_ptr<const platform::Sprite> Paint(const std::string& name, const Shape& shape) {
    auto texture = std::make_shared<platform::Texture>();
    texture->name = name;
    texture->width = texture->height = kIconSize;
    texture->rgba.assign(kIconSize * kIconSize * 4, 0);
    for (int row = 0; row < kIconSize; ++row)
        for (int column = 0; column < kIconSize; ++column) {
            const float x = (static_cast<float>(column) + 0.5f) / kIconSize;
            const float y = (static_cast<float>(row) + 0.5f) / kIconSize;
            std::uint8_t* px = &texture->rgba[static_cast<std::size_t>((row * kIconSize + column) * 4)];
            px[0] = px[1] = px[2] = 255;
            // Clamped because a float outside the byte's range has no defined conversion.
            px[3] = static_cast<std::uint8_t>(255.0f * std::clamp(shape(x, y), 0.0f, 1.0f));
        }
    auto sprite = std::make_shared<platform::Sprite>();
    sprite->texture = texture;
    sprite->name = name;
    return sprite;
}

float Speaker(float x, float y) {
    // The box and the cone widening to the right.
    const float box = Box(x, y, 0.12f, 0.38f, 0.30f, 0.62f);
    const float spread = std::clamp((x - 0.30f) / 0.22f, 0.0f, 1.0f);
    const float half = 0.12f + 0.22f * spread;
    const float cone = x >= 0.28f && x <= 0.52f ? Box(0.5f, y, 0.0f, 0.5f - half, 1.0f, 0.5f + half) : 0.0f;
    return std::max(box, cone);
}

// A five-pointed star: inside when the point lies within the star's radius
// at its angle, which swings between the outer and the inner radius.
float Star(float x, float y) {
    const float dx = x - 0.5f, dy = y - 0.52f;
    const float r = std::hypot(dx, dy);
    constexpr float kPi = 3.14159265f;
    const float angle = std::atan2(dx, dy);  // 0 at the top point
    const float sector = 2.0f * kPi / 5.0f;
    const float a = std::abs(std::fmod(angle + kPi * 2.0f + sector * 0.5f, sector) - sector * 0.5f) / (sector * 0.5f);
    // Straight edges between the points: the radius falls from outer to inner.
    const float outer = 0.47f, inner = 0.19f;
    const float edge = outer * inner / (inner + (outer - inner) * a);
    return Inside((r - edge) * 0.8f);
}
}  // namespace

std::shared_ptr<const platform::Sprite> StarSprite() {
    static const auto star = Paint("star", Star);
    return star;
}

std::shared_ptr<const platform::Sprite> CoinSprite() {
    static const auto coin = Paint("coin", [](float x, float y) {
        // A disc with a ring pressed in near its rim.
        const float disc = Inside(std::hypot(x - 0.5f, y - 0.5f) - 0.45f);
        return disc * (1.0f - 0.45f * Ring(x, y, 0.5f, 0.5f, 0.33f, 0.06f));
    });
    return coin;
}

std::shared_ptr<const platform::Sprite> LockSprite() {
    static const auto lock = Paint("lock", [](float x, float y) {
        const float body = Box(x, y, 0.18f, 0.08f, 0.82f, 0.52f);
        // The shackle: the upper half of a ring standing on the body.
        const float shackle = y >= 0.50f ? Ring(x, y, 0.5f, 0.62f, 0.20f, 0.09f) : 0.0f;
        // The legs stand at 0.30 and 0.70, the ring's centre minus and plus its radius, and share
        // its width of 0.09, so they carry on its sides.
        const float legs = std::max(Box(x, y, 0.255f, 0.50f, 0.345f, 0.62f), Box(x, y, 0.655f, 0.50f, 0.745f, 0.62f));
        // The keyhole is cut out of the body.
        const float hole = std::max(Ring(x, y, 0.5f, 0.33f, 0.0f, 0.14f), Box(x, y, 0.47f, 0.17f, 0.53f, 0.30f));
        return std::max({body * (1.0f - hole), shackle, legs});
    });
    return lock;
}

std::shared_ptr<const platform::Sprite> SpeakerSprite(bool soundOn) {
    // Both pictures are painted on the first call, whichever is asked for.
    static const auto on = Paint("speaker-on", [](float x, float y) {
        const float waves = x > 0.55f ? std::max(Ring(x, y, 0.42f, 0.5f, 0.22f, 0.07f), Ring(x, y, 0.42f, 0.5f, 0.38f, 0.07f))
                                      : 0.0f;
        // Only the part of each wave in front of the cone.
        const float inFront = std::abs(y - 0.5f) < (x - 0.42f) * 1.1f ? 1.0f : 0.0f;
        return std::max(Speaker(x, y), waves * inFront);
    });
    static const auto off = Paint("speaker-off", [](float x, float y) {
        const float cross = std::max(Segment(x, y, 0.62f, 0.36f, 0.88f, 0.64f, 0.08f),
                                     Segment(x, y, 0.62f, 0.64f, 0.88f, 0.36f, 0.08f));
        return std::max(Speaker(x, y), cross);
    });
    return soundOn ? on : off;
}

}  // namespace schoolday::scene
