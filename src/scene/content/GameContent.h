// GameContent: everything the game plays that an author writes: the days
// (days.json), the career's classes and prices (classes.json) and the ad
// settings (ads.json), read once a run from a ContentSource. A file that
// is missing or wrong leaves its part at what the game falls back on (no
// broken day, the default classes, ads that never fill) and says why in
// `errors`, which the scene logs each time it is built.
//
//     auto content = std::make_shared<const GameContent>(LoadGameContent(ContentSource::BuiltIn()));
//     world.SetSceneBuilder([content](World& w) { BuildGameScene(w, *content); });
#pragma once

#include <string>
#include <vector>

#include "ads/AdsConfig.h"
#include "career/CareerData.h"
#include "scene/content/ContentLoader.h"
#include "scene/content/ContentSource.h"

namespace schoolday::scene {

// The seated class shows one answer picture per pupil.
constexpr int kSeatedPupils = 6;

struct GameContent {
    LoadedContent days;
    // What the days file is called in messages.
    std::string daysFile;
    // What the classes file is called in messages.
    std::string careerFile;
    CareerData career = DefaultCareerData();
    AdsConfig ads = DefaultAdsConfig();
    // What is wrong with classes.json and ads.json, each problem naming
    // its file and field; empty when the file is good. The days' errors
    // are in `days.errors`.
    std::vector<std::string> careerErrors, adsErrors;
    // What the player is told on screen about the content; empty when all is well.
    std::string notice;
};

GameContent LoadGameContent(const ContentSource& source);

// LoadGameContent a piece at a time: the days file (DaysReading's pieces),
// then the classes, then the ad settings, one piece each ReadNext().
//
//     GameContentReading reading(source);
//     while (!reading.Done()) reading.ReadNext();
//     GameContent content = reading.Take();
class GameContentReading {
public:
    explicit GameContentReading(const ContentSource& source);

    bool Done() const { return next_ == Next::Nothing; }
    void ReadNext();
    GameContent Take() { return std::move(content_); }

private:
    enum class Next { Days, Classes, Ads, Nothing };

    void ReadClasses();
    void ReadAds();

    ContentSource source_;
    GameContent content_;
    DaysReading days_;
    Next next_ = Next::Days;
};

// A days file with no day the game can play would leave the player at a
// Tap to start that starts nothing: the built-in days are played instead,
// the errors stay for the log, and `notice` tells the player. (The checker
// reports the file as it is and does not call this.)
void FallBackOnBuiltInDays(GameContent& content);

}  // namespace schoolday::scene
