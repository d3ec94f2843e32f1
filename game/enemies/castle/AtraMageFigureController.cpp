/*
 * Drives the mage figure the king summons: it passes from idle to walking, flies toward +x and is
 * sacrificed at its point. The sacrifice heals the king, while a figure killed by the hero gives
 * him nothing; both ways send him back to the darkness. Every end sets AtraMageFigureDead, which
 * stops update, and starts waitToDie, which removes the object. If the king falls first, the
 * figure dies with him.
 */
#include "game/enemies/castle/AtraMageFigureController.h"

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/RigidBody2D.h"
#include "game/enemies/base/EnemyReach.h"
#include "game/enemies/base/HitFlash.h"
#include "game/enemies/castle/AtraKingController.h"

namespace game {

ENGINE_REGISTER(AtraMageFigureController)

namespace {
using State = AtraMageFigureStates;
constexpr int kFigureEndSound = 38;
constexpr float kWaitToDisable = 3.4f;

const Handle<AtraKingController>& king() {
    return AtraKingController::instanceAtraKing;
}
// False when there is no king at all, so a figure without one still walks and is sacrificed.
bool kingDown() {
    return king().alive() && king()->currentHealthAtraKing <= 0;
}
} // namespace

void AtraMageFigureController::start() {
    instanceAtraMageFigure = self<AtraMageFigureController>();
    anim = gameObject().getComponent<engine::Animator>();
    currentState = State::idle;
    // Overrides any value set on the object, so the first update always leads from idle to
    // walking.
    atraMageFigureSacrifice = true;
}

// A dead figure does nothing more until it is removed.
void AtraMageFigureController::update() {
    if (AtraMageFigureDead) return;
    const bool alive = currentHealthAtraMageFigure > 0;
    // One branch runs per frame: the idle frame only changes the state, and the first movement
    // comes a frame later.
    if (currentState == State::idle && alive) {
        trigger("atra_mage_idle");
        if (atraMageFigureSacrifice) currentState = State::walk;
    } else if (currentState == State::walk && alive && theAtraMageFigure.alive()) {
        // It walks only toward +x: its sacrifice point lies on that side of its spawn point.
        if (sacrificePoint.alive() && theAtraMageFigure->position().x >= sacrificePoint->position().x) {
            if (atraMageFigureSacrifice) {
                sacrificeAtraMageFigure();
                engine::Log::info("Mage Sacrificed");
            }
        } else {
            // Also the path taken without a sacrifice point: the figure then flies on until it is
            // killed or the king falls.
            trigger("atra_mage_fly");
            Vec2 p = theAtraMageFigure->position();
            p.x += moveSpeedAtraMageFigure * engine::Time::deltaTime();
            theAtraMageFigure->setPosition(p);
        }
    }
    // The flag is read again because the sacrifice above may have set it in this same frame;
    // without that the figure could die twice.
    if (!AtraMageFigureDead && kingDown()) Die();
}

// After the king's death a sacrifice heals nothing: the figure only dies.
void AtraMageFigureController::sacrificeAtraMageFigure() {
    if (kingDown()) return Die();
    // Only starts the king's 3 second wait, so the heal at the end of this method still reaches
    // him during the summons.
    king().call(&AtraKingController::changeStateToCallDarkness);
    if (king().alive() && king()->theAtraKing.alive())
        gameObject().world().instantiate(healingAnim, king()->theAtraKing->position(),
                                         king()->theAtraKing->rotation());
    AtraMageFigureDead = true;
    atraMageFigureSacrifice = false;
    trigger("atra_mage_dead");
    EnemyReach::playSound(kFigureEndSound);
    startRoutine(waitToDie());
    // The king, if there is one, was found alive at the top, so this cannot revive him: at 300 he
    // gets 375, at 360 he gets 400.
    king().call(&AtraKingController::healBySacrifice);
}

void AtraMageFigureController::TakeDamage(int damage) {
    hurt(damage);
}
void AtraMageFigureController::TakeDamageSwordofStars(int damage) {
    hurt(damage);
}

void AtraMageFigureController::hurt(int damage) {
    // Once health is at or below zero further blows are ignored, so they start no second death.
    if (invincibleCounterAtraMageFigure > 0 || currentHealthAtraMageFigure <= 0) return;
    currentHealthAtraMageFigure -= static_cast<float>(damage);
    if (takeHitPoint.alive())
        gameObject().world().instantiate(takeHit, takeHitPoint->position(), takeHitPoint->rotation());
    KnockBack();
    EnemyReach::shakeScreen(3, 0.2f);
    if (currentHealthAtraMageFigure <= 0)
        Die();
    else
        invincibleCounterAtraMageFigure = invincibleLengthAtraMageFigure;
}

// The figure's death touches no level counter; it is the king's summons.
void AtraMageFigureController::Die() {
    // A figure killed before its point still has to release the king from the summons, or he would
    // stay in it. healBySacrifice is left out, which is what the hero gains by the kill.
    king().call(&AtraKingController::changeStateToCallDarkness);
    AtraMageFigureDead = true;
    trigger("atra_mage_dead");
    EnemyReach::playSound(kFigureEndSound);
    startRoutine(waitToDie());
}

Routine AtraMageFigureController::waitToDie() {
    // Stops any drift of the body, so the death clip plays in place.
    if (theRBAtraMageFigure.alive()) theRBAtraMageFigure->setVelocity({0, 0});
    co_await engine::wait(kWaitToDisable);
    // Tested after the wait, as the object may have been removed by something else in the
    // meantime.
    if (enemyAtraMageFigure.alive()) gameObject().world().destroy(*enemyAtraMageFigure);
}

void AtraMageFigureController::KnockBack() {
    startRoutine(knockbackEffectCo());
}

Routine AtraMageFigureController::knockbackEffectCo() {
    return HitFlash::sequence(animTakeDamageBrannok, "DE Pirate Looter");
}

void AtraMageFigureController::trigger(const char* name) {
    if (anim.alive()) anim->setTrigger(name);
}

void AtraMageFigureController::reflect(engine::Reflector<AtraMageFigureController>& r) {
    using C = AtraMageFigureController;
    r.field("currentState", &C::currentState)
        .field("theAtraMageFigure", &C::theAtraMageFigure)
        .field("theRBAtraMageFigure", &C::theRBAtraMageFigure)
        .field("enemyAtraMageFigure", &C::enemyAtraMageFigure)
        .field("animTakeDamageBrannok", &C::animTakeDamageBrannok)
        .field("anim", &C::anim)
        .field("AtraMageFigureDead", &C::AtraMageFigureDead)
        .field("atraMageFigureSacrifice", &C::atraMageFigureSacrifice)
        .field("healingAnim", &C::healingAnim)
        .field("moveSpeedAtraMageFigure", &C::moveSpeedAtraMageFigure)
        .field("sacrificePoint", &C::sacrificePoint)
        .field("moveRight", &C::moveRight)
        .field("m_FacingRight", &C::m_FacingRight)
        .field("currentHealthAtraMageFigure", &C::currentHealthAtraMageFigure)
        .field("invincibleLengthAtraMageFigure", &C::invincibleLengthAtraMageFigure)
        .field("invincibleCounterAtraMageFigure", &C::invincibleCounterAtraMageFigure)
        .field("takeHit", &C::takeHit)
        .field("takeHitPoint", &C::takeHitPoint)
        .method("sacrificeAtraMageFigure", &C::sacrificeAtraMageFigure)
        .method("knockbackEffectCo", &C::knockbackEffectCo)
        .method("waitToDie", &C::waitToDie);
}

} // namespace game
