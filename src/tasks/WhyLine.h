// WhyLine: the one line that explains a wrong call ("It is spelled
// Eight."). The content gives it with each record; where a record has none
// yet, a line is made from what the record does say ("The right answer was
// 10.").
#pragma once

#include <string>
#include <string_view>

#include "platform/ui/Text.h"

namespace schoolday {

// The authored line, or `made` when the content gives none.
std::string WhyLine(std::string_view authored, std::string made);
// What a picture shows, from its name: "text:KYOTO" is "KYOTO",
// "drawing:house" "a drawing of a house".
std::string PictureWords(std::string_view pictureName);
// The made lines of each kind of call.
std::string MadeAnswerLine(std::string_view answerWords, bool answerWasRight);
std::string MadeQuestionLine(std::string_view correctPictureName);
std::string MadeHallLine(bool lettingGoWasRight);

// Shows the line on its plate (the label's parent, so the words never lie
// bare over the scene), or hides the plate when the line is empty.
void ShowWhy(platform::Text* label, const std::string& line);

}  // namespace schoolday
