/*
 * Describes a melee pirate to the shared patrol core through one constant table and answers two
 * events of its attack clip. One event strikes within the attack range, the other only plays the
 * swing, so the sound does not depend on the blow landing. Waking publishes the looter before the
 * core's own awake runs.
 */
#include "game/enemies/pirates/PirateLooterController.h"

#include "engine/anim/Animator.h"
#include "engine/core/Reflect.h"
#include "engine/physics/RigidBody2D.h"
#include "game/core/Sounds.h"
#include "game/enemies/bandits/BanditAssassinController.h"
#include "game/enemies/bandits/BanditBowmanController.h"
#include "game/enemies/base/EnemyReach.h"
#include "game/enemies/pirates/PirateCrew.h"

namespace game {

ENGINE_REGISTER(PirateLooterController)

const PatrolValues& PirateLooterController::values() {
    // A constexpr table cannot hold a bandit found at run time, so the collision rules name the
    // published slots instead. `stops` and `triggers` spell the attack differently, with a capital
    // P and a small p, and the two are separate strings to be kept apart.
    static constexpr PatrolValues v{
        .word = "PirateLooter",
        .moveSpeed = 4,
        .thresholds = {6, 2},
        .turnThreshold = 2,
        .health = 15,
        .knockBack = {0.15f, 0.7f},
        .speeds = {.reset = 4, .chase = 5, .patrol = 4},
        .stops = {{"Pirate_Looter_Attack"}, {"Pirate_Looter_Attack"}},
        .triggers = {"pirate_Looter_Idle", "pirate_Looter_Walk", "pirate_Looter_Walk", "pirate_Looter_Attack",
                     "", "", "pirate_Looter_Die"},
        .hitFlash = PirateCrew::kHitFlash,
        .hitAtPoint = true,
        .death = {.clearedSound = Sounds::objectiveGained},
        .collisionRules = {{{"Bandit Bowman", publishedOf<BanditBowmanController::instance>, true},
                            {"Bandit Assassin", publishedOf<BanditAssassinController::instanceBanditAssassin>,
                             true}}},
        // The looter's own knock-back counter carries the bandit swordsman's word.
        .renames = {{{"knockBackCounter{W}", "knockBackCounterBanditMelee"}}},
    };
    return v;
}

void PirateLooterController::awake() {
    instancePirateLooter = self<PirateLooterController>();
    PatrolEnemyCore::awake();
}

void PirateLooterController::PirateLooterAttack() {
    EnemyReach::strikeHero(attackPointPirateLooter, attackRangePirateLooter, playerLayersPirateLooter,
                           attackDamagePirateLooter);
}

void PirateLooterController::pirateLooterAttackSFX() {
    EnemyReach::playSound(Sounds::enemySwing);
}

void PirateLooterController::reflect(engine::Reflector<PirateLooterController>& r) {
    using C = PirateLooterController;
    // reflectPatrol comes first for what all patrollers share; the looter's own members follow.
    // The flash routine is registered as knockbackEffectCo although the method behind it is
    // hitFlashSequence.
    reflectPatrol(r);
    r.field("attackPointPirateLooter", &C::attackPointPirateLooter)
        .field("attackRangePirateLooter", &C::attackRangePirateLooter)
        .field("playerLayersPirateLooter", &C::playerLayersPirateLooter)
        .field("attackDamagePirateLooter", &C::attackDamagePirateLooter)
        .method("knockbackEffectCo", &C::hitFlashSequence)
        .method("PirateLooterAttack", &C::PirateLooterAttack)
        .method("pirateLooterAttackSFX", &C::pirateLooterAttackSFX);
}

} // namespace game
