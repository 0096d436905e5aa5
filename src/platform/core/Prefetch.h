// Prefetch: asks memory for bytes a pass will read a little later, so a walk
// over objects scattered about the heap does not wait at each one. It reads
// nothing itself, so it is safe on any address; a wrong guess costs only
// the trip.
//
//     for (std::size_t i = 0; i < list.size(); ++i) {
//         if (i + 16 < list.size()) Prefetch(list[i + 16], 128);
//         Visit(*list[i]);
//     }
#pragma once

#include <cstddef>
#include <cstdint>

namespace platform {

inline constexpr std::size_t kCacheLine = 64;

// Every cache line that holds some of the `bytes` bytes from `at`.
inline void Prefetch(const void* at, std::size_t bytes = 1) {
    if (!at || bytes == 0) return;
    const auto first = reinterpret_cast<std::uintptr_t>(at) & ~(kCacheLine - 1);
    const auto end = reinterpret_cast<std::uintptr_t>(at) + bytes;
    for (std::uintptr_t line = first; line < end; line += kCacheLine)
        __builtin_prefetch(reinterpret_cast<const void*>(line));
}

}  // namespace platform
