/*
 * Passes whatever collider enters the trigger to EnemyReach::takeObjective, along with the piece
 * and its two effects; no "taken" flag is kept here, so that call decides whether the touch
 * counts.
 */
#include "game/enemies/pirates/PirateMapController.h"

#include "engine/core/Reflect.h"
#include "engine/render/ParticleSystem.h"
#include "game/enemies/base/EnemyReach.h"

namespace game {

ENGINE_REGISTER(PirateMapController)

void PirateMapController::onTriggerEnter2D(engine::Collider2D& other) {
    EnemyReach::takeObjective(gameObject(), other, mapParticleEffect, pickUpEffect);
}

void PirateMapController::reflect(engine::Reflector<PirateMapController>& r) {
    r.field("pickUpEffect", &PirateMapController::pickUpEffect)
        .field("mapParticleEffect", &PirateMapController::mapParticleEffect);
}

} // namespace game
