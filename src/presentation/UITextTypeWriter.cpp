/*
 * A line is split into whole characters, and a routine then appends them to the label with a wait
 * after each. The line and its split characters are members shared by all running routines, so
 * setLine must store the line before callTyper starts one.
 */
#include "presentation/UITextTypeWriter.h"

namespace schoolday {

std::vector<std::string> UITextTypeWriter::Characters(const std::string& text) {
    std::vector<std::string> characters;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The lead byte's high bits give the length: 0xC3 shifted right by 5 is 6, so it starts a
        // two-byte character.
        std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 1;
        // A malformed sequence is taken a byte at a time.
        for (std::size_t k = 1; k < length; ++k)
            if (i + k >= text.size() || (static_cast<unsigned char>(text[i + k]) >> 6) != 0x2) length = 1;
        characters.push_back(text.substr(i, length));
        i += length;
    }
    return characters;
}

void UITextTypeWriter::OnStart() {
    if (storyLines) storyLines->text.clear();
}

void UITextTypeWriter::setLine(std::string temp) {
    // PlayText only appends, so the old text has to go first; callTyper alone types on after it.
    if (storyLines) storyLines->text.clear();
    line = std::move(temp);
    callTyper();
}

void UITextTypeWriter::callTyper() { StartRoutine(PlayText()); }

// Reads the member list on every step: a newer line replaces what is typed.
platform::Routine UITextTypeWriter::PlayText() {
    stringToChar = Characters(line);
    // The size is read again after each wait, so a shorter replacement list ends an older routine
    // instead of letting it index past the end.
    for (std::size_t i = 0; i < stringToChar.size(); ++i) {
        if (storyLines) storyLines->text += stringToChar[i];
        co_await platform::Seconds(TypingSpeed);
    }
    co_await platform::Seconds(1.0);
}

void UITextTypeWriter::Reflect(platform::FieldVisitor& v) {
    Field(v, "TypingSpeed", TypingSpeed);
    Field(v, "storyLines", storyLines);
    Field(v, "line", line);
    Field(v, "stringToChar", stringToChar);
}

}  // namespace schoolday
