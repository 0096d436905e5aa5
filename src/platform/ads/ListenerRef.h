// ListenerRef: how a network holds a listener it will call later. It knows
// when the listener's object is gone, so a report for a destroyed listener
// is dropped instead of reaching freed memory.
//
//     network.Load("video", ListenerRef<VideoAdsLoadListener>(manager));
#pragma once

#include <type_traits>

#include "platform/core/Object.h"

namespace platform::ads {

template <class Interface>
class ListenerRef {
public:
    ListenerRef() = default;
    // The target is both a scene Object (for its life) and the interface.
    template <class T>
        requires(std::is_base_of_v<Object, T> && std::is_base_of_v<Interface, T>)
    ListenerRef(T& target) : life_(static_cast<Object*>(&target)), target_(static_cast<Interface*>(&target)) {}

    Interface* Get() const { return life_.IsSet() ? target_ : nullptr; }

private:
    RefBase life_;
    Interface* target_ = nullptr;
};

}  // namespace platform::ads
