#include "platform/core/ObjectMemory.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SCHOOLDAY_OBJECTS_ON_HEAP 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || !__has_include(<memory_resource>)
#define SCHOOLDAY_OBJECTS_ON_HEAP 1
#endif

#ifndef SCHOOLDAY_OBJECTS_ON_HEAP
#include <memory_resource>
#endif

namespace platform {

#ifdef SCHOOLDAY_OBJECTS_ON_HEAP

void* AllocateObjectMemory(std::size_t bytes) { return ::operator new(bytes); }
void FreeObjectMemory(void* block, std::size_t) noexcept { ::operator delete(block); }

#else

namespace {
// Every block is aligned as the heap's are, whatever its size.
constexpr std::size_t kAlignment = alignof(std::max_align_t);

// Never freed, so objects torn down during exit still find their pool.
// Not locked: like the World that owns them, scene objects are made and
// destroyed on the game's thread only, and a lock at every object made or
// destroyed cost a day's play a few per cent.
std::pmr::memory_resource& Pools() {
    static auto* pools = new std::pmr::unsynchronized_pool_resource();
    return *pools;
}
}  // namespace

void* AllocateObjectMemory(std::size_t bytes) { return Pools().allocate(bytes, kAlignment); }
void FreeObjectMemory(void* block, std::size_t bytes) noexcept { Pools().deallocate(block, bytes, kAlignment); }

#endif

}  // namespace platform
