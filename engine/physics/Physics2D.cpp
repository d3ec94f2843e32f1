/*
 * Each call looks up the current physics system afresh and forwards to it, so nothing is cached
 * between calls. Without a system, queries come back empty, the ignore calls do nothing and
 * gravity is a fixed fallback.
 */
#include "engine/physics/Physics2D.h"

#include "engine/physics/PhysicsSystem.h"

namespace engine {

std::vector<Handle<Collider2D>> Physics2D::overlapCircleAll(Vec2 centre, float radius, LayerMask mask) {
    PhysicsSystem* s = PhysicsSystem::find();
    return s ? s->overlapCircleAll(centre, radius, mask) : std::vector<Handle<Collider2D>>{};
}

Handle<Collider2D> Physics2D::overlapCircle(Vec2 centre, float radius, LayerMask mask) {
    // The whole sorted list is built first, so one collider costs as much as all of them.
    auto all = overlapCircleAll(centre, radius, mask);
    return all.empty() ? Handle<Collider2D>() : all.front();
}

void Physics2D::ignoreCollision(Collider2D& a, Collider2D& b, bool ignore) {
    if (PhysicsSystem* s = PhysicsSystem::find()) s->ignoreCollision(a, b, ignore);
}

void Physics2D::ignoreLayerCollision(int layerA, int layerB, bool ignore) {
    if (PhysicsSystem* s = PhysicsSystem::find()) s->ignoreLayerCollision(layerA, layerB, ignore);
}

Vec2 Physics2D::gravity() {
    PhysicsSystem* s = PhysicsSystem::find();
    return s ? s->gravity() : Vec2{0, -9.81f};
}

} // namespace engine
