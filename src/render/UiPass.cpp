#include "render/UiPass.h"

#include <algorithm>

#include <glm/ext/matrix_clip_space.hpp>

#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"

namespace schoolday::render {

namespace {
// Corner radius in UI units; widgets that fill the window stay square.
constexpr float kCornerRadius = 14.0f;
// Layouts not drawn for this many frames are dropped.
constexpr std::uint64_t kLayoutIdleFrames = 120;
// How far a pressed button sinks, in UI units.
constexpr float kPressDepth = 4.0f;
constexpr glm::vec4 kDropdownFace{1.0f, 1.0f, 1.0f, 0.95f};
constexpr glm::vec4 kDropdownInk{0.15f, 0.15f, 0.2f, 1.0f};
constexpr glm::vec4 kDropdownRow{0.96f, 0.96f, 0.98f, 1.0f};
constexpr glm::vec4 kDropdownMarked{0.98f, 0.78f, 0.32f, 1.0f};
constexpr float kDropdownFontSize = 32.0f;

// A widget drawn larger by its object's scale draws its words larger too.
float ScaleOf(const platform::Widget& widget) {
    const platform::Rect rect = widget.ScreenRect();
    return widget.size.y > 0.0f ? (rect.max.y - rect.min.y) / widget.size.y : 1.0f;
}

// A button that cannot be pressed now is drawn faded and grey; one held down
// darker, as if in shadow.
glm::vec4 FaceColor(const platform::Image& image) {
    const auto* button = image.GetGameObject().GetComponent<platform::Button>();
    if (!button) return image.color;
    if (button->Pressed()) return {glm::vec3(image.color) * 0.78f, image.color.a};
    if (button->interactable) return image.color;
    const float grey = glm::dot(glm::vec3(image.color), glm::vec3(0.30f, 0.59f, 0.11f));
    return {glm::mix(glm::vec3(image.color), glm::vec3(grey), 0.75f), image.color.a * 0.6f};
}

platform::Rect Moved(platform::Rect rect, glm::vec2 by) { return {rect.min + by, rect.max + by}; }

// As UiSystem::OpenDropdown finds it, from the widgets already gathered.
const platform::Dropdown* TopmostOpenList(const std::vector<platform::Widget*>& widgets) {
    for (auto it = widgets.rbegin(); it != widgets.rend(); ++it)
        if (const auto* dropdown = dynamic_cast<const platform::Dropdown*>(*it); dropdown && dropdown->IsOpen())
            return dropdown;
    return nullptr;
}

// A small downward arrow at the right end of a closed drop-down's box.
void AddArrow(UiQueue& queue, const platform::Rect& box, GLuint disc) {
    const float height = box.max.y - box.min.y;
    const glm::vec2 tip{box.max.x - height * 0.5f, box.min.y + height * 0.35f};
    // Stacked bars, each narrower, make a triangle.
    constexpr int kBars = 6;
    const float barHeight = height * 0.3f / kBars;
    for (int i = 0; i < kBars; ++i) {
        const float half = (static_cast<float>(i) + 1.0f) * height * 0.05f;
        const float y = tip.y + barHeight * static_cast<float>(i);
        queue.Add({{tip.x - half, y}, {tip.x + half, y + barHeight}, {0.5f, 0.5f}, {0.5f, 0.5f}}, kDropdownInk, disc, true);
    }
}
}  // namespace

void UiPass::Draw(platform::Runtime& runtime, glm::ivec2 framebuffer, TextureCache& textures, GLuint disc,
                  GLuint fontTexture) {
    disc_ = disc;
    fontTexture_ = fontTexture;
    framebuffer_ = glm::vec2(framebuffer);
    ++frame_;
    texts_.clear();
    const platform::UiSystem& ui = runtime.Ui();
    pressedButton_ = ui.PressedButton();
    ui.WidgetsInDrawOrder(runtime.Scene(), widgets_);
    queue_.Clear();
    for (const platform::Widget* widget : widgets_) DrawWidget(*widget, ui, textures);
    // An open list lies over everything else, as it takes every press.
    if (const platform::Dropdown* open = TopmostOpenList(widgets_)) {
        for (int row = 0; row < static_cast<int>(open->options.size()); ++row) {
            const platform::Rect rect = ui.OptionScreenRect(*open, row);
            const bool marked = row == open->Highlighted();
            DrawRounded(rect, marked ? kDropdownMarked : kDropdownRow, 1.0f, ui.Scale());
            DrawLabel(*open,
                      {open->options[static_cast<std::size_t>(row)], kDropdownFontSize * ScaleOf(*open), kDropdownInk,
                       platform::TextAlign::Centre},
                      rect, ui.Scale());
        }
    }
    queue_.Draw(batch_, glm::ortho(0.0f, static_cast<float>(framebuffer.x), 0.0f, static_cast<float>(framebuffer.y)));
    std::erase_if(layouts_, [this](const auto& entry) { return frame_ - entry.second.lastUsed > kLayoutIdleFrames; });
}

void UiPass::DrawWidget(const platform::Widget& widget, const platform::UiSystem& ui, TextureCache& textures) {
    const float scale = ui.Scale();
    platform::Rect rect = ui.ScreenRectOf(widget);
    // Every part of the button held down sinks with it.
    if (pressedButton_ && platform::UiSystem::ButtonFor(&widget) == pressedButton_)
        rect = Moved(rect, {0.0f, -kPressDepth * scale});
    if (auto* image = dynamic_cast<const platform::Image*>(&widget)) {
        const GLuint texture = image->sprite ? textures.Get(image->sprite->texture) : 0;
        const glm::vec4 color = FaceColor(*image);
        if (texture) {
            for (const TexturedRect& piece : FilledRect(rect.min, rect.max, {0, 0}, {1, 1}, image->FillAmount()))
                queue_.Add(piece, color, texture, false);
        } else {
            DrawRounded(rect, color, image->FillAmount(), scale);
        }
    } else if (auto* raw = dynamic_cast<const platform::RawImage*>(&widget)) {
        if (const GLuint texture = textures.Get(raw->texture))
            queue_.Add({rect.min, rect.max, {0, 0}, {1, 1}}, raw->color, texture, false);
    } else if (auto* text = dynamic_cast<const platform::Text*>(&widget)) {
        DrawLabel(*text, {text->text, text->fontSize * ScaleOf(*text), text->color, text->alignment}, rect, scale);
    } else if (auto* dropdown = dynamic_cast<const platform::Dropdown*>(&widget)) {
        DrawDropdown(*dropdown, rect, scale);
    }
}

void UiPass::DrawDropdown(const platform::Dropdown& dropdown, const platform::Rect& rect, float scale) {
    DrawRounded(rect, kDropdownFace, 1.0f, scale);
    const int chosen = dropdown.Value();
    // The words stay clear of the arrow.
    const float arrowRoom = rect.max.y - rect.min.y;
    const platform::Rect words{{rect.min.x + arrowRoom, rect.min.y}, {rect.max.x - arrowRoom, rect.max.y}};
    if (chosen >= 0 && static_cast<std::size_t>(chosen) < dropdown.options.size())
        DrawLabel(dropdown,
                  {dropdown.options[static_cast<std::size_t>(chosen)], kDropdownFontSize * ScaleOf(dropdown),
                   kDropdownInk, platform::TextAlign::Centre},
                  words, scale);
    AddArrow(queue_, rect, disc_);
}

void UiPass::DrawRounded(const platform::Rect& rect, glm::vec4 color, float fill, float scale) {
    if (color.a <= 0.0f) return;
    const glm::vec2 size = rect.max - rect.min;
    const bool fillsTheWindow = size.x >= framebuffer_.x - 1.0f || size.y >= framebuffer_.y - 1.0f;
    const float radius = fillsTheWindow ? 0.0f : kCornerRadius * scale;
    // Only the middle of the disc texture is solid; its rim fades out.
    for (const TexturedRect& piece : RoundedRect(rect.min, rect.max, radius, fill))
        queue_.Add(piece, color, disc_, piece.uvMin == glm::vec2(0.5f) && piece.uvMax == glm::vec2(0.5f));
}

// Laid out in UI units, so a text shrinks to fit the same at any window
// size, but never below the smallest size readable on this screen.
void UiPass::DrawLabel(const platform::Widget& owner, const Label& label, const platform::Rect& rect, float scale) {
    if (label.text.empty() || label.color.a <= 0.0f || !fontTexture_ || scale <= 0.0f) return;
    const float smallest = std::max(kSmallestFontSize, kSmallestReadablePixels / scale);
    const TextLayout& layout = Layout(label.text, label.fontSize, (rect.max - rect.min) / scale, label.align, smallest);
    if (layout.glyphs.empty()) return;
    platform::Rect words{rect.max, rect.min};
    for (const PlacedGlyph& g : layout.glyphs) {
        const glm::vec2 min = rect.min + g.min * scale, max = rect.min + g.max * scale;
        queue_.Add({min, max, g.uvMin, g.uvMax}, label.color, fontTexture_, false);
        words.min = glm::min(words.min, min);
        words.max = glm::max(words.max, max);
    }
    if (notingTexts_) texts_.push_back({&owner, label.text, rect, words, layout.fontSize * scale});
}

const TextLayout& UiPass::Layout(const std::string& text, float fontSize, glm::vec2 box, platform::TextAlign align,
                                 float smallest) {
    std::string key = text;
    key += '\x1f' + std::to_string(fontSize) + ',' + std::to_string(box.x) + ',' + std::to_string(box.y) + ',' +
           std::to_string(static_cast<int>(align)) + ',' + std::to_string(smallest);
    auto [it, added] = layouts_.try_emplace(std::move(key));
    if (added) it->second.layout = LayoutText(font_, text, fontSize, box, align, smallest);
    it->second.lastUsed = frame_;
    return it->second.layout;
}

}  // namespace schoolday::render
