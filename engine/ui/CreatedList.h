#pragma once
#include <algorithm>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class World;

// The components of one type that have been created (awoken) and not destroyed, so a per-frame pass can visit
// them without searching every object. The component adds itself in awake() and leaves in onDestroy() and its
// destructor.
template <class T> class CreatedList {
  public:
    static void add(T* c) {
        if (std::find(all().begin(), all().end(), c) == all().end()) all().push_back(c);
    }
    static void remove(T* c) { std::erase(all(), c); }
    template <class F> static void forEachIn(const World& world, F&& f) {
        for (T* c : all())
            if (&c->gameObject().world() == &world) f(c);
    }

  private:
    // Never destroyed: a published handle may free its component during static destruction at exit.
    static std::vector<T*>& all() {
        static auto* list = new std::vector<T*>();
        return *list;
    }
};

} // namespace engine
