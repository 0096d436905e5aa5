// PairIndex: finds a trigger contact's place in the contact list by its two
// colliders. An open-addressed table in one flat array, so a look-up costs
// one or two reads of neighbouring memory however many contacts there are.
// The physics rebuilds it whenever the contact list closes up, which costs
// no more than the pass over the list that delivers the contacts.
//
//     index.Insert(key, contacts.size());
//     if (const std::size_t* at = index.Find(key)) ...
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/core/Prefetch.h"

namespace platform {

class PairIndex {
public:
    // The two parties, the lower address first.
    struct Key {
        const void* low = nullptr;
        const void* high = nullptr;
        bool operator==(const Key&) const = default;
    };

    const std::size_t* Find(const Key& key) const {
        if (slots_.empty()) return nullptr;
        for (std::size_t at = SlotOf(key);; at = (at + 1) & Mask()) {
            const Slot& slot = slots_[at];
            if (!slot.used) return nullptr;
            if (slot.key == key) return &slot.value;
        }
    }

    // Starts reading the key's slot from memory, for a Find that follows.
    void Prefetch(const Key& key) const {
        if (!slots_.empty()) platform::Prefetch(&slots_[SlotOf(key)], sizeof(Slot));
    }

    // Points the key at `value`, replacing what it pointed at before.
    void Insert(const Key& key, std::size_t value) {
        if ((count_ + 1) * 2 > slots_.size()) Grow();
        for (std::size_t at = SlotOf(key);; at = (at + 1) & Mask()) {
            Slot& slot = slots_[at];
            if (slot.used && !(slot.key == key)) continue;
            if (!slot.used) ++count_;
            slot = Slot{key, value, true};
            return;
        }
    }

    // Empties the table, sized for `expected` keys. The memory is kept unless
    // it is far too small or far too large, so a burst of contacts does not
    // leave every later rebuild clearing a huge table.
    void Reset(std::size_t expected) {
        const std::size_t wanted = SizeFor(expected);
        if (slots_.size() < wanted || slots_.size() > wanted * 8) {
            count_ = 0;
            slots_.clear();
            Resize(wanted);
            return;
        }
        if (count_ == 0) return;
        for (Slot& slot : slots_) slot.used = false;
        count_ = 0;
    }

    std::size_t Size() const { return count_; }

private:
    struct Slot {
        Key key;
        std::size_t value = 0;
        bool used = false;
    };

    std::size_t Mask() const { return slots_.size() - 1; }

    std::size_t SlotOf(const Key& key) const {
        // Collider addresses differ mostly in their middle bits; the
        // multiplications carry those up to the top, where the slot is read.
        const auto low = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(key.low));
        const auto high = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(key.high));
        const std::uint64_t mixed = (low * 0x9E3779B97F4A7C15ull) ^ (high * 0xC2B2AE3D27D4EB4Full);
        return static_cast<std::size_t>(mixed >> shift_);
    }

    static std::size_t SizeFor(std::size_t keys) {
        std::size_t size = 64;
        while (size < keys * 2) size *= 2;
        return size;
    }

    void Resize(std::size_t size) {
        std::vector<Slot> old;
        old.swap(slots_);
        slots_.assign(size, Slot{});
        shift_ = 64;
        for (std::size_t s = size; s > 1; s >>= 1) --shift_;
        count_ = 0;
        for (const Slot& slot : old)
            if (slot.used) Insert(slot.key, slot.value);
    }

    void Grow() { Resize(SizeFor(count_ + 1)); }

    std::vector<Slot> slots_;
    std::size_t count_ = 0;
    unsigned shift_ = 64;
};

}  // namespace platform
