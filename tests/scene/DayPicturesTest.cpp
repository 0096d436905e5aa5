// A day's pictures are painted when its level is made: the templates the
// game starts with hold them unpainted, the day's level holds them painted
// and shared, and they go when the level goes.
#include <memory>

#include <nlohmann/json.hpp>

#include "scene/content/PictureFactory.h"
#include "tasks/QuestionAnswerManager.h"
#include "tests/game/GameTestSupport.h"

namespace schoolday::testing {
namespace {

// Gathers the pictures from the paper and drawing sheets, the ask-the-class answers and the two
// correct-answer sprites. A null from the first two sources stays in the list for the caller to
// catch, while an unset correct-answer sprite is left out. A level without a LevelManager gives an
// empty list.
std::vector<CustomModals::Picture> PicturesOf(const platform::GameObject& level) {
    std::vector<CustomModals::Picture> pictures;
    const LevelManager* driver = level.GetComponent<LevelManager>();
    if (!driver) return pictures;
    for (const auto* sheets : {&driver->paperQuestions, &driver->drawingPapers})
        for (const auto& sheet : *sheets)
            for (const auto& question : sheet.paperQuestions) pictures.push_back(question.QuestionImage);
    for (const auto& round : driver->singleQuestions)
        for (const auto& question : round.AskTheClassQuestions)
            pictures.insert(pictures.end(), question.AnswerSpritesToChange.begin(),
                            question.AnswerSpritesToChange.end());
    if (const auto* answers = level.GetComponentInChildren<QuestionAnswerManager>(true)) {
        if (answers->CorrectAnswerSprite_Q1) pictures.push_back(answers->CorrectAnswerSprite_Q1);
        if (answers->CorrectAnswerSprite_Q2) pictures.push_back(answers->CorrectAnswerSprite_Q2);
    }
    return pictures;
}

// {"text": "7"} for "text:7".
nlohmann::json DescriptionOf(std::string_view name) {
    // Splits at the first colon only, so a text may hold colons of its own. The name must contain
    // one: without it, npos + 1 wraps to 0 and the whole name becomes both key and value.
    const std::size_t colon = name.find(':');
    return {{std::string(name.substr(0, colon)), std::string(name.substr(colon + 1))}};
}

class DayPicturesTest : public GameTest {};

TEST_F(DayPicturesTest, ArePaintedWhenTheDaysLevelIsMadeSharedAndFreedWithIt) {
    // The game starts with every day's pictures named and none painted.
    int day = -1;
    for (std::size_t d = 0; d < Gameplay().Levels.size(); ++d) {
        const auto pictures = PicturesOf(*Gameplay().Levels[d]);
        for (const auto& picture : pictures) {
            ASSERT_TRUE(picture);
            EXPECT_FALSE(picture->texture) << picture->name << " of day " << d + 1 << " was painted at start";
        }
        // Keeps the first day that has pictures, counted from 0 as in Levels; the failure message
        // above counts from 1.
        if (day < 0 && !pictures.empty()) day = static_cast<int>(d);
    }
    ASSERT_GE(day, 0) << "no day has pictures";

    // Stored before the menu and the day are started, so that the day played is the one picked
    // above.
    Store().SetInt("CurrentLevel", day);
    ReachMainMenu();
    StartDay();
    ASSERT_TRUE(Level());
    auto painted = PicturesOf(SpawnedLevel().GetGameObject());
    // The level must hold as many pictures as its template. As that day has at least one,
    // painted.front() below is valid too.
    ASSERT_EQ(painted.size(), PicturesOf(*Gameplay().Levels[static_cast<std::size_t>(day)]).size());
    for (const auto& picture : painted) {
        ASSERT_TRUE(picture && picture->texture) << CustomModals::PictureName(picture) << " is not painted";
        EXPECT_EQ(picture->texture->rgba.size(), static_cast<std::size_t>(scene::kPictureSize * scene::kPictureSize * 4));
        // The same picture elsewhere is the same texture, not a second painting.
        std::string error;
        EXPECT_EQ(scene::MakePicture(DescriptionOf(picture->name), error)->texture, picture->texture) << error;
    }
    for (const auto& picture : PicturesOf(*Gameplay().Levels[static_cast<std::size_t>(day)]))
        EXPECT_FALSE(picture->texture) << "the template keeps " << picture->name << " unpainted";

    // A weak pointer watches the texture without keeping it alive. The list is then emptied before
    // the level is destroyed, since the test's own hold on the pictures would keep the pixels in
    // memory and fail the last check.
    const std::weak_ptr<const platform::Texture> first = painted.front()->texture;
    painted.clear();
    Rt().Scene().DestroyImmediate(SpawnedLevel().GetGameObject());
    Do("frames 1");
    EXPECT_TRUE(first.expired()) << "the day's pixels outlive its level";
}

}  // namespace
}  // namespace schoolday::testing
