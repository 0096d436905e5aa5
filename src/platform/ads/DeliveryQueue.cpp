/*
 * Keeps a private clock that moves only in Advance, and stamps each action with a due time and a
 * sequence number to order ties.
 */
#include "platform/ads/DeliveryQueue.h"

#include <algorithm>

namespace platform::ads {

void DeliveryQueue::Post(double delaySeconds, std::function<void()> action) {
    items_.push_back({now_ + std::max(0.0, delaySeconds), nextSequence_++, std::move(action)});
}

void DeliveryQueue::Advance(double seconds) {
    now_ += seconds;
    // Only what was posted before this call may run now.
    const std::uint64_t postedBefore = nextSequence_;
    std::vector<Item> due;
    for (auto it = items_.begin(); it != items_.end();) {
        // The tolerance absorbs rounding: ten steps of 0.1 add up to slightly under 1.0.
        if (it->due <= now_ + 1e-9 && it->sequence < postedBefore) {
            due.push_back(std::move(*it));
            it = items_.erase(it);
        } else {
            ++it;
        }
    }
    std::stable_sort(due.begin(), due.end(), [](const Item& a, const Item& b) {
        return a.due != b.due ? a.due < b.due : a.sequence < b.sequence;
    });
    // Due items have already left items_, so an action may Post freely.
    for (Item& item : due) item.action();
}

}  // namespace platform::ads
