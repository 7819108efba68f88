#pragma once

#include <cstdint>
#include <deque>
#include <vector>

namespace engine {

// Values addressed by handles {index, generation}. A released slot is reused
// by a later acquire with its generation raised, so a handle to a released
// value resolves to nothing instead of to its successor. Handle has `index`,
// `generation` (0 never names a live value) and `isNull()`.
template <typename Value, typename Handle>
class GenerationalPool final {
public:
    // A fresh Value in a free slot, or in a new one.
    Handle acquire() {
        std::uint32_t index;
        if (!freeSlots.empty()) {
            index = freeSlots.back();
            freeSlots.pop_back();
        } else {
            index = static_cast<std::uint32_t>(slots.size());
            slots.emplace_back();
        }
        Slot& slot = slots[index];
        slot.isUsed = true;
        return {index, slot.generation};
    }

    // Null for a null, stale or released handle.
    Value* get(Handle handle) {
        if (handle.isNull() || handle.index >= slots.size()) return nullptr;
        Slot& slot = slots[handle.index];
        return slot.isUsed && slot.generation == handle.generation ? &slot.value : nullptr;
    }
    const Value* get(Handle handle) const { return const_cast<GenerationalPool*>(this)->get(handle); }

    // Resets the value, so what it holds goes now; a stale handle does nothing.
    void release(Handle handle) {
        if (!get(handle)) return;
        Slot& slot = slots[handle.index];
        slot.value = Value();
        slot.isUsed = false;
        ++slot.generation;
        freeSlots.push_back(handle.index);
    }

    // visit(handle, value) for every value in use, in slot order.
    template <typename Visit>
    void forEach(Visit&& visit) const {
        for (std::uint32_t index = 0; index < slots.size(); ++index) {
            const Slot& slot = slots[index];
            if (slot.isUsed) visit(Handle{index, slot.generation}, slot.value);
        }
    }

private:
    struct Slot {
        Value value;
        std::uint32_t generation = 1;
        bool isUsed = false;
    };
    std::deque<Slot> slots;  // deque: references to values survive new slots
    std::vector<std::uint32_t> freeSlots;
};

}  // namespace engine
