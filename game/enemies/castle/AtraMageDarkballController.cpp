/*
 * Steers the homing darkball: each call of fly takes the hero's position as the new target and
 * moves one step toward it, while the Projectile base is given the burst rules, the damage and the
 * hero-hit hook.
 */
#include "game/enemies/castle/AtraMageDarkballController.h"

#include "engine/core/Reflect.h"
#include "engine/core/Time.h"
#include "game/core/hero/PlayerController.h"
#include "game/core/level/MoveTowards.h"
#include "game/enemies/base/EnemyReach.h"
#include "game/enemies/vampires/DarkballFadeScreenController.h"

namespace game {

ENGINE_REGISTER(AtraMageDarkballController)

const Projectile::Values& AtraMageDarkballController::values() const {
    static const Values v{
        .burstsOn = Protected::Either, .burstsAtEndOfLife = true, .burstsOnce = true, .burstSound = 25};
    return v;
}

void AtraMageDarkballController::start() {
    Projectile::start();
    // Without this the target would be the origin. A ball that has never seen a hero has no
    // distance to cover and stays where it was made.
    target = gameObject().position();
}

// Without a hero it holds its last target.
void AtraMageDarkballController::fly() {
    if (EnemyReach::heroExists()) target = PlayerController::instance->gameObject().position();
    Object& o = gameObject();
    o.setPosition(moveTowards(o.position(), target, speed * engine::Time::deltaTime()));
}

// Adds only the darkened screen; the 6 points of harm come from damage().
void AtraMageDarkballController::onHeroHit() {
    DarkballFadeScreenController::instanceDarkballFadeScreenController.call(
        &DarkballFadeScreenController::darkenTheScreenFunc);
}

void AtraMageDarkballController::reflect(engine::Reflector<AtraMageDarkballController>& r) {
    reflectKit(r, "darkball", "atraDarkballExplosion");
    r.field("moveRight", &AtraMageDarkballController::moveRight)
        .field("target", &AtraMageDarkballController::target);
}

} // namespace game
