/*
 * Runs a stationary gun that picks its animation from the hero's distance on each update, while
 * the shot itself waits for an animation event. aimStep sets the triggers; ShootPirateCannonBullet
 * spawns the ball and then launches it through the ball class's published instance. Both damage
 * entries go through hurt, which starts the knock-back and then either Die or the invincibility
 * time, and update counts both timers down. Die marks the cannon dead, and waitToDie removes it
 * after a pause.
 */
#include "game/enemies/pirates/PirateCannonController.h"

#include "engine/anim/Animator.h"
#include "engine/core/Reflect.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/RigidBody2D.h"
#include "game/core/Sounds.h"
#include "game/core/hero/PlayerController.h"
#include "game/enemies/base/EnemyReach.h"
#include "game/enemies/base/HitFlash.h"
#include "game/enemies/pirates/PirateCannonBulletController.h"
#include "game/enemies/pirates/PirateCannonBulletControllerLeft.h"
#include "game/enemies/pirates/PirateCrew.h"

namespace game {

ENGINE_REGISTER(PirateCannonController)

namespace {
constexpr int kShotSound = 40;
} // namespace

void PirateCannonController::awake() {
    instancePirateCannon = self<PirateCannonController>();
    Object* hero = gameObject().world().findWithTag("Brannok");
    // With no tagged object the handle stays empty; aimStep does not use it and measures to
    // PlayerController's instance instead.
    playerBrannok = hero ? hero->handle() : Handle<Object>();
}

void PirateCannonController::start() {
    animPirateCannon = gameObject().getComponent<engine::Animator>();
    checkPirateCannonAttack = false;
    // Health is refilled from the maximum here, so a current health set before start is
    // overwritten.
    currentHealthPirateCannon = maxHealthPirateCannon;
}

void PirateCannonController::update() {
    aimStep();
    const float dt = engine::Time::deltaTime();
    // The push lasts while the counter is above 0: with the default length of 0.001 s, a single
    // frame at 60 frames per second uses it up. A health of exactly 0 passes this test, so after
    // such a death it is the force zeroed in waitToDie that ends the push.
    if (knockBackCounterPirateCannon > 0 && currentHealthPirateCannon >= 0 &&
        knockBackForcePirateCannon > 0) {
        knockBackCounterPirateCannon -= dt;
        // The recoil goes against the facing: with a force of 1, a right-facing cannon gets -1 and
        // a left-facing one 1.
        const float vx = m_FacingRight ? -knockBackForcePirateCannon : knockBackForcePirateCannon;
        theRBPirateCannon.call(&engine::RigidBody2D::setVelocityX, vx);
    }
    if (invincibleCounterPirateCannon > 0) invincibleCounterPirateCannon -= dt;
}

// It aims between 40 and 50 units and fires within 40, on either side; dead, it only keeps aiming.
void PirateCannonController::aimStep() {
    // Without a hero the distance stays infinite, so neither range test passes and the last branch
    // runs.
    float d = std::numeric_limits<float>::infinity();
    if (EnemyReach::heroExists())
        d = (PlayerController::instance->gameObject().position() - gameObject().position()).length();
    const bool alive = !pirateCannonDead;
    if (enemy_Attack_Threshold < d && d < enemy_Watch_Threshold && !checkPirateCannonAttack && alive) {
        trigger("pirate_cannon_prep");
    } else if (d < enemy_Attack_Threshold && alive) {
        checkPirateCannonAttack = true;
        trigger("pirate_cannon_attack");
    } else {
        // Reached beyond 50, at exactly 40 and by a dead cannon, and also for one frame when the
        // hero steps back from 30 to 45: the flag is still set then, and clearing it lets the
        // first branch take over.
        checkPirateCannonAttack = false;
        trigger("pirate_cannon_prep");
    }
}

void PirateCannonController::TakeDamage(int damage) {
    hurt(damage, 3);
}

// Never stunned: the same blow with a harder shake.
void PirateCannonController::TakeDamageSwordofStars(int damage) {
    hurt(damage, 5);
}

void PirateCannonController::hurt(int damage, float shake) {
    // A cannon at 0 or less takes no more hits, so hurt calls Die once: from 10 health, hits of 4
    // leave 6, 2 and -2, the third kills and a fourth is ignored.
    if (invincibleCounterPirateCannon > 0 || currentHealthPirateCannon <= 0) return;
    currentHealthPirateCannon -= damage;
    const Object& at = takeHitPoint.alive() ? *takeHitPoint : gameObject();
    gameObject().world().instantiate(takeHit, at.position(), at.rotation());
    KnockBack();
    EnemyReach::shakeScreen(shake, 0.2f);
    if (currentHealthPirateCannon <= 0)
        Die();
    else
        invincibleCounterPirateCannon = invincibleLengthPirateCannon;
}

void PirateCannonController::KnockBack() {
    knockBackCounterPirateCannon = knockBackLengthPirateCannon;
    // Starts with a purely vertical kick; update then sets the horizontal part while the counter
    // runs.
    theRBPirateCannon.call(&engine::RigidBody2D::setVelocity, Vec2{0, knockBackForcePirateCannon});
    startRoutine(knockbackEffectCo());
}

Routine PirateCannonController::knockbackEffectCo() {
    return HitFlash::sequence(animTakeDamageBrannok, PirateCrew::kHitFlash.begin);
}

void PirateCannonController::Die() {
    pirateCannonDead = true;
    trigger("pirate_cannon_dead");
    EnemyReach::playSound(Sounds::woodBreaking);
    EnemyReach::countMobKill();
    startRoutine(waitToDie());
}

Routine PirateCannonController::waitToDie() {
    knockBackForcePirateCannon = 0;
    theRBPirateCannon.call(&engine::RigidBody2D::setVelocity, Vec2{0, 0});
    co_await engine::wait(waitToDisable);
    // The linked enemyPirateCannon is what gets destroyed, by default 3.4 s after the death; until
    // then pirateCannonDead keeps aimStep from starting an attack.
    if (enemyPirateCannon.alive()) gameObject().world().destroy(*enemyPirateCannon);
}

// The ball published itself when it was made, so the newest of the facing's class is the one just fired.
void PirateCannonController::ShootPirateCannonBullet() {
    PirateCrew::fire(gameObject(), cannonGun, cannonBullet, cannonFireAnim);
    // Only the horizontal force changes sign: with 10 and 3, a right-hand ball gets (10, 3) and a
    // left-hand one (-10, 3).
    if (m_FacingRight) {
        if (const auto& ball = PirateCannonBulletController::instanceCannonBulletRight; ball.alive())
            ball->launch({addForceBulletX, addForceBulletY});
    } else {
        if (const auto& ball = PirateCannonBulletControllerLeft::instanceCannonBulletLeft; ball.alive())
            ball->launch({-addForceBulletX, addForceBulletY});
    }
}

void PirateCannonController::PirateCannonAttackSFX() {
    EnemyReach::playSound(kShotSound);
}

void PirateCannonController::trigger(const char* name) {
    animPirateCannon.call(&engine::Animator::setTrigger, std::string_view(name));
}

void PirateCannonController::reflect(engine::Reflector<PirateCannonController>& r) {
    using C = PirateCannonController;
    r.field("m_FacingRight", &C::m_FacingRight)
        .field("pirateCannonDead", &C::pirateCannonDead)
        .field("theRBPirateCannon", &C::theRBPirateCannon)
        .field("playerBrannok", &C::playerBrannok)
        .field("enemyPirateCannon", &C::enemyPirateCannon)
        .field("animPirateCannon", &C::animPirateCannon)
        .field("animTakeDamageBrannok", &C::animTakeDamageBrannok)
        .field("maxHealthPirateCannon", &C::maxHealthPirateCannon)
        .field("currentHealthPirateCannon", &C::currentHealthPirateCannon)
        .field("enemy_Watch_Threshold", &C::enemy_Watch_Threshold)
        .field("enemy_Attack_Threshold", &C::enemy_Attack_Threshold)
        .field("invincibleLengthPirateCannon", &C::invincibleLengthPirateCannon)
        .field("invincibleCounterPirateCannon", &C::invincibleCounterPirateCannon)
        .field("knockBackLengthPirateCannon", &C::knockBackLengthPirateCannon)
        .field("knockBackForcePirateCannon", &C::knockBackForcePirateCannon)
        .field("knockBackCounterPirateCannon", &C::knockBackCounterPirateCannon)
        .field("waitToDisable", &C::waitToDisable)
        .field("checkPirateCannonAttack", &C::checkPirateCannonAttack)
        .field("cannonGun", &C::cannonGun)
        .field("cannonBullet", &C::cannonBullet)
        .field("cannonFireAnim", &C::cannonFireAnim)
        .field("attackDamagePirateCannon", &C::attackDamagePirateCannon)
        .field("takeHit", &C::takeHit)
        .field("takeHitPoint", &C::takeHitPoint)
        .field("addForceBulletX", &C::addForceBulletX)
        .field("addForceBulletY", &C::addForceBulletY)
        .method("knockbackEffectCo", &C::knockbackEffectCo)
        .method("ShootPirateCannonBullet", &C::ShootPirateCannonBullet)
        .method("PirateCannonAttackSFX", &C::PirateCannonAttackSFX);
}

} // namespace game
