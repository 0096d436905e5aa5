// ObjectMemory: where scene objects, their components and their life tokens
// live. They come from pools sorted by size instead of the general heap, so
// objects made one after another lie side by side: a frame's passes over
// every component, collider and transform then read memory in order, where
// a heap-scattered scene of a hundred thousand objects waits on main memory
// at each one. Freed blocks are reused by the next object of their size.
//
// Object (and so every GameObject and Component) takes its memory from here
// through its own operator new; nothing else needs to ask. Like the World,
// it belongs to the game's thread: objects are made and freed there. Builds checked
// for memory errors use the ordinary heap, so that the checker still sees
// every object's own block.
#pragma once

#include <cstddef>
#include <new>

namespace platform {

void* AllocateObjectMemory(std::size_t bytes);
void FreeObjectMemory(void* block, std::size_t bytes) noexcept;

// For allocate_shared: a life token and its count side by side with the
// objects made around the same time.
template <class T>
struct ObjectAllocator {
    using value_type = T;
    ObjectAllocator() = default;
    template <class U>
    ObjectAllocator(const ObjectAllocator<U>&) {}
    T* allocate(std::size_t n) { return static_cast<T*>(AllocateObjectMemory(n * sizeof(T))); }
    void deallocate(T* p, std::size_t n) noexcept { FreeObjectMemory(p, n * sizeof(T)); }
    template <class U>
    bool operator==(const ObjectAllocator<U>&) const {
        return true;
    }
};

}  // namespace platform
