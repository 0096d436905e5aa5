#include "render/UiPass.h"

#include <algorithm>

#include <glm/ext/matrix_clip_space.hpp>

#include "platform/ui/Dropdown.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"

namespace schoolday::render {

namespace {
// Corner radius in UI units; screen-filling backdrops stay square.
constexpr float kCornerRadius = 14.0f;
// Layouts not drawn for this many frames are dropped.
constexpr std::uint64_t kLayoutIdleFrames = 120;

// Covers the whole reference frame: a backdrop, drawn out to the window's
// edges so the bars of a wider or taller window match it.
bool IsBackdrop(const platform::Rect& rect) {
    return rect.min.x <= 0.5f && rect.min.y <= 0.5f && rect.max.x >= platform::UiSystem::kReferenceSize.x - 0.5f &&
           rect.max.y >= platform::UiSystem::kReferenceSize.y - 0.5f;
}

bool FillsTheFrame(const platform::Rect& rect) {
    const glm::vec2 size = rect.max - rect.min;
    return size.x >= platform::UiSystem::kReferenceSize.x - 1.0f || size.y >= platform::UiSystem::kReferenceSize.y - 1.0f;
}

TexturedRect ToScreen(const TexturedRect& r, const platform::UiSystem& ui) {
    return {ui.UiToScreen(r.min), ui.UiToScreen(r.max), r.uvMin, r.uvMax};
}

// A widget drawn larger by its object's scale draws its words larger too.
float ScaleOf(const platform::Widget& widget, const platform::Rect& rect) {
    return widget.size.y > 0.0f ? (rect.max.y - rect.min.y) / widget.size.y : 1.0f;
}
}  // namespace

void UiPass::Draw(platform::Runtime& runtime, glm::ivec2 framebuffer, TextureCache& textures, GLuint disc,
                  GLuint fontTexture) {
    disc_ = disc;
    fontTexture_ = fontTexture;
    framebuffer_ = glm::vec2(framebuffer);
    ++frame_;
    const platform::UiSystem& ui = runtime.Ui();
    ui.WidgetsInDrawOrder(runtime.Scene(), widgets_);
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    batch_.Begin(glm::ortho(0.0f, static_cast<float>(framebuffer.x), 0.0f, static_cast<float>(framebuffer.y)));
    for (const platform::Widget* widget : widgets_) DrawWidget(*widget, ui, textures);
    batch_.End();
    std::erase_if(layouts_, [this](const auto& entry) { return frame_ - entry.second.lastUsed > kLayoutIdleFrames; });
}

namespace {
// A button that cannot be pressed now is drawn faded and grey.
glm::vec4 FaceColor(const platform::Image& image) {
    const auto* button = image.GetGameObject().GetComponent<platform::Button>();
    if (!button || button->interactable) return image.color;
    const float grey = glm::dot(glm::vec3(image.color), glm::vec3(0.30f, 0.59f, 0.11f));
    return {glm::mix(glm::vec3(image.color), glm::vec3(grey), 0.75f), image.color.a * 0.6f};
}
}  // namespace

void UiPass::DrawWidget(const platform::Widget& widget, const platform::UiSystem& ui, TextureCache& textures) {
    const platform::Rect rect = widget.ScreenRect();
    if (auto* image = dynamic_cast<const platform::Image*>(&widget)) {
        const GLuint texture = image->sprite ? textures.Get(image->sprite->texture) : 0;
        const glm::vec4 color = FaceColor(*image);
        if (texture) {
            for (const TexturedRect& piece : FilledRect(rect.min, rect.max, {0, 0}, {1, 1}, image->FillAmount()))
                batch_.Add(ToScreen(piece, ui), color, texture);
        } else {
            DrawRounded(rect, color, image->FillAmount(), ui);
        }
    } else if (auto* raw = dynamic_cast<const platform::RawImage*>(&widget)) {
        if (const GLuint texture = textures.Get(raw->texture))
            batch_.Add(ToScreen({rect.min, rect.max, {0, 0}, {1, 1}}, ui), raw->color, texture);
    } else if (auto* text = dynamic_cast<const platform::Text*>(&widget)) {
        DrawText(*text, ui);
    } else if (auto* dropdown = dynamic_cast<const platform::Dropdown*>(&widget)) {
        DrawRounded(rect, {1.0f, 1.0f, 1.0f, 0.95f}, 1.0f, ui);
        const int chosen = dropdown->Value();
        if (chosen >= 0 && static_cast<std::size_t>(chosen) < dropdown->options.size())
            DrawLabel(dropdown->options[static_cast<std::size_t>(chosen)], 28.0f * ScaleOf(widget, rect),
                      {0.15f, 0.15f, 0.2f, 1.0f}, platform::TextAlign::Centre, rect, ui);
    }
}

void UiPass::DrawRounded(const platform::Rect& rect, glm::vec4 color, float fill, const platform::UiSystem& ui) {
    if (color.a <= 0.0f) return;
    if (IsBackdrop(rect)) {
        for (const TexturedRect& piece : FilledRect({0, 0}, framebuffer_, {0.5f, 0.5f}, {0.5f, 0.5f}, fill))
            batch_.Add(piece, color, disc_);
        return;
    }
    const float radius = FillsTheFrame(rect) ? 0.0f : kCornerRadius;
    for (const TexturedRect& piece : RoundedRect(rect.min, rect.max, radius, fill))
        batch_.Add(ToScreen(piece, ui), color, disc_);
}

void UiPass::DrawText(const platform::Text& text, const platform::UiSystem& ui) {
    const platform::Rect rect = text.ScreenRect();
    DrawLabel(text.text, text.fontSize * ScaleOf(text, rect), text.color, text.alignment, rect, ui);
}

void UiPass::DrawLabel(const std::string& text, float fontSize, glm::vec4 color, platform::TextAlign align,
                       const platform::Rect& rect, const platform::UiSystem& ui) {
    if (text.empty() || color.a <= 0.0f || !fontTexture_) return;
    const TextLayout& layout = Layout(text, fontSize, rect.max - rect.min, align);
    for (const PlacedGlyph& g : layout.glyphs)
        batch_.Add(ToScreen({rect.min + g.min, rect.min + g.max, g.uvMin, g.uvMax}, ui), color, fontTexture_);
}

const TextLayout& UiPass::Layout(const std::string& text, float fontSize, glm::vec2 box, platform::TextAlign align) {
    std::string key = text;
    key += '\x1f' + std::to_string(fontSize) + ',' + std::to_string(box.x) + ',' + std::to_string(box.y) + ',' +
           std::to_string(static_cast<int>(align));
    auto [it, added] = layouts_.try_emplace(std::move(key));
    if (added) it->second.layout = LayoutText(font_, text, fontSize, box, align);
    it->second.lastUsed = frame_;
    return it->second.layout;
}

}  // namespace schoolday::render
