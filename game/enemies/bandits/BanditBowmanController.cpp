/*
 * Configures a ranged enemy on the shared patrol core and adds a single attack event. The event
 * plays the shot sound and launches the arrow prefab; the damage is dealt by the arrow, which
 * looks it up through the instance published in awake().
 */
#include "game/enemies/bandits/BanditBowmanController.h"

#include "engine/anim/Animator.h"
#include "engine/core/Reflect.h"
#include "engine/physics/RigidBody2D.h"
#include "game/core/Sounds.h"
#include "game/enemies/bandits/BanditAssassinController.h"
#include "game/enemies/bandits/BanditMeleeController.h"
#include "game/enemies/base/EnemyReach.h"

namespace game {

ENGINE_REGISTER(BanditBowmanController)

const PatrolValues& BanditBowmanController::values() {
    // The walk uses whatever speed the last phase left, and faces the walk on every step.
    static constexpr PatrolValues v{
        .word = "BanditBowman",
        .variant = PatrolVariant::Ranged,
        .moveSpeed = 0,
        .thresholds = {20, 17},
        .turnThreshold = 17,
        .health = 5,
        .knockBack = {0.1f, 1},
        .hitFlash = {.state = "Bandit_Bowman_Knockback"},
        .patrolFacing = PatrolFacing::EveryStep,
        .patrolSpeed = PatrolSpeedMode::Stored,
        .collisionRules = {{{"Melee Enemies", publishedOf<BanditMeleeController::instanceBanditMelee>},
                            {"Other Enemies",
                             publishedOf<BanditAssassinController::instanceBanditAssassin>}}},
    };
    return v;
}

void BanditBowmanController::awake() {
    // A later bowman replaces this one. If the first has damage 1 and the second 3, arrows from
    // both deal 3 from then on.
    instance = self<BanditBowmanController>();
    PatrolEnemyCore::awake();
}

void BanditBowmanController::ShootArrow() {
    EnemyReach::playSound(Sounds::enemyShot);
    // No damage is passed along, so changing the field also affects arrows that have yet to read
    // it.
    EnemyReach::shootFrom(gameObject(), bowGun, arrow);
}

void BanditBowmanController::reflect(engine::Reflector<BanditBowmanController>& r) {
    using C = BanditBowmanController;
    reflectPatrol(r);
    r.field("bowGun", &C::bowGun)
        .field("arrow", &C::arrow)
        .field("attackDamageBanditBowman", &C::attackDamageBanditBowman)
        .method("ShootArrow", &C::ShootArrow);
}

} // namespace game
