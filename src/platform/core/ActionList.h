// ActionList: a parameterless event whose listeners run in the order they
// were added. Every button click is one; static game events are too.
//
// A listener names its target (an object or component) and receives it when
// the list is raised, so a listener never captures a raw pointer: when the
// target is destroyed the listener is skipped, and when a template is copied
// the copy's listeners are re-pointed to the copied targets.
//
//     button.onClick.AddListener(*this, [](MainMenuUIHandler& menu) { menu.Play(); });
//     button.onClick.Invoke();
//
// Listeners may be added or removed while the list is being raised; a
// listener added during Invoke first runs on the next Invoke.
#pragma once

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

#include "platform/core/Object.h"

namespace platform {

class ActionList {
public:
    struct Listener {
        RefBase target;
        std::function<void(Object&)> call;
        bool removed = false;
    };

    template <class T, class F>
    void AddListener(T& target, F&& f) {
        listeners_.push_back(Listener{RefBase(&target),
                                      [f = std::forward<F>(f)](Object& o) { f(static_cast<T&>(o)); }});
    }
    // Removes every listener aimed at target.
    void RemoveListeners(const Object& target);
    void RemoveAllListeners();
    void Invoke();

    std::size_t ListenerCount() const;
    std::vector<Listener>& Listeners() { return listeners_; }

private:
    void Compact();

    std::vector<Listener> listeners_;
    int invokeDepth_ = 0;
};

inline void ActionList::RemoveListeners(const Object& target) {
    for (auto& l : listeners_)
        if (l.target.GetObject() == &target) l.removed = true;
    Compact();
}

inline void ActionList::RemoveAllListeners() {
    for (auto& l : listeners_) l.removed = true;
    Compact();
}

inline void ActionList::Invoke() {
    ++invokeDepth_;
    const std::size_t count = listeners_.size();
    for (std::size_t i = 0; i < count && i < listeners_.size(); ++i) {
        if (listeners_[i].removed) continue;
        Object* target = listeners_[i].target.GetObject();
        if (!target) continue;
        // Copy the callable: a listener may add to the list and move it.
        auto call = listeners_[i].call;
        call(*target);
    }
    --invokeDepth_;
    Compact();
}

inline std::size_t ActionList::ListenerCount() const {
    std::size_t n = 0;
    for (const auto& l : listeners_)
        if (!l.removed && l.target.IsSet()) ++n;
    return n;
}

inline void ActionList::Compact() {
    if (invokeDepth_ > 0) return;
    std::erase_if(listeners_, [](const Listener& l) { return l.removed || !l.target.IsSet(); });
}

}  // namespace platform
