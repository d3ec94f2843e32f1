#pragma once
#include "game/enemies/base/PatrolEnemyCore.h"
#include "game/enemies/base/PatrolNames.h"

namespace game {

// The base of every patrolling enemy. To add one:
//  1. derive `class FooController : public PatrolEnemy<FooController>` with
//     `ENGINE_BEHAVIOUR(FooController, PatrolEnemy<FooController>)`;
//  2. give `static const PatrolValues& values();` returning one constant PatrolValues, filled in like the
//     class's column of the values table (`word` = "Foo" names every shared field: `moveSpeedFoo`,
//     `fooDead`);
//  3. declare only the class's own fields (strike point, range, damage ...) and its animation-event methods;
//  4. override only where the class deviates: `enemyAI`, `chaseTrigger`, `attackPhaseAction`, `pushAllowed`,
//     or a whole lifecycle hook (call the shared steps of PatrolEnemyCore from it); BanditMeleeController is
//     the plainest example;
//  5. `static void reflect(engine::Reflector<FooController>& r)` starts with `reflectPatrol(r)`, then names
//     the own fields and methods; override `awake` to publish the instance and call PatrolEnemyCore::awake().
//     The .cpp includes engine/core/Reflect.h, engine/anim/Animator.h and engine/physics/RigidBody2D.h:
//     reflecting the shared handles needs their complete types, which this header leaves out so that the
//     JSON library stays out of game headers.
// Reflection keeps reporting the member as deriving from EnemiesBase.
template <class Self> class PatrolEnemy : public PatrolEnemyCore {
  public:
    PatrolEnemy() : PatrolEnemyCore(Self::values()) {}

  protected:
    // The shared fields under the member's specified names; fields the member lacks are left out.
    static void reflectPatrol(engine::Reflector<Self>& r) {
        using P = PatrolEnemyCore;
        const PatrolValues& v = Self::values();
        const auto name = [&](const char* pattern) { return PatrolNames::compose(pattern, v); };
        r.field(name("moveSpeed{W}"), &P::moveSpeed)
            .field(name("leftPoint"), &P::leftPoint)
            .field(name("rightPoint"), &P::rightPoint)
            .field(name("rightEnd"), &P::rightEnd)
            .field(name("leftEnd"), &P::leftEnd)
            .field(name("m_FacingRight"), &P::m_FacingRight)
            .field(name("movingRight"), &P::movingRight)
            .field(name("checkPlayer"), &P::checkPlayer)
            .field(name("checkPlayerMovement"), &P::checkPlayerMovement)
            .field(name("{w}Dead"), &P::dead)
            .field(name("theRB{W}"), &P::theRB)
            .field(name("playerBrannok"), &P::playerBrannok)
            .field(name("enemy{W}"), &P::enemy)
            .field(name("anim{W}"), &P::anim)
            .field(name("animTakeDamageBrannok"), &P::animTakeDamageBrannok)
            .field(name("moveTime"), &P::moveTime)
            .field(name("waitTime"), &P::waitTime)
            .field(name("moveCount"), &P::moveCount)
            .field(name("waitCount"), &P::waitCount)
            .field(name("enemy_Watch_Threshold"), &P::enemy_Watch_Threshold)
            .field(name("enemy_Attack_Threshold"), &P::enemy_Attack_Threshold);
        if (v.thresholds.negative >= 0)
            r.field(name("enemy_Negative_Threshold"), &P::enemy_Negative_Threshold);
        r.field(name("maxHealth{W}"), &P::maxHealth)
            .field(name("currentHealth{W}"), &P::currentHealth)
            .field(name("invincibleLength{W}"), &P::invincibleLength)
            .field(name("invincibleCounter{W}"), &P::invincibleCounter);
        if (v.knocksBack())
            r.field(name("knockBackLength{W}"), &P::knockBackLength)
                .field(name("knockBackForce{W}"), &P::knockBackForce)
                .field(name("knockBackCounter{W}"), &P::knockBackCounter);
        r.field(name("check{W}Attack"), &P::checkAttack)
            .field(name("takeHit"), &P::takeHit)
            .method("Flip", &P::Flip);
        if (v.waitToDisable >= 0) r.field(name("waitToDisable"), &P::waitToDisable);
        if (v.hitAtPoint) r.field(name("takeHitPoint"), &P::takeHitPoint);
        if (v.stuns())
            r.field(name("stunCheck"), &P::stunCheck)
                .field(name("swordofStars1"), &P::swordofStars1)
                .field(name("swordofStars2"), &P::swordofStars2)
                .field(name("swordofStars3"), &P::swordofStars3)
                .method("swordOfStarsStunCO", &P::swordOfStarsStunCO);
    }
};

} // namespace game
