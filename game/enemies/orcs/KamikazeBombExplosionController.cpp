/*
 * Deals 15 damage on entry and leaves all timing to the clip, whose events play the sound and
 * finally destroy the object.
 */
#include "game/enemies/orcs/KamikazeBombExplosionController.h"

#include "engine/core/Reflect.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "game/enemies/base/EnemyReach.h"

namespace game {

ENGINE_REGISTER(KamikazeBombExplosionController)

namespace {
constexpr int kBlastSound = 41;
} // namespace

void KamikazeBombExplosionController::onTriggerEnter2D(engine::Collider2D& other) {
    // No hit is remembered here, so a hero who steps out and back in is struck again.
    if (other.gameObject().tag == "Brannok" && EnemyReach::heroAlive()) EnemyReach::hurtHeroMelee(kDamage);
}

void KamikazeBombExplosionController::BombExplosionSFX() {
    EnemyReach::playSound(kBlastSound);
}

// The blast has no timer, so the clip must reach this event.
void KamikazeBombExplosionController::destroyExplosion() {
    gameObject().world().destroy(gameObject());
}

void KamikazeBombExplosionController::reflect(engine::Reflector<KamikazeBombExplosionController>& r) {
    using C = KamikazeBombExplosionController;
    r.method("BombExplosionSFX", &C::BombExplosionSFX).method("destroyExplosion", &C::destroyExplosion);
}

} // namespace game
