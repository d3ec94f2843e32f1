/*
 * Passes both the first contact and each continued contact of a collider tagged "Brannok" to the
 * health controller's DealDamageSpikes, so the zone itself keeps no timer and no state between
 * contacts.
 */
#include "game/core/hero/DamagePlayer.h"

#include "engine/core/Reflect.h"
#include "engine/physics/Collider2D.h"
#include "game/core/hero/PlayerHealthController.h"

namespace game {

ENGINE_REGISTER(DamagePlayer)

namespace {
void hurtHero(const engine::Collider2D& other) {
    if (other.gameObject().tag == "Brannok")
        PlayerHealthController::instance.call(&PlayerHealthController::DealDamageSpikes);
}
} // namespace

void DamagePlayer::onTriggerEnter2D(engine::Collider2D& other) {
    hurtHero(other);
}
void DamagePlayer::onTriggerStay2D(engine::Collider2D& other) {
    hurtHero(other);
}

void DamagePlayer::reflect(engine::Reflector<DamagePlayer>& r) {
    (void)r;
}

} // namespace game
