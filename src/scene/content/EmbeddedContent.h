// EmbeddedContent: the content files of data/ (days.json, classes.json,
// ads.json) as the build compiled them into the program
// (cmake/EmbedContent.cmake). The game reads its content from here unless
// it is told to play a folder (ContentSource).
//
//     if (auto text = EmbeddedContentFile("days.json")) Parse(*text);
#pragma once

#include <optional>
#include <string_view>

namespace schoolday::scene {

// The bytes of data/`name` as built, or nothing when the build had no such file.
std::optional<std::string_view> EmbeddedContentFile(std::string_view name);

}  // namespace schoolday::scene
