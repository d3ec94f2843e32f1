#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/core/Routine.h"
#include "engine/core/RoutineTable.h"

namespace engine {

// Holds every object of the running game and drives their lifecycle.
//
// Lifecycle rules:
// - Creation (awake) runs synchronously: when a component is added from code to an active object, at the end
// of
//   a construction batch (scene load, instantiate) for the active objects of the batch, and for an object
//   that starts inactive inside its first activation. A batch creates everything before any first-frame call.
// - First-frame calls (start) run before the first update of the behaviour, at the frame's start passes.
// - Updates run in a stable order: execution order of the type, then creation order.
// - Destroy is deferred to the end of the frame (or the delay, in scaled seconds); the first request decides.
class World {
  public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World* current();

    Handle<Object> createObject(std::string name, Object* parent = nullptr);
    Handle<Object> instantiate(const Prefab& prefab, Vec2 position, float rotation = 0,
                               Object* parent = nullptr);
    void destroy(Object& o, float delaySeconds = 0);
    void destroy(Behaviour& b);
    void dontDestroyOnLoad(Object& o);

    const std::vector<std::shared_ptr<Object>>& roots() const { return roots_; }
    // Active objects only, in creation order, like a player would see them.
    Object* findWithTag(std::string_view tag) const;
    std::vector<Object*> findAllWithTag(std::string_view tag) const;
    // By name, or by a path of names ("Canvas/Dead Panel"); active objects only.
    Object* find(std::string_view nameOrPath) const;
    // By path, active or not (content references, tests).
    Object* findPath(std::string_view path) const;
    template <class T> std::vector<Handle<T>> findObjectsOfType(bool includeInactive = false) const;
    template <class T> Handle<T> findObjectOfType(bool includeInactive = false) const;
    void forEachObject(const std::function<void(Object&)>& fn) const;

    // Construction batches: objects made inside wait for their creation calls until the batch ends.
    class Batch {
      public:
        explicit Batch(World& w);
        ~Batch();
        void add(Object& root);
        // Runs the creation calls of the batch's active objects.
        void commit();
        // Removes what was built, without creation calls (a load that failed).
        void cancel();

      private:
        World& w_;
        std::vector<std::shared_ptr<Object>> roots_;
    };
    Handle<Object> createUnderConstruction(std::string name, Object* parent);

    // Frame phases, called by the engine in this order.
    void runPendingStarts();
    void runFixedUpdate();
    void runUpdate();
    void resumeRoutines();
    void runLateUpdate();
    void flushDestroys();
    // Removes every object that does not survive scene loads, at once.
    void unloadScene();
    void clear();

    // Routines (used through Behaviour).
    RoutineId startRoutine(Behaviour& owner, Routine r);
    void stopRoutine(RoutineId id);
    void stopAllRoutines(const Behaviour& owner);
    size_t routineCount() const;

    // Component lifecycle (used through Object and Behaviour).
    void componentAdded(Behaviour& b);
    void setBehaviourEnabled(Behaviour& b, bool on);
    void activeChanged(Object& o, bool wasActive);

  private:
    friend class Object;
    using List = std::vector<Behaviour*>;
    // While one lives, removed roots stay in roots_ (out of the world, skipped by every walk) and leave it
    // in one pass when the last one ends: an unload or a frame's destroys may remove thousands of roots.
    class RootSweep {
      public:
        explicit RootSweep(World& w);
        ~RootSweep();

      private:
        World& w_;
    };

    void activateTree(Object& o);
    void deactivateTree(Object& o);
    void disableTree(Object& o, std::vector<Behaviour*>& marked);
    void compact();
    void enableBehaviour(Behaviour& b);
    void disableBehaviour(Behaviour& b);
    void removeObject(Object& o);
    void removeComponent(Behaviour& b);
    void mergePending();
    void runList(List& list, void (Behaviour::*hook)());
    static void insertSorted(List& list, Behaviour* b);

    std::vector<std::shared_ptr<Object>> roots_;
    int sweepDepth_ = 0;
    bool rootsLeft_ = false;
    uint64_t nextSeq_ = 1;
    uint64_t objectsChanged_ = 0; // objects created or removed
    mutable std::map<std::string, std::vector<Object*>, std::less<>> tagIndex_;
    mutable std::pair<uint64_t, uint64_t> tagIndexAt_{~0ull, ~0ull}; // objectsChanged_, Tag::changes()
    List update_, fixed_, late_, pending_;
    std::vector<Behaviour*> startQueue_;
    RoutineTable routines_;
    bool listsHoldRemoved_ = false; // a behaviour was removed since the last compaction
    struct PendingDestroy {
        std::shared_ptr<Object> object;
        double at;
    };
    std::vector<PendingDestroy> destroyQueue_;
    std::vector<std::pair<std::shared_ptr<Object>, Behaviour*>> componentDestroyQueue_;
    std::vector<std::shared_ptr<Object>> graveyard_;
};

template <class T> std::vector<Handle<T>> World::findObjectsOfType(bool includeInactive) const {
    std::vector<Handle<T>> out;
    for (const auto& r : roots_) {
        if (!r->alive()) continue;
        auto part = r->getComponentsInChildren<T>(includeInactive);
        out.insert(out.end(), part.begin(), part.end());
    }
    return out;
}

template <class T> Handle<T> World::findObjectOfType(bool includeInactive) const {
    for (const auto& r : roots_)
        if (r->alive())
            if (auto h = r->getComponentInChildren<T>(includeInactive); !h.empty()) return h;
    return {};
}

} // namespace engine
