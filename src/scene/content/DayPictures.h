// DayPictures: paints a day's answer pictures when the day's level is made
// from its template, not when the game starts. The templates hold the
// pictures described (named, without pixels); on the copy this swaps each
// for the painted one, shared with every other use of the same picture, so
// a day paints only what it shows and its pixels go when the level goes.
//
//     level.AddComponent<DayPictures>();  // beside the level's LevelManager
#pragma once

#include "platform/core/Component.h"

namespace schoolday::scene {

class DayPictures : public platform::ComponentOf<DayPictures> {
public:
    static constexpr std::string_view kTypeName = "DayPictures";

protected:
    void OnCreate() override;
};

}  // namespace schoolday::scene
