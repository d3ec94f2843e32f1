/*
 * Runs the web as a projectile that deals no damage of its own, and undoes the hero's slow once
 * the hero is dead. Bursting stays with the base class, which gets its switches from values().
 */
#include "game/enemies/forest/WebSpinnerBulletController.h"

#include "engine/core/Reflect.h"
#include "game/core/hero/PlayerController.h"
#include "game/enemies/base/EnemyReach.h"

namespace game {

ENGINE_REGISTER(WebSpinnerBulletController)

namespace {
constexpr float kBaseRunSpeed = 5.3f;
} // namespace

const Projectile::Values& WebSpinnerBulletController::values() const {
    static const Values v{.damages = false, .endsWhenHeroDies = true};
    return v;
}

void WebSpinnerBulletController::update() {
    Projectile::update();
    // A living hero keeps the slow. After the death the reset below is repeated on each update,
    // and skipped when no hero is published.
    if (EnemyReach::heroAlive()) return;
    if (const auto& hero = PlayerController::instance; !hero.empty()) {
        hero->slowDownPlayer = false;
        hero->moveSpeed = kBaseRunSpeed;
    }
}

void WebSpinnerBulletController::reflect(engine::Reflector<WebSpinnerBulletController>& r) {
    r.field("webSpinnerBulletSpeed", &Projectile::speed)
        .field("webSpinnerBulletCounter", &Projectile::counter)
        .field("webSpinnerBulletLength", &Projectile::length)
        .field("checkWebSpinnerBullet", &WebSpinnerBulletController::checkWebSpinnerBullet)
        .field("webBulletExplosion", &Projectile::burst)
        .method("webBulletExplosionCO", &Projectile::burstCO);
}

} // namespace game
