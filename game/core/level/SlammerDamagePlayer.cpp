/*
 * Filters trigger entries by the hero's tag and passes each match to the published health
 * controller, which applies the damage; this component keeps no state itself.
 */
#include "game/core/level/SlammerDamagePlayer.h"

#include "engine/core/Reflect.h"
#include "engine/physics/Collider2D.h"
#include "game/core/hero/PlayerHealthController.h"

namespace game {

ENGINE_REGISTER(SlammerDamagePlayer)

void SlammerDamagePlayer::onTriggerEnter2D(engine::Collider2D& other) {
    if (other.gameObject().tag != "Brannok") return;
    PlayerHealthController::instance.call(&PlayerHealthController::DealDamageSlammer);
}

void SlammerDamagePlayer::reflect(engine::Reflector<SlammerDamagePlayer>& r) {
    (void)r;
}

} // namespace game
