#include "engine/core/Published.h"

#include <algorithm>
#include <vector>

namespace engine {

namespace {
struct Slot {
    void* slot;
    void (*reset)(void*);
};
// Built by the first published instance, so it outlives every static one.
std::vector<Slot>& slots() {
    static std::vector<Slot> list;
    return list;
}
} // namespace

void PublishedInstances::add(void* slot, Reset reset) {
    slots().push_back({slot, reset});
}

void PublishedInstances::remove(void* slot) {
    auto& list = slots();
    list.erase(std::remove_if(list.begin(), list.end(), [&](const Slot& s) { return s.slot == slot; }),
               list.end());
}

void PublishedInstances::resetAll() {
    for (const Slot& s : slots())
        s.reset(s.slot);
}

} // namespace engine
