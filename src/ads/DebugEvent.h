// DebugEvent: the ad manager's static event that carries each video-network
// diagnostic text. Like an action list, a listener names its target and is
// skipped once that target is gone.
//
//     AdsManager::OnDebugLog.AddListener(console, [](Console& c, const std::string& msg) { c.Print(msg); });
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Object.h"

namespace schoolday {

class DebugEvent {
public:
    template <class T, class F>
    void AddListener(T& target, F f) {
        listeners_.push_back({platform::RefBase(&target), [f = std::move(f)](platform::Object& o, const std::string& msg) {
                                  f(static_cast<T&>(o), msg);
                              }});
    }
    void RemoveListeners(const platform::Object& target) {
        std::erase_if(listeners_, [&](const Listener& l) { return l.target.GetObject() == &target; });
    }
    bool HasSubscribers() const {
        for (const auto& l : listeners_)
            if (l.target.IsSet()) return true;
        return false;
    }
    void Invoke(const std::string& msg) {
        // A listener may change the list; this raise goes to those present now.
        const auto listeners = listeners_;
        for (const auto& l : listeners)
            if (platform::Object* target = l.target.GetObject()) l.call(*target, msg);
        std::erase_if(listeners_, [](const Listener& l) { return !l.target.IsSet(); });
    }

private:
    struct Listener {
        platform::RefBase target;
        std::function<void(platform::Object&, const std::string&)> call;
    };
    std::vector<Listener> listeners_;
};

}  // namespace schoolday
