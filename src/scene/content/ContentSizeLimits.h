// ContentSizeLimits: how much content the game takes, so that a content
// folder the checker passes can never sink the game (a days file of tens of
// megabytes took gigabytes to load; thousands of classes slowed every
// frame). The limits leave the shipped data far inside them (it has 20 days
// in 36 KB, 4 classes, 232 pictures, nothing longer than 60 bytes) and are
// checked before a file is taken apart: its size before it is read, the
// rest in one streaming pass before the document is built, so memory while
// loading stays a small multiple of the file's size. Every day becomes a
// level template in the scene (about half a megabyte each), which is what
// bounds the days. Each refusal names the limit and what the file holds.
//
//     if (std::optional<ContentError> error = CheckContentSize(read, ContentKind::Days)) ...refuse the file...
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "scene/content/ContentError.h"
#include "scene/content/ContentSource.h"

namespace schoolday::scene {

struct ContentSizeLimits {
    static constexpr std::uintmax_t kFileBytes = 1 << 20;
    static constexpr std::size_t kDays = 100;
    static constexpr std::size_t kClasses = 20;
    static constexpr std::size_t kTextBytes = 400;
    static constexpr std::size_t kPictures = 5000;
    static constexpr std::size_t kNesting = 24;
};

enum class ContentKind { Days, Classes, Ads };

// The error for a file of `bytes` bytes over the limit, or none.
std::optional<ContentError> CheckContentFileSize(const std::string& file, std::uintmax_t bytes);
// The first limit the text breaks, or none. Text that is not JSON passes:
// the reader says what is wrong with it.
std::optional<ContentError> CheckContentSize(const ContentText& read, ContentKind kind);

}  // namespace schoolday::scene
