/*
 * Sets up an enemy on the shared patrol core: a constant table feeds the core, and a few overrides
 * add what differs. The wake-up flag selects the chase trigger, and a knock-back or the attack
 * phase clears it, after which the chase uses the ordinary trigger. Events in the attack clip land
 * the two blows and play the sounds, so the clip sets their timing.
 */
#include "game/enemies/bandits/BanditAssassinController.h"

#include "engine/anim/Animator.h"
#include "engine/core/Reflect.h"
#include "engine/physics/RigidBody2D.h"
#include "game/core/Sounds.h"
#include "game/enemies/bandits/BanditBowmanController.h"
#include "game/enemies/bandits/BanditMeleeController.h"
#include "game/enemies/base/EnemyReach.h"

namespace game {

ENGINE_REGISTER(BanditAssassinController)

const PatrolValues& BanditAssassinController::values() {
    // It faces the walk on every patrol step, and chases and strikes wherever the hero stands.
    static constexpr PatrolValues v{
        .word = "BanditAssassin",
        .thresholds = {6, 1.2f},
        .turnThreshold = 1.2f,
        .knockBack = {0.35f, 1},
        .stops = {{"Bandit_Assassin_Attack"}, {"Bandit_Assassin_Attack"}},
        .hitFlash = {.state = "Bandit_Assassin_Knockback"},
        .patrolFacing = PatrolFacing::EveryStep,
        .chaseEndsGate = false,
        // No root-object tests; the last rule names this very class (the assassin created last).
        .collisionRules = {{{"Ranged Enemies", publishedOf<BanditBowmanController::instance>},
                            {"Melee Enemies", publishedOf<BanditMeleeController::instanceBanditMelee>},
                            {"Other Enemies", publishedOf<instanceBanditAssassin>}}},
        .renames = {{{"check{W}Attack", "checkBanditMeleeAttackBanditAssassin"}}},
    };
    // All assassins share this one constant table, so anything that changes during play has to
    // live in a field.
    return v;
}

void BanditAssassinController::awake() {
    // Published before the core's awake, so the handle is already set while that runs. A later
    // assassin replaces it.
    instanceBanditAssassin = self<BanditAssassinController>();
    PatrolEnemyCore::awake();
}

const char* BanditAssassinController::chaseTrigger() const {
    // The table's chase trigger is the fallback, so clearing the flag is enough to end the
    // crouched approach.
    return banditAssassinWakeUp ? "crouchBegin" : values().triggers.chase;
}

void BanditAssassinController::KnockBack() {
    PatrolEnemyCore::KnockBack();
    // Nothing in this class raises the flag again; it is set from outside through the public
    // field.
    banditAssassinWakeUp = false;
}

Routine BanditAssassinController::disablePlayerInvincibility() {
    // The length comes from a reflected field, one second by default, so it can differ between
    // assassins.
    return heroInvincibilityGap(waitToEnablePlayerInvincibility);
}

void BanditAssassinController::BanditAssassinAttackLeft() {
    // Strikes once, at the moment of the event, and starts no invincibility gap.
    EnemyReach::strikeHero(attackPointLeftBanditAssassin, attackRangeBanditAssassin,
                           playerLayersBanditAssassin, attackDamageBanditAssassin);
}

// The right blow also leaves the hero open to the next one at once.
void BanditAssassinController::BanditAssassinAttackRight() {
    // The gap routine is passed as a function and not started here, which leaves its start to
    // openingBlow().
    openingBlow(attackPointRightBanditAssassin, attackRangeBanditAssassin, playerLayersBanditAssassin,
                attackDamageBanditAssassin, [this] { return disablePlayerInvincibility(); });
}

void BanditAssassinController::banditAssassinAttackSwingSFX() {
    EnemyReach::playSound(Sounds::enemySwing);
}

void BanditAssassinController::banditAssassinAttackSlideSFX() {
    EnemyReach::playSound(Sounds::stabSwing);
}

void BanditAssassinController::reflect(engine::Reflector<BanditAssassinController>& r) {
    using C = BanditAssassinController;
    reflectPatrol(r);
    r.field("waitToEnablePlayerInvincibility", &C::waitToEnablePlayerInvincibility)
        .field("attackPointLeftBanditAssassin", &C::attackPointLeftBanditAssassin)
        .field("attackPointRightBanditAssassin", &C::attackPointRightBanditAssassin)
        .field("attackRangeBanditAssassin", &C::attackRangeBanditAssassin)
        .field("playerLayersBanditAssassin", &C::playerLayersBanditAssassin)
        .field("attackDamageBanditAssassin", &C::attackDamageBanditAssassin)
        .field("banditAssassinWakeUp", &C::banditAssassinWakeUp)
        .method("BanditAssassinAttackLeft", &C::BanditAssassinAttackLeft)
        .method("BanditAssassinAttackRight", &C::BanditAssassinAttackRight)
        .method("banditAssassinAttackSwingSFX", &C::banditAssassinAttackSwingSFX)
        .method("banditAssassinAttackSlideSFX", &C::banditAssassinAttackSlideSFX)
        .method("disablePlayerInvincibility", &C::disablePlayerInvincibility);
}

} // namespace game
