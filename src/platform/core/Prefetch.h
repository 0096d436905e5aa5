// Prefetch: asks memory for bytes a pass will read a little later, so a walk
// over objects scattered about the heap does not wait at each one. It reads
// nothing itself, so it is safe on any address; a wrong guess costs only
// the trip.
//
//     const std::size_t ahead = Lookahead(list.size(), 16);
//     for (std::size_t i = 0; i < list.size(); ++i) {
//         if (i + ahead < list.size()) Prefetch(list[i + ahead], 128);
//         Visit(*list[i]);
//     }
#pragma once

#include <cstddef>
#include <cstdint>

namespace platform {

inline constexpr std::size_t kCacheLine = 64;
// Below this many items a pass's objects stay in the caches from one frame
// to the next, and asking ahead only costs instructions.
inline constexpr std::size_t kPrefetchFrom = 4096;

// How far ahead a pass over `count` items should ask: `distance`, or, for a
// short pass, so far that it never asks.
constexpr std::size_t Lookahead(std::size_t count, std::size_t distance) {
    return count >= kPrefetchFrom ? distance : count;
}

// Every cache line that holds some of the `bytes` bytes from `at`.
inline void Prefetch(const void* at, std::size_t bytes = 1) {
    if (!at || bytes == 0) return;
    const auto first = reinterpret_cast<std::uintptr_t>(at) & ~(kCacheLine - 1);
    const auto end = reinterpret_cast<std::uintptr_t>(at) + bytes;
    for (std::uintptr_t line = first; line < end; line += kCacheLine)
        __builtin_prefetch(reinterpret_cast<const void*>(line));
}

}  // namespace platform
