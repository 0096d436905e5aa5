// Text: a line or block of words drawn inside the widget's rectangle.
//
//     auto& label = title.AddComponent<Text>();
//     label.text = "Day 1";
//     label.alignment = TextAlign::Left;
#pragma once

#include <string>
#include <string_view>

#include <glm/vec4.hpp>

#include "platform/ui/UiFields.h"
#include "platform/ui/Widget.h"

namespace platform {

enum class TextAlign { Left, Centre, Right };

inline std::string_view EnumName(TextAlign align) {
    switch (align) {
        case TextAlign::Left: return "Left";
        case TextAlign::Right: return "Right";
        case TextAlign::Centre: break;
    }
    return "Centre";
}

class Text : public WidgetOf<Text> {
public:
    static constexpr std::string_view kTypeName = "Text";

    std::string text;
    float fontSize = 32.0f;
    glm::vec4 color{0.0f, 0.0f, 0.0f, 1.0f};
    TextAlign alignment = TextAlign::Centre;

    void Reflect(FieldVisitor& v) override {
        Widget::Reflect(v);
        Field(v, "text", text);
        Field(v, "fontSize", fontSize);
        ColorField(v, "color", color);
        Field(v, "alignment", alignment);
    }
};

}  // namespace platform
