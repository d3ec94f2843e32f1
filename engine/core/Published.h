#pragma once
#include <utility>

#include "engine/core/Handle.h"

namespace engine {

// Every published instance (a class's static `Published<T>`, such as `PlayerController::instance`) is listed
// here, so that a test can start from none in one call. The game itself never clears them: they outlive
// scene loads, and a reader gets the instance last published.
class PublishedInstances {
  public:
    static void resetAll();

  private:
    template <class T> friend class Published;
    using Reset = void (*)(void*);
    static void add(void* slot, Reset reset);
    static void remove(void* slot);
};

// A static handle a class publishes itself through. Not copyable: a copy is taken as a plain Handle.
template <class T> class Published : public Handle<T> {
  public:
    Published() {
        PublishedInstances::add(this, [](void* p) { static_cast<Published*>(p)->reset(); });
    }
    ~Published() { PublishedInstances::remove(this); }
    Published(const Published&) = delete;
    Published& operator=(const Published& o) {
        Handle<T>::operator=(o);
        return *this;
    }
    Published& operator=(Handle<T> h) {
        Handle<T>::operator=(std::move(h));
        return *this;
    }
};

} // namespace engine
