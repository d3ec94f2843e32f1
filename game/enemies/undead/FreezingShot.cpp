/*
 * Adds a repair of the hero's movement to the common projectile step. The base update runs first,
 * so the `counter` tested afterwards is the one that step left.
 */
#include "game/enemies/undead/FreezingShot.h"

#include "engine/core/Reflect.h"
#include "game/core/hero/PlayerController.h"
#include "game/enemies/base/EnemyReach.h"

namespace game {

ENGINE_REGISTER(FreezingShot)

const Projectile::Values& FreezingShot::values() const {
    static const Values v{.damages = false, .endsWhenHeroDies = true};
    return v;
}

void FreezingShot::update() {
    Projectile::update();
    const bool heroDead = !EnemyReach::heroAlive();
    const auto& hero = PlayerController::instance;
    if (hero.empty()) return;
    // The speed is set to a constant and not to a remembered value, so whatever run speed the hero
    // had before is overwritten with 5.3.
    if (counter <= 0 || heroDead) hero->moveSpeed = kRunSpeed;
    if (heroDead) {
        hero->freezePlayer = false;
        hero->moveSpeed = kRunSpeed;
        hero->jumpForce = kJumpForce;
    }
}

} // namespace game
