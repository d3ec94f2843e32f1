#include "game/enemies/pirates/PirateMapController.h"

#include "engine/core/Reflect.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/level/LevelManager.h"
#include "game/enemies/base/EnemyReach.h"

namespace game {

ENGINE_REGISTER(PirateMapController)

namespace {
constexpr int kObjectiveSound = 32;
} // namespace

// The piece goes inactive at once, so however many of the hero's colliders touch it, it counts once.
void PirateMapController::onTriggerEnter2D(engine::Collider2D& other) {
    if (other.gameObject().tag != "Brannok" || !gameObject().activeSelf()) return;
    mapParticleEffect.call(&engine::ParticleSystem::stop);
    Object& o = gameObject();
    o.world().instantiate(pickUpEffect, o.position(), o.rotation());
    if (const auto& level = LevelManager::instance; level.alive()) level->Enemies -= 1;
    EnemyReach::playSound(kObjectiveSound);
    o.setActive(false);
}

void PirateMapController::reflect(engine::Reflector<PirateMapController>& r) {
    r.field("pickUpEffect", &PirateMapController::pickUpEffect)
        .field("mapParticleEffect", &PirateMapController::mapParticleEffect);
}

} // namespace game
