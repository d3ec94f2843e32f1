#pragma once
#include <algorithm>
#include <vector>

namespace engine {

// The enabled components of one kind in creation order, kept by the components themselves (enable, disable,
// destruction), so the renderer need not walk the whole world every frame to find its few cameras and
// effects.
template <class T> class EnabledList {
  public:
    static const std::vector<T*>& items() { return list(); }
    static void add(T* c) {
        auto& l = list();
        if (std::find(l.begin(), l.end(), c) != l.end()) return;
        l.insert(
            std::upper_bound(l.begin(), l.end(), c,
                             [](const T* a, const T* b) { return a->creationOrder() < b->creationOrder(); }),
            c);
    }
    static void remove(T* c) {
        auto& l = list();
        l.erase(std::remove(l.begin(), l.end(), c), l.end());
    }

  private:
    // Never destroyed: a published handle may free its component during static destruction at exit.
    static std::vector<T*>& list() {
        static auto* l = new std::vector<T*>();
        return *l;
    }
};

} // namespace engine
