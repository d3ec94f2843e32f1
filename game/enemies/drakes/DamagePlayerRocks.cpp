#include "game/enemies/drakes/DamagePlayerRocks.h"

#include "engine/core/Reflect.h"
#include "engine/core/World.h"
#include "engine/physics/Collision2D.h"
#include "game/enemies/base/EnemyReach.h"

namespace game {

ENGINE_REGISTER(DamagePlayerRocks)

namespace {
constexpr int kRockDamage = 2;
constexpr float kLifeAfterTouch = 10;
} // namespace

void DamagePlayerRocks::onCollisionEnter2D(engine::Collision2D& c) {
    if (c.gameObject().tag != "Brannok") return;
    EnemyReach::hurtHeroMelee(kRockDamage);
    EnemyReach::shakeScreen(3, 0.2f);
    // Every touch starts its own timer; the first to run out (the first touch's) removes the rock.
    startRoutine(waitToDisable());
}

Routine DamagePlayerRocks::waitToDisable() {
    co_await engine::wait(kLifeAfterTouch);
    gameObject().world().destroy(gameObject());
}

void DamagePlayerRocks::reflect(engine::Reflector<DamagePlayerRocks>& r) {
    r.method("waitToDisable", &DamagePlayerRocks::waitToDisable);
}

} // namespace game
