/*
 * Builds the text that explains a call and puts it on screen. An authored line wins; otherwise the
 * Made functions word one, with PictureWords turning a picture's name into readable words.
 */
#include "tasks/WhyLine.h"

#include "platform/core/GameObject.h"

namespace schoolday {

std::string WhyLine(std::string_view authored, std::string made) {
    return authored.empty() ? std::move(made) : std::string(authored);
}

std::string PictureWords(std::string_view pictureName) {
    const std::size_t colon = pictureName.find(':');
    if (colon == std::string_view::npos) return std::string(pictureName);
    const std::string_view kind = pictureName.substr(0, colon);
    // Only the first colon splits, so "text:10:30" gives "10:30".
    const std::string_view what = pictureName.substr(colon + 1);
    if (kind == "drawing") return "a drawing of a " + std::string(what);
    return std::string(what);
}

std::string MadeAnswerLine(std::string_view answerWords, bool answerWasRight) {
    if (answerWords.empty()) return answerWasRight ? "That answer was right." : "That answer was wrong.";
    return "\"" + std::string(answerWords) + (answerWasRight ? "\" was right." : "\" was wrong.");
}

std::string MadeQuestionLine(std::string_view correctPictureName) {
    const std::string words = PictureWords(correctPictureName);
    // Words are empty for an empty name and also for one that ends at its colon, such as "text:".
    return words.empty() ? "That was not the right call." : "The right answer was " + words + ".";
}

void ShowWhy(platform::Text* label, const std::string& line) {
    if (!label) return;
    label->text = line;
    platform::GameObject& words = label->GetGameObject();
    // A label without a parent serves as its own plate, so an empty line still hides it.
    platform::GameObject* plate = words.Parent() ? words.Parent() : &words;
    plate->SetActive(!line.empty());
}

std::string MadeHallLine(bool lettingGoWasRight) {
    return lettingGoWasRight ? "Letting them go was right." : "Punishing them was right.";
}

}  // namespace schoolday
