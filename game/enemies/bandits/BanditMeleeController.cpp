/*
 * Sets up a plain melee enemy whose behaviour comes almost wholly from the patrol core, fed by a
 * short table. The attack clip sends the strike and the swing sound as separate events, so its
 * timing decides when each happens.
 */
#include "game/enemies/bandits/BanditMeleeController.h"

#include "engine/anim/Animator.h"
#include "engine/core/Reflect.h"
#include "engine/physics/RigidBody2D.h"
#include "game/core/Sounds.h"
#include "game/enemies/bandits/BanditAssassinController.h"
#include "game/enemies/bandits/BanditBowmanController.h"
#include "game/enemies/base/EnemyReach.h"

namespace game {

ENGINE_REGISTER(BanditMeleeController)

const PatrolValues& BanditMeleeController::values() {
    // Values not listed keep the defaults of PatrolValues, so changing a default there also
    // changes this enemy. The true in both collision rules asks for the root-object test that the
    // assassin's rules leave out.
    static constexpr PatrolValues v{
        .word = "BanditMelee",
        .stops = {{"Bandit_Melee_Attack"}, {"Bandit_Melee_Attack"}},
        .hitFlash = {.state = "Bandit_Melee_Knockback"},
        .collisionRules = {{{"Ranged Enemies", publishedOf<BanditBowmanController::instance>, true},
                            {"Other Enemies", publishedOf<BanditAssassinController::instanceBanditAssassin>,
                             true}}},
    };
    return v;
}

void BanditMeleeController::awake() {
    instanceBanditMelee = self<BanditMeleeController>();
    PatrolEnemyCore::awake();
}

void BanditMeleeController::BanditMeleeAttack() {
    // Strikes once per event and starts no invincibility gap, unlike the assassin's right blow.
    EnemyReach::strikeHero(attackPointBanditMelee, attackRangeBanditMelee, playerLayersBanditMelee,
                           attackDamageBanditMelee);
}

void BanditMeleeController::banditMeleeAttackSFX() {
    EnemyReach::playSound(Sounds::enemySwing);
}

void BanditMeleeController::reflect(engine::Reflector<BanditMeleeController>& r) {
    using C = BanditMeleeController;
    reflectPatrol(r);
    r.field("attackPointBanditMelee", &C::attackPointBanditMelee)
        .field("attackRangeBanditMelee", &C::attackRangeBanditMelee)
        .field("playerLayersBanditMelee", &C::playerLayersBanditMelee)
        .field("attackDamageBanditMelee", &C::attackDamageBanditMelee)
        .method("BanditMeleeAttack", &C::BanditMeleeAttack)
        .method("banditMeleeAttackSFX", &C::banditMeleeAttackSFX);
}

} // namespace game
