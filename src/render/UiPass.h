// UiPass: the screen UI on top of the world, widget by widget in the
// UiSystem's draw order, in the 1280x720 reference frame scaled to fit the
// window whole and centred (the same mapping clicks go through).
//   Image     rounded rectangle in its colour, or its sprite tinted; a fill
//             amount below one draws the left part only; a plain one that
//             covers the whole frame (a backdrop) reaches the window's edges
//   RawImage  its texture, tinted
//   Text      wrapped to its rectangle and shrunk until it fits
//   Dropdown  a box with the chosen option
//   Button    nothing of its own: its Image and label draw it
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

namespace schoolday::render {

class UiPass {
public:
    UiPass(QuadBatch& batch, const FontAtlas& font) : batch_(batch), font_(font) {}

    void Draw(platform::Runtime& runtime, glm::ivec2 framebuffer, TextureCache& textures, GLuint disc,
              GLuint fontTexture);
    std::size_t WidgetCount() const { return widgets_.size(); }

private:
    struct CachedLayout {
        TextLayout layout;
        std::uint64_t lastUsed = 0;
    };

    void DrawWidget(const platform::Widget& widget, const platform::UiSystem& ui, TextureCache& textures);
    void DrawText(const platform::Text& text, const platform::UiSystem& ui);
    void DrawLabel(const std::string& text, float fontSize, glm::vec4 color, platform::TextAlign align,
                   const platform::Rect& rect, const platform::UiSystem& ui);
    void DrawRounded(const platform::Rect& rect, glm::vec4 color, float fill, const platform::UiSystem& ui);
    const TextLayout& Layout(const std::string& text, float fontSize, glm::vec2 box, platform::TextAlign align);

    QuadBatch& batch_;
    const FontAtlas& font_;
    GLuint disc_ = 0, fontTexture_ = 0;
    glm::vec2 framebuffer_{0.0f};
    std::vector<platform::Widget*> widgets_;
    std::unordered_map<std::string, CachedLayout> layouts_;
    std::uint64_t frame_ = 0;
};

}  // namespace schoolday::render
