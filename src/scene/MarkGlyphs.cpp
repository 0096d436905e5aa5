/*
 * Paints the tick and cross as small textures from line strokes and lays them out beside verdict
 * texts. The distance from a pixel to its nearest stroke sets that pixel's opacity, while its
 * colour stays white for the image to tint. The finished sprites are kept for the whole run and
 * shared by every mark. Verdict labels are placed from an estimated text width, so the mark's
 * position follows the words without measuring the drawn text.
 */
#include "scene/MarkGlyphs.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include <glm/geometric.hpp>

#include "scene/UiFactory.h"

namespace schoolday::scene {

namespace {
struct Stroke {
    glm::vec2 from, to;
};

// Projects `p` onto the stroke and clamps the result to its ends, which is what rounds them: past
// an end, the distance is to the end point itself. The two ends must differ, as the squared length
// is the divisor.
float DistanceToStroke(glm::vec2 p, const Stroke& s) {
    const glm::vec2 along = s.to - s.from;
    const float t = std::clamp(glm::dot(p - s.from, along) / glm::dot(along, along), 0.0f, 1.0f);
    return glm::length(p - (s.from + along * t));
}

// Thick round-ended strokes on a square, in units of the square's side.
std::shared_ptr<const platform::Sprite> Paint(const std::string& name, const std::vector<Stroke>& strokes) {
    constexpr int kSize = 64;
    constexpr float kHalfWidth = 0.075f;
    auto texture = std::make_shared<platform::Texture>();
    texture->name = name;
    texture->width = texture->height = kSize;
    texture->rgba.assign(kSize * kSize * 4, 255);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const glm::vec2 p{(static_cast<float>(x) + 0.5f) / kSize, (static_cast<float>(y) + 0.5f) / kSize};
            // Starts well beyond the half width, so a pixel with no stroke near it comes out
            // clear.
            float nearest = 1.0f;
            for (const Stroke& s : strokes) nearest = std::min(nearest, DistanceToStroke(p, s));
            // One pixel of soft edge.
            const float alpha = std::clamp((kHalfWidth - nearest) * kSize + 0.5f, 0.0f, 1.0f);
            // Only the fourth byte of each pixel is written; red, green and blue keep the 255 of
            // the fill. Pixel (2, 1) has its alpha at (64 + 2) * 4 + 3 = 267.
            texture->rgba[static_cast<std::size_t>((y * kSize + x) * 4 + 3)] = static_cast<std::uint8_t>(255.0f * alpha);
        }
    auto sprite = std::make_shared<platform::Sprite>();
    sprite->texture = texture;
    sprite->name = name;
    return sprite;
}
}  // namespace

// The first call paints both marks, whichever is asked for; later calls hand out the same two
// sprites.
std::shared_ptr<const platform::Sprite> MarkSprite(Mark mark) {
    // Rows run from the bottom, so y grows upwards here.
    static const auto tick = Paint("tick", {{{0.16f, 0.50f}, {0.40f, 0.24f}}, {{0.40f, 0.24f}, {0.86f, 0.80f}}});
    static const auto cross = Paint("cross", {{{0.22f, 0.22f}, {0.78f, 0.78f}}, {{0.22f, 0.78f}, {0.78f, 0.22f}}});
    return mark == Mark::Tick ? tick : cross;
}

platform::Image& MakeMark(platform::World& world, platform::GameObject& parent, const std::string& name,
                          glm::vec2 centre, float size, Mark mark, glm::vec4 color) {
    platform::GameObject& object = MakePanel(world, parent, name, centre, {size, size}, color, false);
    // Relies on MakePanel having put an Image on the object, since the result is dereferenced
    // unchecked.
    auto& image = *object.GetComponent<platform::Image>();
    image.sprite = MarkSprite(mark);
    return image;
}

// Widths of the game's sans-serif face in ems, by kind of letter: near
// enough to put a mark beside a line without touching it.
float EstimatedTextWidth(const std::string& text, float fontSize) {
    // Counts bytes: a letter outside ASCII in UTF-8 adds 0.6 for each of its bytes. "Well" gives
    // 0.9 + 0.6 + 0.36 + 0.36 = 2.22 ems, or 88.8 at size 40.
    float ems = 0.0f;
    for (char c : text) {
        if (c == ' ' || c == '.' || c == ',' || c == '!' || c == 'i' || c == 'l' || c == 'j' || c == 't' || c == 'f' ||
            c == 'I' || c == 'r')
            ems += 0.36f;
        else if (c == 'm' || c == 'w' || c == 'M' || c == 'W')
            ems += 0.9f;
        else if (c >= 'A' && c <= 'Z')
            ems += 0.7f;
        else
            ems += 0.6f;
    }
    return ems * fontSize;
}

platform::GameObject& MakeVerdictLabel(platform::World& world, platform::GameObject& parent, const std::string& name,
                                       glm::vec2 centre, const std::string& text, float fontSize, Mark mark,
                                       glm::vec4 color, bool onCard) {
    const float width = EstimatedTextWidth(text, fontSize);
    // The words move right by half the mark, so mark and words together stay centred.
    const float markSize = fontSize * 1.1f;
    // With width 200 and size 40 the mark is 44 wide: the words run from -78 to 122 about `centre`
    // and the mark from -126.4 to -82.4, a gap of 4.4.
    const glm::vec2 wordsCentre{centre.x + markSize * 0.5f, centre.y};
    platform::GameObject* root = &parent;
    if (onCard) {
        constexpr glm::vec4 kCard{0.99f, 0.97f, 0.90f, 0.94f};
        root = &MakePanel(world, parent, name, centre, {width + markSize + fontSize * 1.6f, fontSize * 1.7f}, kCard, false);
    }
    auto& label = MakeLabel(world, *root, onCard ? "Label" : name, wordsCentre, {width + fontSize, fontSize * 1.5f}, text,
                            fontSize);
    label.color = color;
    MakeMark(world, label.GetGameObject(), "Mark", {wordsCentre.x - width * 0.5f - markSize * 0.6f, centre.y}, markSize,
             mark, color);
    // The outermost object is returned, so the caller shows or hides card, words and mark through
    // one object.
    platform::GameObject& verdict = onCard ? *root : label.GetGameObject();
    verdict.SetActive(false);
    return verdict;
}

}  // namespace schoolday::scene
