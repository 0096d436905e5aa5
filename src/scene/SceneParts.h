// What the scene builders hand each other while the scene is assembled.
#pragma once

#include <deque>
#include <functional>

#include "day/GamePlayHandler.h"
#include "flow/MenuManager.h"
#include "platform/core/World.h"

namespace schoolday::scene {

struct GameContent;

struct SceneParts {
    platform::World& world;
    MenuManager& menu;
    GamePlayHandler& gameplay;
    const GameContent& content;
};

// Parts of the scene still to be made, in order, each run once.
using BuildSteps = std::deque<std::function<void()>>;

// The first screen, made before everything else; the menu manager takes it later.
platform::GameObject& BuildSplashScreen(platform::World& world);
void BuildScenery(SceneParts& parts);
// The age question and the main menu (the splash is made on its own).
void AddFrontEndScreenSteps(SceneParts& parts, BuildSteps& steps);
void AddCareerScreenSteps(SceneParts& parts, BuildSteps& steps);
// The ad manager (before the screens) and the ad overlay, consent form and
// consent flow (after them).
void BuildAdsManager(platform::World& world, const GameContent& content);
void BuildAdScreens(SceneParts& parts);
void BuildGameplayScreen(SceneParts& parts);
void BuildCompletionScreens(SceneParts& parts);
// The stamp, the career earnings count-up and the coin flight.
void BuildRewardMoments(SceneParts& parts);
// Builders that take several steps queue them; `parts` must outlive them.
// A day's level template is made in several steps.
void AddLevelTemplateSteps(SceneParts& parts, BuildSteps& steps);
void BuildNoticeScreen(SceneParts& parts);

}  // namespace schoolday::scene
