/*
 * Turns a JSON picture description into a sprite in two steps that meet only in the sprite's name.
 * Describing checks the JSON and returns a sprite without a texture, named by kind and value;
 * painting reads that name back, draws the pixels and attaches them. Finished sprites are
 * remembered by name through weak pointers behind one mutex, so equal descriptions share a texture
 * while it is in use. The name prefixes written when describing must therefore match those tested
 * when painting.
 */
#include "scene/content/PictureFactory.h"

#include <algorithm>
#include <mutex>
#include <optional>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "scene/content/Drawings.h"
#include "scene/content/JsonKind.h"
#include "scene/content/PixelCanvas.h"
#include "scene/content/StrokeFont.h"

namespace schoolday::scene {

namespace {

constexpr Rgba kPaper{252, 250, 242};
constexpr Rgba kRuling{204, 218, 238};
constexpr Rgba kPencil{46, 46, 70};
// Compared with std::string::size(), so it counts bytes.
constexpr std::size_t kLongestText = 24;
constexpr std::string_view kExamples = R"({"text": "7"}, {"drawing": "house"} or {"color": "red"})";

struct NamedColor {
    std::string_view name;
    Rgba color;
};

// The order here is the order of ColorNames() and of the list in the error message. Both spellings
// of grey have the same values but make two separate pictures, since the name is the key.
constexpr NamedColor kColors[] = {
    {"red", {214, 52, 46}},   {"orange", {244, 140, 40}}, {"yellow", {248, 212, 50}}, {"green", {70, 164, 70}},
    {"blue", {60, 116, 214}}, {"purple", {136, 80, 190}}, {"pink", {240, 130, 176}},  {"brown", {140, 90, 52}},
    {"black", {30, 30, 34}},  {"white", {250, 250, 250}}, {"grey", {140, 140, 146}},  {"gray", {140, 140, 146}},
};

std::string Listed(const std::vector<std::string_view>& names) {
    std::string list;
    for (std::string_view name : names) list += (list.empty() ? "" : ", ") + std::string(name);
    return list;
}

// Makes an offending character readable in a message. Going through unsigned char keeps bytes
// above 127 from turning negative: the byte 0xC3 shows as code 195. A space would also show as its
// code, 32, because quotes around it are easy to overlook.
std::string Shown(char c) {
    const unsigned char code = static_cast<unsigned char>(c);
    if (code > 32 && code < 127) return std::string("'") + c + "'";
    return "the character code " + std::to_string(code);
}

// The result points into the constant table, so it stays valid; null means the name is unknown.
const NamedColor* FindColor(std::string_view name) {
    for (const NamedColor& entry : kColors)
        if (entry.name == name) return &entry;
    return nullptr;
}

// On a 128-pixel picture this rules six lines, at y = 14, 34, 54, 74, 94 and 114.
void RuledPaper(PixelCanvas& canvas) {
    for (float y = 14.0f; y < kPictureSize; y += 20.0f)
        canvas.Line({0.0f, y}, {static_cast<float>(kPictureSize), y}, 1.0f, kRuling);
}

// The pixels of a picture from its name ("text:7", "drawing:house",
// "color:red"); the name was checked when the picture was described.
std::vector<std::uint8_t> PaintByName(std::string_view name) {
    if (name.starts_with("color:")) {
        const NamedColor* entry = FindColor(name.substr(6));
        const Rgba color = entry ? entry->color : kPaper;
        // Three quarters of the colour, rounded down: red's 214, 52, 46 becomes 160, 39, 34. The
        // canvas starts out entirely in this darker tone, and the box then covers all but a
        // four-pixel border.
        const Rgba rim{static_cast<std::uint8_t>(color.r * 3 / 4), static_cast<std::uint8_t>(color.g * 3 / 4),
                       static_cast<std::uint8_t>(color.b * 3 / 4)};
        PixelCanvas canvas(kPictureSize, rim);
        canvas.Fill(shapes::Box({4, 4}, {kPictureSize - 4, kPictureSize - 4}), color);
        return canvas.TakePixels();
    }
    PixelCanvas canvas(kPictureSize, kPaper);
    if (name.starts_with("text:")) {
        RuledPaper(canvas);
        DrawHandwriting(canvas, name.substr(5), kPencil);
    } else if (name.starts_with("drawing:")) {
        PaintDrawing(name.substr(8), canvas);
    }
    return canvas.TakePixels();
}

std::shared_ptr<const platform::Sprite> Described(std::string name) {
    return std::make_shared<const platform::Sprite>(platform::Sprite{nullptr, std::move(name)});
}

std::shared_ptr<const platform::Sprite> Text(const std::string& text, std::string& error) {
    // True for an empty string as well as for one made only of spaces.
    if (text.find_first_not_of(' ') == std::string::npos) {
        error = R"("text" is empty; write the student's answer, e.g. {"text": "7"})";
        return nullptr;
    }
    if (text.size() > kLongestText) {
        error = "\"text\" has " + std::to_string(text.size()) + " characters; a picture holds at most " +
                std::to_string(kLongestText) + ", so give a longer answer on a text paper";
        return nullptr;
    }
    if (const std::optional<char> bad = FirstWithoutShape(text)) {
        error = "\"text\" uses " + Shown(*bad) +
                ", which the handwriting has no shape for; use letters, digits, spaces and + - = ? ! . , : / ' ( )";
        return nullptr;
    }
    return Described("text:" + text);
}

std::shared_ptr<const platform::Sprite> Drawing(const std::string& name, std::string& error) {
    const auto& names = DrawingNames();
    if (std::find(names.begin(), names.end(), name) == names.end()) {
        error = "\"drawing\" is \"" + name + "\", which is not a drawing we can draw; use one of " + Listed(names);
        return nullptr;
    }
    return Described("drawing:" + name);
}

std::shared_ptr<const platform::Sprite> Swatch(const std::string& name, std::string& error) {
    if (FindColor(name)) return Described("color:" + name);
    error = "\"color\" is \"" + name + "\", which is not a colour we know; use one of " + Listed(ColorNames());
    return nullptr;
}

}  // namespace

// Built on the first call and kept for the whole run; the views point at string literals, so they
// cannot dangle.
const std::vector<std::string_view>& ColorNames() {
    static const std::vector<std::string_view> names = [] {
        std::vector<std::string_view> list;
        for (const NamedColor& entry : kColors) list.push_back(entry.name);
        return list;
    }();
    return names;
}

std::shared_ptr<const platform::Sprite> PaintPicture(const std::shared_ptr<const platform::Sprite>& picture) {
    if (!picture || picture->texture) return picture;
    // Shared while in use, painted again once nobody holds it.
    static std::mutex mutex;
    static std::unordered_map<std::string, std::weak_ptr<const platform::Sprite>> painted;
    // Held while painting too, so two threads that want the same picture cannot both paint it; the
    // second waits and finds it in the map.
    const std::lock_guard lock(mutex);
    // Looking up a new name inserts an empty weak pointer, whose lock() gives null, so new and
    // expired names both go on to be painted.
    if (auto shared = painted[picture->name].lock()) return shared;
    auto texture = std::make_shared<const platform::Texture>(
        platform::Texture{picture->name, kPictureSize, kPictureSize, PaintByName(picture->name)});
    auto sprite = std::make_shared<const platform::Sprite>(platform::Sprite{std::move(texture), picture->name});
    // Drops the names nobody holds, including the entry just looked up, which is still empty or
    // expired here. The new sprite is stored after this sweep, which keeps the map from growing
    // with dead names.
    std::erase_if(painted, [](const auto& entry) { return entry.second.expired(); });
    painted[picture->name] = sprite;
    return sprite;
}

// A failed description arrives as null and passes through the painting step unchanged, so `error`
// still tells the caller why.
std::shared_ptr<const platform::Sprite> MakePicture(const nlohmann::json& description, std::string& error) {
    return PaintPicture(DescribePicture(description, error));
}

std::shared_ptr<const platform::Sprite> DescribePicture(const nlohmann::json& description, std::string& error) {
    if (!description.is_object()) {
        error = "should be a picture such as " + std::string(kExamples) + ", found " + std::string(KindOf(description));
        return nullptr;
    }
    static constexpr std::string_view kKinds[] = {"text", "drawing", "color"};
    std::string_view kind;
    // The library keeps object keys sorted, so the first problem reported follows the alphabet and
    // not the author's order: {"text": "7", "color": "red"} is said to hold both "color" and
    // "text".
    for (const auto& [key, value] : description.items()) {
        if (std::find(std::begin(kKinds), std::end(kKinds), key) == std::end(kKinds)) {
            error = "has an unknown key \"" + key + "\"; a picture is one of " + std::string(kExamples);
            return nullptr;
        }
        if (!kind.empty()) {
            error = "holds both \"" + std::string(kind) + "\" and \"" + key + "\"; a picture is just one of " +
                    std::string(kExamples);
            return nullptr;
        }
        if (!value.is_string()) {
            error = "\"" + key + "\" should be a string, found " + std::string(KindOf(value));
            return nullptr;
        }
        // The view is taken from the static table and not from `key`, so it does not depend on
        // anything that belongs to the loop.
        kind = *std::find(std::begin(kKinds), std::end(kKinds), key);
    }
    if (kind.empty()) {
        error = "is empty; a picture is one of " + std::string(kExamples);
        return nullptr;
    }
    // Neither call can throw here: the loop has found this key and made sure its value is a
    // string.
    const std::string& value = description.at(std::string(kind)).get_ref<const std::string&>();
    if (kind == "text") return Text(value, error);
    if (kind == "drawing") return Drawing(value, error);
    return Swatch(value, error);
}

}  // namespace schoolday::scene
