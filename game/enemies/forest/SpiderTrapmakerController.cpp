/*
 * Runs a spider that drops a slammer on the hero. The flags slamming and resetting make up the
 * cycle: with both clear it waits for the hero to come near the target, then it slams, rests at
 * the bottom, climbs back and waits again. Health, hits and death are handled here too and not by
 * the patrol core. Death sets one flag that stops the cycle, further hits and contact damage, and
 * the body is destroyed after a delay.
 */
#include "game/enemies/forest/SpiderTrapmakerController.h"

#include "engine/anim/Animator.h"
#include "engine/core/Reflect.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "game/core/hero/PlayerController.h"
#include "game/enemies/base/EnemyReach.h"
#include "game/enemies/base/HitFlash.h"
#include "game/enemies/forest/GrayWolfController.h"
#include "game/enemies/forest/SpiderHunterController.h"
#include "game/enemies/forest/SpiderWebSpinnerController.h"

namespace game {

ENGINE_REGISTER(SpiderTrapmakerController)

namespace {
// Measured from the slammer's target to the hero, not from the spider.
constexpr float kTriggerDistance = 2;
constexpr int kWalkSound = 43;
constexpr int kDyingSound = 42;

// One step of at most `maxStep` toward `to`; true once there.
bool moveTowards(Object& o, Vec2 to, float maxStep) {
    const Vec2 p = o.position();
    const Vec2 d = to - p;
    const float len = d.length();
    // The last, shorter step lands exactly on the goal instead of passing it. From 10 away with
    // steps of 3 the object covers 3, 6 and 9, and then, with 1 left, is set on the goal. A length
    // of zero must not reach the division below.
    if (len <= maxStep || len == 0) {
        o.setPosition(to);
        return true;
    }
    o.setPosition(p + d / len * maxStep);
    return false;
}
} // namespace

void SpiderTrapmakerController::awake() {
    instanceSpiderTrapmaker = self<SpiderTrapmakerController>();
}

void SpiderTrapmakerController::start() {
    // Taken before the first slam moves the slammer, since resetStep climbs back to this point.
    if (theSlammer.alive()) startPoint = theSlammer->position();
    animSpiderTrapmaker = gameObject().getComponent<engine::Animator>();
    currentHealthSpiderTrapmaker = maxHealthSpiderTrapmaker;
}

void SpiderTrapmakerController::update() {
    const auto trigger = [this](const char* t) {
        animSpiderTrapmaker.call(&engine::Animator::setTrigger, std::string_view(t));
    };
    if (!slamming && !resetting && !SpiderTrapmakerDead) {
        trigger("spider_trapmaker_prep");
        // The hero's existence is tested before the instance is used, so the order of these
        // conditions matters. The distance is a straight line and the limit is excluded: 1.9 away
        // starts a slam, exactly 2 does not.
        if (slammerTarget.alive() && EnemyReach::heroExists() &&
            (slammerTarget->position() - PlayerController::instance->gameObject().position()).length() <
                kTriggerDistance) {
            slamming = true;
            // Loaded at the start of the slam but left untouched until the slammer has landed.
            waitCounter = waitAfterSlam;
        }
    }
    // A separate test, not an else branch, so a slam begun just above already moves in this frame.
    // In the same way a slam that ends here lets the reset below take its first step at once.
    if (slamming && !SpiderTrapmakerDead) {
        slamStep();
        trigger("spider_trapmaker_idle");
    }
    if (resetting && !SpiderTrapmakerDead) resetStep();
    if (SpiderTrapmakerDead && theSlammer.alive()) {
        Object& s = *theSlammer;
        // Down is the slammer's own down, so a turned slammer falls along its own axis. The
        // division by the length takes out its scale: at scale 2 the vector is 2 long, is cut to
        // 1, and a slamSpeed of 5 over 0.02 seconds moves it 0.1.
        const Vec2 down = s.worldMatrix().applyVector({0, -1});
        const float len = down.length();
        if (len > 0) s.setPosition(s.position() + down / len * (slamSpeed * engine::Time::deltaTime()));
    }
    // The sound follows the animator's state and not the flags above, and a missing animator
    // counts as not idle.
    if (animSpiderTrapmaker.alive() && animSpiderTrapmaker->isInState("Spider_Trapmaker_Idle"))
        EnemyReach::playSound(kWalkSound);
    else
        EnemyReach::stopSound(kWalkSound);
}

// The wait down counts from the moment the slammer lands; the climb begins in the frame it ends.
void SpiderTrapmakerController::slamStep() {
    if (!theSlammer.alive() || !slammerTarget.alive()) return;
    if (!moveTowards(*theSlammer, slammerTarget->position(), slamSpeed * engine::Time::deltaTime())) return;
    // A landed slammer is already at its goal, so the step keeps returning true and the time runs
    // on. With waitAfterSlam 1 and frames of 0.25 the landing frame leaves 0.75 and the fourth
    // reaches 0.
    waitCounter -= engine::Time::deltaTime();
    if (waitCounter <= 0) {
        slamming = false;
        resetting = true;
    }
}

void SpiderTrapmakerController::resetStep() {
    if (!theSlammer.alive()) return;
    // On arrival both flags are clear, so the next frame may start a new slam if the hero is still
    // near.
    if (moveTowards(*theSlammer, startPoint, resetSpeed * engine::Time::deltaTime())) resetting = false;
}

void SpiderTrapmakerController::TakeDamage(int damage) {
    takeDamage(damage, 3);
}

// Never stunned: the Sword of Stars only shakes harder.
void SpiderTrapmakerController::TakeDamageSwordofStars(int damage) {
    takeDamage(damage, 5);
}

void SpiderTrapmakerController::takeDamage(int damage, float shake) {
    // Lets Die run once only: a second hit after the fatal one would otherwise count the kill
    // again and start another waitToDie.
    if (currentHealthSpiderTrapmaker <= 0 || SpiderTrapmakerDead) return;
    currentHealthSpiderTrapmaker -= damage;
    // The hit effect falls back to the spider's own place when no hit point is set.
    const Object& at = takeHitPoint.alive() ? *takeHitPoint : gameObject();
    gameObject().world().instantiate(takeHit, at.position(), at.rotation());
    startRoutine(knockbackEffectCo());
    EnemyReach::shakeScreen(shake, 0.2f);
    // Health may end below zero: 5 damage at 3 health leaves -2, which also counts as dead.
    if (currentHealthSpiderTrapmaker <= 0) Die();
}

Routine SpiderTrapmakerController::knockbackEffectCo() {
    return HitFlash::sequence(animTakeDamageBrannok, "DE Pirate Looter");
}

void SpiderTrapmakerController::Die() {
    // Set first, because update, takeDamage and the contact damage all test it.
    SpiderTrapmakerDead = true;
    if (colSpiderTrapmaker.alive()) colSpiderTrapmaker->setEnabled(false);
    EnemyReach::playSound(kDyingSound);
    // The kill counts at once and doesn't wait for the body to be destroyed.
    EnemyReach::countMobKill();
    startRoutine(waitToDie());
}

Routine SpiderTrapmakerController::waitToDie() {
    // The web goes at once, while the body stays for waitToDisable seconds.
    webSpiderTrapmaker.call(&Object::setActive, false);
    co_await engine::wait(waitToDisable);
    // Checked after the wait, as the object may have been destroyed in the meantime.
    if (enemySpiderTrapmaker.alive()) gameObject().world().destroy(*enemySpiderTrapmaker);
}

void SpiderTrapmakerController::onCollisionEnter2D(engine::Collision2D& c) {
    // Hurts on the start of a contact, not for as long as it lasts, unlike the wolf's contact
    // damage per step.
    if (c.gameObject().tag == "Brannok" && !SpiderTrapmakerDead)
        EnemyReach::hurtHeroMelee(attackDamageSpiderTrapmaker);
    Object& self = gameObject();
    const auto& hunter = SpiderHunterController::instanceSpiderHunter;
    // An empty slot must not be dereferenced, so null stands in for the enemy object until a
    // hunter has been published. The spinner and the wolf below follow the same pattern.
    EnemyReach::ignoreCollisionWith(self, c, "Other Enemies", hunter,
                                    hunter.empty() ? nullptr : &hunter->enemy);
    const auto& spinner = SpiderWebSpinnerController::instanceSpiderWebSpinner;
    EnemyReach::ignoreCollisionWith(self, c, "Other Enemies", spinner,
                                    spinner.empty() ? nullptr : &spinner->enemy);
    const auto& wolf = GrayWolfController::instanceGrayWolf;
    EnemyReach::ignoreCollisionWith(self, c, "Other Enemies", wolf, wolf.empty() ? nullptr : &wolf->enemy);
}

void SpiderTrapmakerController::spiderTrapmakerMovementSFX() {
    EnemyReach::playSound(kWalkSound);
}

void SpiderTrapmakerController::reflect(engine::Reflector<SpiderTrapmakerController>& r) {
    using C = SpiderTrapmakerController;
    r.field("theSlammer", &C::theSlammer)
        .field("slammerTarget", &C::slammerTarget)
        .field("startPoint", &C::startPoint)
        .field("slamSpeed", &C::slamSpeed)
        .field("waitAfterSlam", &C::waitAfterSlam)
        .field("resetSpeed", &C::resetSpeed)
        .field("waitCounter", &C::waitCounter)
        .field("slamming", &C::slamming)
        .field("resetting", &C::resetting)
        .field("colSpiderTrapmaker", &C::colSpiderTrapmaker)
        .field("webSpiderTrapmaker", &C::webSpiderTrapmaker)
        .field("SpiderTrapmakerDead", &C::SpiderTrapmakerDead)
        .field("enemySpiderTrapmaker", &C::enemySpiderTrapmaker)
        .field("animSpiderTrapmaker", &C::animSpiderTrapmaker)
        .field("animTakeDamageBrannok", &C::animTakeDamageBrannok)
        .field("maxHealthSpiderTrapmaker", &C::maxHealthSpiderTrapmaker)
        .field("currentHealthSpiderTrapmaker", &C::currentHealthSpiderTrapmaker)
        .field("waitToDisable", &C::waitToDisable)
        .field("attackDamageSpiderTrapmaker", &C::attackDamageSpiderTrapmaker)
        .field("takeHit", &C::takeHit)
        .field("takeHitPoint", &C::takeHitPoint)
        .method("knockbackEffectCo", &C::knockbackEffectCo)
        .method("spiderTrapmakerMovementSFX", &C::spiderTrapmakerMovementSFX);
}

} // namespace game
