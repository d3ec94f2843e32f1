#pragma once
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Math.h"

namespace engine {

class Collider2D;

// World queries and settings of the running engine's physics. Without a physics system they find nothing.
class Physics2D {
  public:
    // Every collider on the mask's layers that overlaps the circle, triggers included, in the colliders'
    // creation order. Transforms set by code since the last step are taken into account.
    static std::vector<Handle<Collider2D>> overlapCircleAll(Vec2 centre, float radius, LayerMask mask);
    // The first of those, or an empty handle.
    static Handle<Collider2D> overlapCircle(Vec2 centre, float radius, LayerMask mask);

    // Stops (or restarts) contacts between two colliders; a pair already touching gets an exit in the next
    // step. A collider paired with itself is left alone. Kept until either collider is destroyed.
    static void ignoreCollision(Collider2D& a, Collider2D& b, bool ignore = true);
    // The same for every collider of two layers.
    static void ignoreLayerCollision(int layerA, int layerB, bool ignore = true);

    static Vec2 gravity();
};

} // namespace engine
