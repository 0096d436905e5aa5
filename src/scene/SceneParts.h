// What the scene builders hand each other while the scene is assembled.
#pragma once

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

void BuildScenery(SceneParts& parts);
void BuildFrontEndScreens(SceneParts& parts);
void BuildCareerScreens(SceneParts& parts);
// The ad manager (before the screens) and the ad overlay, consent form and
// consent flow (after them).
void BuildAdsManager(platform::World& world, const GameContent& content);
void BuildAdScreens(SceneParts& parts);
void BuildGameplayScreen(SceneParts& parts);
void BuildCompletionScreens(SceneParts& parts);
// The stamp, the career earnings count-up and the coin flight.
void BuildRewardMoments(SceneParts& parts);
void BuildLevelTemplates(SceneParts& parts);
void BuildNoticeScreen(SceneParts& parts);

}  // namespace schoolday::scene
