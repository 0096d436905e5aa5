// UITextTypeWriter: types a line into a text label one character at a time,
// TypingSpeed seconds apart (0.025 s), and ends 1 s after the last one. The
// label starts empty. setLine clears the label and types a new line; a line
// still being typed is not stopped and goes on over the newest characters.
// Characters are whole UTF-8 characters, never half of one.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/ui/Text.h"

namespace schoolday {

class UITextTypeWriter : public platform::ComponentOf<UITextTypeWriter> {
public:
    static constexpr std::string_view kTypeName = "UITextTypeWriter";

    float TypingSpeed = 0.025f;
    platform::Ref<platform::Text> storyLines;
    std::string line;
    std::vector<std::string> stringToChar;

    void setLine(std::string temp);
    void callTyper();
    platform::Routine PlayText();

    // The characters of a UTF-8 text.
    static std::vector<std::string> Characters(const std::string& text);

    void Reflect(platform::FieldVisitor& v) override;

protected:
    void OnStart() override;
};

}  // namespace schoolday
