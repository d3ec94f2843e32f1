/*
 * Schedules the burst's own removal five seconds after it starts, so its creator need not keep
 * track of it.
 */
#include "game/enemies/undead/SkeletonSpawnParticlesController.h"

#include "engine/core/Reflect.h"
#include "engine/core/World.h"

namespace game {

ENGINE_REGISTER(SkeletonSpawnParticlesController)

namespace {
constexpr float kLifetime = 5;
} // namespace

void SkeletonSpawnParticlesController::start() {
    skeletonSpawnParticlesFUNC();
}

// A delayed destroy: the earliest request stands.
void SkeletonSpawnParticlesController::skeletonSpawnParticlesFUNC() {
    // A repeat call at 2 seconds would ask for removal at 7, but the first request, for 5, wins.
    gameObject().world().destroy(gameObject(), kLifetime);
}

void SkeletonSpawnParticlesController::reflect(engine::Reflector<SkeletonSpawnParticlesController>& r) {
    r.method("skeletonSpawnParticlesFUNC", &SkeletonSpawnParticlesController::skeletonSpawnParticlesFUNC);
}

} // namespace game
