// DeliveryQueue: reports that a simulated service hands back later, from the
// frame loop. Post an action with a delay; Advance, called once a frame with
// the frame's wall time, runs every action whose time has come, oldest first.
// An action posted while the queue runs waits for the next Advance, so no
// report ever arrives inside the call that caused it.
//
//     queue.Post(0.5, [] { ... });   // half a second from now
//     queue.Advance(dt);             // once a frame
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace platform::ads {

class DeliveryQueue {
public:
    void Post(double delaySeconds, std::function<void()> action);
    void Advance(double seconds);
    bool Empty() const { return items_.empty(); }
    // Drops everything still waiting (the service is going away).
    void Clear() { items_.clear(); }

private:
    struct Item {
        double due;
        std::uint64_t sequence;
        std::function<void()> action;
    };

    std::vector<Item> items_;
    double now_ = 0.0;
    std::uint64_t nextSequence_ = 0;
};

}  // namespace platform::ads
