/*
 * On each stay callback, filters for the hero's tag and a living hero, then asks the published
 * health controller for spike damage, keeping no timer or damage amount of its own.
 */
#include "game/enemies/drakes/DamagePlayerMonsters.h"

#include "engine/core/Reflect.h"
#include "engine/physics/Collider2D.h"
#include "game/core/hero/PlayerHealthController.h"
#include "game/enemies/base/EnemyReach.h"

namespace game {

ENGINE_REGISTER(DamagePlayerMonsters)

void DamagePlayerMonsters::onTriggerStay2D(engine::Collider2D& other) {
    if (other.gameObject().tag != "Brannok" || !EnemyReach::heroAlive()) return;
    PlayerHealthController::instance.call(&PlayerHealthController::DealDamageSpikes);
}

void DamagePlayerMonsters::reflect(engine::Reflector<DamagePlayerMonsters>& r) {
    (void)r;
}

} // namespace game
