#include "game/enemies/pirates/BombExplosionController.h"

#include "engine/core/Reflect.h"
#include "engine/physics/Collider2D.h"
#include "game/enemies/base/EnemyReach.h"
#include "game/enemies/base/Projectile.h"
#include "game/enemies/pirates/PirateFirebugController.h"

namespace game {

ENGINE_REGISTER(BombExplosionController)

// A blast from a firebug class never made in the run has no damage to deal.
void BombExplosionController::onTriggerEnter2D(engine::Collider2D& other) {
    if (other.gameObject().tag != "Brannok") return;
    const auto damage = Projectile::lastPublished(PirateFirebugController::instancePirateFirebug,
                                                  &PirateFirebugController::attackDamagePirateFirebug);
    if (damage) EnemyReach::hurtHeroRanged(*damage);
}

void BombExplosionController::reflect(engine::Reflector<BombExplosionController>& r) {
    (void)r;
}

} // namespace game
