#pragma once
#include <cstdint>
#include <memory>
#include <new>
#include <string>

#include "engine/core/Handle.h"
#include "engine/core/PoolAllocator.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeInfo.h"

namespace engine {

class Object;
class World;
class Collider2D;
class Collision2D;

using RoutineId = uint64_t;

// Every component of an object: the game's behaviours and the engine's own (bodies, animators, widgets).
// Only the most derived override of a hook runs; hooks do not chain.
class Behaviour {
  public:
    virtual ~Behaviour() = default;
    // Pooled, so the behaviours a scene makes one after another lie together for the frame's walks.
    static void* operator new(std::size_t size) { return PoolAllocator::allocate(size); }
    static void operator delete(void* p, std::size_t size) noexcept { PoolAllocator::deallocate(p, size); }
    static void* operator new(std::size_t size, std::align_val_t a) {
        return PoolAllocator::allocate(size, static_cast<std::size_t>(a));
    }
    static void operator delete(void* p, std::size_t size, std::align_val_t a) noexcept {
        PoolAllocator::deallocate(p, size, static_cast<std::size_t>(a));
    }
    static const TypeInfo& staticType();
    virtual const TypeInfo& type() const { return staticType(); }

    Object& gameObject() const { return *owner_; }
    Handle<Object> object() const;
    template <class T = Behaviour> Handle<T> self() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    bool isActiveAndEnabled() const;
    bool alive() const;

    // Timed sequences owned by this behaviour: the first step runs inside this call.
    // Returns 0 (and runs nothing) when the object is inactive or dead.
    RoutineId startRoutine(Routine r);
    void stopRoutine(RoutineId id);
    void stopAllRoutines();

    // Hooks, called by the frame loop.
    virtual void awake() {}
    virtual void start() {}
    virtual void update() {}
    virtual void fixedUpdate() {}
    virtual void lateUpdate() {}
    virtual void onEnable() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}
    virtual void onTriggerEnter2D(Collider2D& other) {}
    virtual void onTriggerStay2D(Collider2D& other) {}
    virtual void onTriggerExit2D(Collider2D& other) {}
    virtual void onCollisionEnter2D(Collision2D& c) {}
    virtual void onCollisionStay2D(Collision2D& c) {}
    virtual void onCollisionExit2D(Collision2D& c) {}

    // Called once the object has left the world, to drop references to other objects (breaks cycles).
    virtual void releaseReferences();

    uint64_t creationOrder() const { return seq_; }
    // The contact callbacks its type overrides (ContactHook bits), for physics to read without a virtual
    // call.
    uint32_t contactHooks() const { return contactHooks_; }

  private:
    friend class World;
    friend class Object;
    Object* owner_ = nullptr;
    uint64_t seq_ = 0;
    uint32_t hooks_ = 0;
    int order_ = 0;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    bool live_ = false; // enabled and active in hierarchy, after awake
    bool removed_ = false;
    uint8_t contactHooks_ = 0;
};

} // namespace engine
