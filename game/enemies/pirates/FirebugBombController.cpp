/*
 * Throws a bomb toward the hero once and then lets two separate clocks run: a routine that
 * switches the blast on, and a counter in update that destroys the bomb. Neither clock looks at
 * the other, so their lengths have to fit together.
 */
#include "game/enemies/pirates/FirebugBombController.h"

#include "engine/anim/Animator.h"
#include "engine/core/Reflect.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/RigidBody2D.h"
#include "game/core/hero/PlayerController.h"
#include "game/enemies/base/EnemyReach.h"

namespace game {

ENGINE_REGISTER(FirebugBombController)

namespace {
constexpr float kFuseSeconds = 4;
constexpr int kBlastSound = 39;
constexpr int kFuseSound = 38;
} // namespace

void FirebugBombController::start() {
    // Must come before bombController, which sets the velocity through this handle.
    theBombRB = gameObject().getComponent<engine::RigidBody2D>();
    bombController();
    startRoutine(bombExplosionCO());
    // BombLength has to be longer than the fuse: 4.2 - 4 leaves the blast 0.2 s, while a value
    // below 4 would destroy the bomb before it goes off.
    BombCounter = BombLength;
}

// Without a hero to aim at it drops where it is.
void FirebugBombController::bombController() {
    if (!EnemyReach::heroExists()) return;
    const Vec2 v = PlayerController::instance->gameObject().position() - gameObject().position();
    const float len = v.length();
    // Length 1 keeps the distance out of the speed. A hero 3 right and 4 up gives {0.6, 0.8}, so
    // with both factors at 10 the velocity is {6, 8}; a hero at the very same spot gives zero
    // rather than a division by zero.
    const Vec2 dir = len > 0 ? v / len : Vec2{0, 0};
    theBombRB.call(&engine::RigidBody2D::setVelocity, Vec2{dir.x * addForceX, dir.y * addForceY});
}

Routine FirebugBombController::bombExplosionCO() {
    co_await engine::wait(kFuseSeconds);
    bombExplosion.call(&Object::setActive, true);
    EnemyReach::playSound(kBlastSound);
    EnemyReach::stopSound(kFuseSound);
}

void FirebugBombController::update() {
    BombCounter -= engine::Time::deltaTime();
    if (BombCounter <= 0) gameObject().world().destroy(gameObject());
}

void FirebugBombController::reflect(engine::Reflector<FirebugBombController>& r) {
    using C = FirebugBombController;
    r.field("theBombRB", &C::theBombRB)
        .field("bombExplosion", &C::bombExplosion)
        .field("addForceX", &C::addForceX)
        .field("addForceY", &C::addForceY)
        .field("BombCounter", &C::BombCounter)
        .field("BombLength", &C::BombLength)
        .method("bombController", &C::bombController)
        .method("bombExplosionCO", &C::bombExplosionCO);
}

} // namespace game
