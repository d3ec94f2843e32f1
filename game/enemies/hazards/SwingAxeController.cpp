/*
 * Strikes for a fixed 4 points when the hero enters the trigger. With no stay handler, remaining
 * inside brings no second strike until the hero enters again.
 */
#include "game/enemies/hazards/SwingAxeController.h"

#include "engine/core/Reflect.h"
#include "engine/physics/Collider2D.h"
#include "game/enemies/base/EnemyReach.h"

namespace game {

ENGINE_REGISTER(SwingAxeController)

namespace {
constexpr int kDamage = 4;
} // namespace

void SwingAxeController::onTriggerEnter2D(engine::Collider2D& other) {
    if (other.gameObject().tag == "Brannok" && EnemyReach::heroAlive()) EnemyReach::hurtHeroMelee(kDamage);
}

void SwingAxeController::reflect(engine::Reflector<SwingAxeController>& r) {
    (void)r;
}

} // namespace game
