// UiPass: the screen UI on top of the world, widget by widget in the
// UiSystem's draw order, each where UiSystem::ScreenRectOf places it (the
// same mapping clicks go through).
//   Image     rounded rectangle in its colour, or its sprite tinted; a fill
//             amount below one draws the left part only; one that covers the
//             whole window (a backdrop) stays square
//   RawImage  its texture, tinted
//   Text      wrapped to its rectangle and shrunk until it fits, but never
//             below kSmallestReadablePixels on the screen
//   Dropdown  a box with the chosen option and an arrow; open, the list of
//             options below it with the chosen one marked
//   Button    nothing of its own: its Image and label draw it, darker and
//             pushed down a little while it is pressed
// Every text drawn is listed in Texts() until the next frame, with its box,
// the rectangle its words cover and their size in pixels. The quads go out
// through a UiQueue, which blends only the see-through ones.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "platform/Runtime.h"
#include "platform/ui/Text.h"
#include "render/FontAtlas.h"
#include "render/QuadBatch.h"
#include "render/TextLayout.h"
#include "render/TextureCache.h"
#include "render/UiQueue.h"

namespace schoolday::render {

// One text as drawn in the last frame, in window pixels.
struct DrawnText {
    // The widget it belongs to; valid until the scene changes.
    const platform::Widget* widget = nullptr;
    std::string text;
    platform::Rect box;
    platform::Rect words;
    float pixelSize = 0.0f;
};

class UiPass {
public:
    UiPass(QuadBatch& batch, const FontAtlas& font) : batch_(batch), font_(font) {}

    void Draw(platform::Runtime& runtime, glm::ivec2 framebuffer, TextureCache& textures, GLuint disc,
              GLuint fontTexture);
    std::size_t WidgetCount() const { return widgets_.size(); }
    // Whether frames note the texts they draw, for Texts(). Off in play,
    // where nothing reads them.
    void NoteTexts(bool on) { notingTexts_ = on; }
    const std::vector<DrawnText>& Texts() const { return texts_; }

private:
    struct CachedLayout {
        TextLayout layout;
        std::uint64_t lastUsed = 0;
    };
    struct Label {
        const std::string& text;
        float fontSize;
        glm::vec4 color;
        platform::TextAlign align;
    };

    void DrawWidget(const platform::Widget& widget, const platform::UiSystem& ui, TextureCache& textures);
    void DrawDropdown(const platform::Dropdown& dropdown, const platform::Rect& rect, float scale);
    void DrawLabel(const platform::Widget& owner, const Label& label, const platform::Rect& rect, float scale);
    void DrawRounded(const platform::Rect& rect, glm::vec4 color, float fill, float scale);
    const TextLayout& Layout(const std::string& text, float fontSize, glm::vec2 box, platform::TextAlign align,
                             float smallest);

    QuadBatch& batch_;
    UiQueue queue_;
    const FontAtlas& font_;
    GLuint disc_ = 0, fontTexture_ = 0;
    glm::vec2 framebuffer_{0.0f};
    std::vector<platform::Widget*> widgets_;
    std::vector<DrawnText> texts_;
    bool notingTexts_ = false;
    const platform::Button* pressedButton_ = nullptr;
    std::unordered_map<std::string, CachedLayout> layouts_;
    std::uint64_t frame_ = 0;
};

}  // namespace schoolday::render
