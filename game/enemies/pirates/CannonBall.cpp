/*
 * Brings a launched ball to its end in one of two ways: the counter filled in start runs out in
 * update, or a collision with the hero or the ground starts the burst routine. Both destroy the
 * ball, but only the routine leaves an explosion behind.
 */
#include "game/enemies/pirates/CannonBall.h"

#include "engine/anim/Animator.h"
#include "engine/core/Reflect.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/RigidBody2D.h"
#include "game/enemies/base/EnemyReach.h"
#include "game/enemies/base/Projectile.h"
#include "game/enemies/pirates/PirateCannonController.h"

namespace game {

ENGINE_REGISTER(CannonBall)

namespace {
constexpr int kBurstSound = 41;
constexpr float kBurstDelay = 0.001f;
} // namespace

void CannonBall::start() {
    theCannonBulletRB = gameObject().getComponent<engine::RigidBody2D>();
    CannonBulletCounter = CannonBulletLength;
}

void CannonBall::update() {
    CannonBulletCounter -= engine::Time::deltaTime();
    if (CannonBulletCounter <= 0) gameObject().world().destroy(gameObject());
}

// Works through theCannonBulletRB, so that handle has to be set by then, either as a registered
// field or by start.
void CannonBall::launch(Vec2 velocity) {
    theCannonBulletRB.call(&engine::RigidBody2D::setVelocity, velocity);
}

// A ball from a cannon class never made in the run has no damage to deal: it only bursts.
void CannonBall::onCollisionEnter2D(engine::Collision2D& c) {
    // Contact with any other tag is ignored, and the ball goes on until its counter ends.
    const std::string& tag = c.gameObject().tag;
    if (tag == "Brannok") {
        startRoutine(bombExplosionCO());
        const auto damage = Projectile::lastPublished(PirateCannonController::instancePirateCannon,
                                                      &PirateCannonController::attackDamagePirateCannon);
        if (damage) EnemyReach::hurtHeroRanged(*damage);
    } else if (tag == "Ground Collider") {
        EnemyReach::shakeScreen(3, 0.2f);
        startRoutine(bombExplosionCO());
    }
}

Routine CannonBall::bombExplosionCO() {
    Object& o = gameObject();
    o.world().instantiate(cannonBulletExplosion, o.position(), o.rotation());
    EnemyReach::playSound(kBurstSound);
    // Suspending here puts the destruction after the collision callback, which still has the
    // damage to deal once it has started this routine.
    co_await engine::wait(kBurstDelay);
    o.world().destroy(o);
}

} // namespace game
