/*
 * Gives an enemy its fallback life: full health at the start, hits that cost health and push it
 * upward, and removal some time after death. TakeDamage drives it: an accepted hit runs KnockBack,
 * then either Die or a new spell of invincibility. Die starts waitToDie, which holds the wait and
 * the removal.
 */
#include "game/enemies/base/EnemiesBase.h"

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/core/World.h"
#include "engine/physics/RigidBody2D.h"

namespace game {

ENGINE_REGISTER(EnemiesBase)

void EnemiesBase::awake() {
    // An instance that wakes later replaces the one published before it.
    instanceBase = self<EnemiesBase>();
}

void EnemiesBase::start() {
    animBase = gameObject().getComponent<engine::Animator>();
    currentHealthBase = maxHealthBase;
}

void EnemiesBase::Die() {
    animBase.call(&engine::Animator::setTrigger, std::string_view("deathEffect"));
    startRoutine(waitToDie());
}

void EnemiesBase::KnockBack() {
    knockBackCounterBase = knockBackLengthBase;
    if (theRBBase.alive()) theRBBase->setVelocity({0, knockBackForceBase});
}

Routine EnemiesBase::waitToDie() {
    // Zero force first, so a KnockBack during the wait lifts nothing; the velocity reset takes
    // back the push TakeDamage gave just before Die.
    knockBackForceBase = 0;
    if (theRBBase.alive()) theRBBase->setVelocity({0, 0});
    co_await engine::wait(waitToDisableBase);
    if (enemyBanditBase.alive()) gameObject().world().destroy(*enemyBanditBase);
}

void EnemiesBase::TakeDamage(int damage) {
    // Health at or below 0 turns further hits away, so Die is not started twice. With 30 health,
    // three accepted hits of 10 leave 20, 10 and 0, and the third one kills.
    if (invincibleCounterBase > 0 || currentHealthBase <= 0) return;
    currentHealthBase -= damage;
    KnockBack();
    if (currentHealthBase <= 0)
        Die();
    else
        invincibleCounterBase = invincibleLengthBase;
}

// The base steps themselves, not an override of TakeDamage.
void EnemiesBase::TakeDamageSwordofStars(int damage) {
    EnemiesBase::TakeDamage(damage);
    engine::Log::info("Hit");
}

void EnemiesBase::reflect(engine::Reflector<EnemiesBase>& r) {
    r.field("theRBBase", &EnemiesBase::theRBBase)
        .field("enemyBanditBase", &EnemiesBase::enemyBanditBase)
        .field("animBase", &EnemiesBase::animBase)
        .field("maxHealthBase", &EnemiesBase::maxHealthBase)
        .field("currentHealthBase", &EnemiesBase::currentHealthBase)
        .field("invincibleLengthBase", &EnemiesBase::invincibleLengthBase)
        .field("invincibleCounterBase", &EnemiesBase::invincibleCounterBase)
        .field("knockBackLengthBase", &EnemiesBase::knockBackLengthBase)
        .field("knockBackForceBase", &EnemiesBase::knockBackForceBase)
        .field("knockBackCounterBase", &EnemiesBase::knockBackCounterBase)
        .field("waitToDisableBase", &EnemiesBase::waitToDisableBase)
        .method("Die", &EnemiesBase::Die)
        .method("KnockBack", &EnemiesBase::KnockBack);
}

} // namespace game
