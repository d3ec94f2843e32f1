#include "game/core/level/Spill.h"

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics/RigidBody2D.h"

namespace game {

void spill(Object& container, const Prefab& orb, int count, float force, std::vector<Handle<Object>>& into) {
    if (orb.empty()) return;
    for (int i = 0; i < count; ++i) {
        Handle<Object> o = container.world().instantiate(orb, container.position(), container.rotation());
        if (!o.alive()) return;
        into.push_back(o);
        const float r = engine::Random::range(-0.5f, 0.5f);
        // An impulse: with the default force of 10 an orb of mass 1 leaves at 10 units per second upward.
        if (auto rb = o->getComponent<engine::RigidBody2D>(); rb.alive())
            rb->addForce({r * force, force}, engine::ForceMode::Impulse);
    }
}

} // namespace game
