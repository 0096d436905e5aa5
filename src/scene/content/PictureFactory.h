// PictureFactory: turns a picture description of the day data into a
// sprite drawn by our own code. A description is one of
//     {"text": "7"}         a student's handwriting, up to 24 characters
//     {"drawing": "house"}  one of DrawingNames() (scene/content/Drawings.h)
//     {"color": "red"}      a solid swatch, one of ColorNames()
// Pictures are 128 × 128 RGBA, named by their description ("text:7",
// "drawing:house", "color:red"). The same description gives the same shared
// sprite while anything still holds it.
//
// Describing a picture checks it and names it without painting it; the
// day's pictures are painted when that day's level is made (DayPictures),
// so starting the game paints none.
//
//     std::string error;
//     auto picture = DescribePicture(nlohmann::json{{"drawing", "cat"}}, error);
//     if (!picture) Report("answer: " + error);  // error says what to write instead
//     picture = PaintPicture(picture);            // now it has its texture
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/ui/Texture.h"

namespace schoolday::scene {

constexpr int kPictureSize = 128;

const std::vector<std::string_view>& ColorNames();

// Null, with `error` set to what is wrong and what to write instead, when
// the description is not a picture we can draw; `error` is left alone
// otherwise. The picture has its name and no texture yet.
std::shared_ptr<const platform::Sprite> DescribePicture(const nlohmann::json& description, std::string& error);
// The painted picture of a described one, shared with every other holder
// of the same description; a painted (or null) picture comes back as it is.
std::shared_ptr<const platform::Sprite> PaintPicture(const std::shared_ptr<const platform::Sprite>& picture);
// Described and painted at once.
std::shared_ptr<const platform::Sprite> MakePicture(const nlohmann::json& description, std::string& error);

}  // namespace schoolday::scene
