/*
 * Writes the hero's speed directly: the slow value on entering and during each step inside, the
 * base value on leaving. Both writes go through one helper that does nothing when no hero is
 * published.
 */
#include "game/enemies/hazards/SlimeController.h"

#include "engine/core/Reflect.h"
#include "engine/physics/Collider2D.h"
#include "game/core/hero/PlayerController.h"
#include "game/core/hero/PlayerHealthController.h"
#include "game/enemies/base/EnemyReach.h"

namespace game {

ENGINE_REGISTER(SlimeController)

namespace {
constexpr float kSlimeSpeed = 2;
constexpr float kBaseRunSpeed = 5.3f;

// The skill counts as running while its counter is above zero, and as not running when no health
// controller is published.
bool invincibleSkillRuns() {
    const auto& h = PlayerHealthController::instance;
    return !h.empty() && h->ultimateCounter > 0;
}

void setHeroSpeed(float speed) {
    if (const auto& hero = PlayerController::instance; !hero.empty()) hero->moveSpeed = speed;
}
} // namespace

void SlimeController::slow(const engine::Collider2D& other) {
    if (other.gameObject().tag != "Brannok" || !EnemyReach::heroAlive() || invincibleSkillRuns()) return;
    setHeroSpeed(kSlimeSpeed);
}

void SlimeController::onTriggerEnter2D(engine::Collider2D& other) {
    slow(other);
}

// Again every step, so a skill that ends inside the slime slows the hero at once.
void SlimeController::onTriggerStay2D(engine::Collider2D& other) {
    slow(other);
}

void SlimeController::onTriggerExit2D(engine::Collider2D& other) {
    // Unlike slow, this does not ask whether the hero lives, so a dead hero leaving the trigger
    // gets the base speed too.
    if (other.gameObject().tag != "Brannok" || invincibleSkillRuns()) return;
    setHeroSpeed(kBaseRunSpeed);
}

void SlimeController::reflect(engine::Reflector<SlimeController>& r) {
    (void)r;
}

} // namespace game
