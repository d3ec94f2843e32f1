/*
 * Entering the slab and staying on it go through one check, so both hurt the hero under the same
 * conditions.
 */
#include "game/enemies/castle/AtraKingGroundController.h"

#include "engine/core/Reflect.h"
#include "engine/physics/Collider2D.h"
#include "game/core/hero/PlayerHealthController.h"

namespace game {

ENGINE_REGISTER(AtraKingGroundController)

void AtraKingGroundController::onTriggerEnter2D(engine::Collider2D& other) {
    hurtHero(other);
}

void AtraKingGroundController::onTriggerStay2D(engine::Collider2D& other) {
    hurtHero(other);
}

void AtraKingGroundController::hurtHero(const engine::Collider2D& other) {
    const auto& health = PlayerHealthController::instance;
    // The handle is tested before deathCheck is read through it, and a hero already marked dead
    // takes no more spike damage.
    if (other.gameObject().tag != "Brannok" || !health.alive() || health->deathCheck) return;
    health->DealDamageSpikes();
}

void AtraKingGroundController::reflect(engine::Reflector<AtraKingGroundController>& r) {
    (void)r;
}

} // namespace game
