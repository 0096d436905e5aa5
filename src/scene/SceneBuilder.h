// The authored scene of the game: every long-lived manager, the screens of
// each game state, the scenery and the level templates, with each object
// named after the field that refers to it so paths like "MainMenu/PlayBtn"
// reach it.
//
// A start makes it a step at a time (SceneBuild), so that the player sees
// the splash at once and the rest is made while the splash is up:
//
//   1. The splash screen is made first, in a lifecycle batch of its own: it
//      comes to life at once, shows on the first frame and starts its wait
//      there, as in a scene made whole.
//   2. The content is read (days, classes, ad settings), then each further
//      step makes one small part: the managers, a piece of scenery, a
//      screen, one piece of one day's level template.
//   3. Everything after the splash is made inside one lifecycle batch that
//      the last step closes, so every manager and screen comes to life
//      then, in the order it was made, with all of its references set: the
//      managers' start-up runs in the same order as in a scene made whole.
//
// Made whole or a step at a time, the scene is the same, object for object.
// A scene reload builds it whole from the content read at the start:
//
//     SceneBuild build(world, ContentSource::BuiltIn());
//     while (!build.Done()) build.StepFor(0.008);   // a slice each frame
//     world.SetSceneBuilder([content = build.Content()](World& w) { BuildGameScene(w, *content); });
#pragma once

#include <memory>

#include "platform/core/World.h"
#include "scene/StepSlices.h"
#include "scene/content/ContentSource.h"

namespace schoolday::scene {

struct GameContent;

// The whole scene from content read before, all at once (inside the
// world's own batch when the scene reloads).
void BuildGameScene(platform::World& world, const GameContent& content);

class SceneBuild {
public:
    // Makes the splash screen, which comes to life at once; the rest waits
    // for the steps.
    SceneBuild(platform::World& world, ContentSource source);
    // A build cut short (the game closed during the splash) is finished
    // first, so the world never holds half a scene with its hooks run.
    ~SceneBuild();
    SceneBuild(const SceneBuild&) = delete;
    SceneBuild& operator=(const SceneBuild&) = delete;

    bool Done() const;
    // Makes the next part of the scene; the last one brings the whole of it
    // to life.
    void Step();
    // Steps for about `seconds` at most (StepSlices).
    void StepFor(double seconds, const StepSlices::Clock& now = StepSlices::SteadySeconds);
    // Everything left, now.
    void Finish();
    // The content read; null until the step that reads it.
    std::shared_ptr<const GameContent> Content() const;
    // The longest step StepFor has timed.
    double LongestStep() const { return slices_.LongestStep(); }

private:
    struct Underway;
    static void ReadContent(Underway& u);

    std::unique_ptr<Underway> underway_;
    StepSlices slices_;
};

}  // namespace schoolday::scene
