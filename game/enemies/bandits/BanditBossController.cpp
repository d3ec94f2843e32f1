/*
 * Runs a boss whose own AI step sits on the shared patrol core. Each frame update() runs either
 * that step with the patrol or the knock-back push, then sets the speed for the next frame from
 * the current animation state. The AI step chases at middle distance, sends one of two attack
 * triggers in reach, and otherwise resets. The clips' events deal damage through blow(), and Die()
 * raises the dead flag that stops the AI, the blows and any pending dash.
 */
#include "game/enemies/bandits/BanditBossController.h"

#include "engine/anim/Animator.h"
#include "engine/core/Reflect.h"
#include "engine/physics/RigidBody2D.h"
#include "game/core/Sounds.h"
#include "game/enemies/base/BossKit.h"
#include "game/enemies/base/EnemyReach.h"

namespace game {

ENGINE_REGISTER(BanditBossController)

namespace {
// These must match the animator's state names exactly. With a name that no longer matched, the
// state would never be seen and the boss would keep moving through that attack.
constexpr const char* kAxeState = "Bandit_Boss_Double_Axe_Swing";
constexpr const char* kKickState = "Bandit_Boss_Kick_&_Swing";
constexpr const char* kRageDashState = "Bandit_Boss_Rage_Dash";
constexpr float kChaseSpeed = 5;
constexpr float kResetSpeed = 4;
// The boss starts with 125 health. At 51 it still answers with the kick; at exactly 50 it switches
// to the dash.
constexpr float kRageDashHealth = 50;
constexpr float kPushDelay = 0.7f;
constexpr float kHeroInvincibilityGap = 1;
constexpr int kKickSound = 25;
constexpr int kRageShoutSound = 26;
} // namespace

const PatrolValues& BanditBossController::values() {
    // Its own AI step composes the shared pieces; these values serve the patrol, wait, knock-back and
    // damage. The patrol step is the ranged one: it faces the walk on every step at the speed left to it.
    static constexpr PatrolValues v{
        .word = "BanditBoss",
        .moveSpeed = 4,
        .times = {10, 1},
        .thresholds = {10, 2.5f},
        .turnThreshold = 2.5f,
        .health = 125,
        .knockBack = {0.5f, 0.7f},
        .waitToDisable = -1,
        .triggers = {.attack = "", .knockBack = "", .death = ""}, // its blows and surrender send their own
        .hitFlash = {.form = HitFlashForm::OnKnockBack, .begin = "DE Pirate Looter", .seconds = 0.4f},
        .hitAtPoint = true,
        .stunWaits = {0, 0, 0},
        .patrolFacing = PatrolFacing::EveryStep,
        .patrolSpeed = PatrolSpeedMode::Stored,
    };
    return v;
}

void BanditBossController::awake() {
    instanceBanditBoss = self<BanditBossController>();
    PatrolEnemyCore::awake();
}

// The dash is left out because it moves the boss, while these two attacks hold it still. Without a
// live animator the boss counts as not attacking.
bool BanditBossController::inComboState() const {
    return anim.alive() && (anim->isInState(kAxeState) || anim->isInState(kKickState));
}

void BanditBossController::update() {
    // While a knock-back lasts, and for good once dead is set, only the push runs: no chase, no
    // attack and no patrol.
    if (knockBackCounter <= 0 && !dead) {
        enemyAI();
        // Tested after the AI step, which may have set a walking speed; skipping the patrol as
        // well keeps the boss from sliding during a swing.
        if (inComboState())
            moveSpeed = 0;
        else
            patrolOrWait();
    } else {
        knockBackPush();
    }
    // Outside both branches, so the invincibility also runs down during a knock-back.
    countDownInvincibility();
    // Refreshed after the AI step, so a hit that brings health down to 50 changes the attack
    // choice from the following frame.
    rageDashCheck = currentHealth <= kRageDashHealth;
    // Outside its attacks the boss always starts the next frame at the chase speed.
    if (anim.alive() && anim->isInState(kRageDashState)) {
        moveSpeed = 0;
        startRoutine(pushCo());
    } else if (inComboState()) {
        moveSpeed = 0;
    } else {
        moveSpeed = kChaseSpeed;
    }
}

void BanditBossController::enemyAI() {
    const float d = heroDistance();
    // With the table's 10 and 2.5, a hero 6 away is chased, one 2 away is attacked and one 12 away
    // leads to the reset. Both comparisons are strict, so a distance of exactly 2.5 also resets,
    // as does 6 when the movement or attack check forbids the chase.
    if (enemy_Attack_Threshold < d && d < enemy_Watch_Threshold && checkPlayerMovement && !checkAttack &&
        !dead) {
        chaseMove(kChaseSpeed, "walkBegin");
        waitCount = 0;
        chaseFacing();
        chaseEndStops();
        // Has to follow chaseMove(), which is given the chase speed; a swing still playing then
        // holds the boss in place.
        if (inComboState()) moveSpeed = 0;
    } else if (d < enemy_Attack_Threshold && !dead) {
        if (rageDashCheck) {
            // The speed is left alone here; update() zeroes it once the dash state is really
            // playing.
            trigger("rageDash");
            waitCount = 0;
        } else {
            trigger("kick&Swing");
            waitCount = 0;
            moveSpeed = 0;
        }
        attackFacing();
        chaseEndStops();
    } else {
        resetPhase(kResetSpeed, true, false);
    }
}

Routine BanditBossController::pushCo() {
    // Called outside the dash state, this ends at once without a push.
    if (!anim.alive() || !anim->isInState(kRageDashState)) co_return;
    co_await engine::wait(kPushDelay);
    // A dash still pending when the boss gives up must not carry it on.
    if (dead) co_return;
    // The facing is read after the wait, so the push follows the side the boss faces at that
    // moment: with the default force, 5 to the right or -5 to the left.
    setVelocityX(m_FacingRight ? pushForce : -pushForce);
    moveSpeed = kChaseSpeed;
    // Chains the kick onto the end of the dash.
    trigger("kick&Swing");
}

Routine BanditBossController::disablePlayerInvincibility() {
    return heroInvincibilityGap(kHeroInvincibilityGap);
}

void BanditBossController::blow(const Handle<Object>& point, int damage) {
    // A clip can still send its events after the surrender, and those must not hurt the hero.
    if (dead) return;
    openingBlow(point, attackRangeBanditBoss, playerLayersBanditBoss, damage,
                [this] { return disablePlayerInvincibility(); });
}

void BanditBossController::BanditBossAxeLeft() {
    blow(attackPointBanditBossLeftAxe, attackDamageAxes);
}
void BanditBossController::BanditBossAxeRight() {
    blow(attackPointBanditBossRightAxe, attackDamageAxes);
}
void BanditBossController::BanditBossKick() {
    blow(attackPointBanditBossKick, attackDamageKick);
}
void BanditBossController::BanditBossRageDash() {
    blow(attackPointBanditBossRageDash, attackDamageRageDash);
}
void BanditBossController::banditBossSwingSFX() {
    EnemyReach::playSound(Sounds::enemySwing);
}
void BanditBossController::banditBossKickSFX() {
    EnemyReach::playSound(kKickSound);
}
void BanditBossController::banditBossRageShoutSFX() {
    EnemyReach::playSound(kRageShoutSound);
}

Routine BanditBossController::slowTimeOnDeath() {
    return BossKit::slowTimeOnDeath();
}

// The chief surrenders rather than dies: the objective is done, and he stays in his surrender pose.
void BanditBossController::Die() {
    // Raised before anything else, since update(), blow() and a waiting pushCo() all test it.
    dead = true;
    // Done sets the level's enemy count to zero, so the objective is met even if other enemies
    // remain.
    BossKit::countDeath(BossKit::Objective::Done);
    // Runs as a routine, so the rest of the surrender happens at once and does not wait for normal
    // time to return.
    startRoutine(slowTimeOnDeath());
    trigger("giveUp");
    trigger("giveUpIdle");
    EnemyReach::playSound(Sounds::heavyBoss);
    EnemyReach::stopSound(Sounds::bossTrack);
    // update() goes on calling knockBackPush() for a dead boss, so the force is zeroed to keep him
    // in place.
    knockBackForce = 0;
    // Stops a dash already under way; a pending one cannot set the velocity again because dead is
    // up.
    setVelocity({0, 0});
    // The flag goes in by reference, so a repeated call leaves the door as it is.
    BossKit::openTheDoor(objectToSwitch, switchedObject, hasSwitched);
    theBossStoryPanel.call(&Object::setActive, true);
}

void BanditBossController::reflect(engine::Reflector<BanditBossController>& r) {
    using C = BanditBossController;
    reflectPatrol(r);
    r.field("rageDashCheck", &C::rageDashCheck)
        .field("attackPointBanditBossLeftAxe", &C::attackPointBanditBossLeftAxe)
        .field("attackPointBanditBossRightAxe", &C::attackPointBanditBossRightAxe)
        .field("attackPointBanditBossKick", &C::attackPointBanditBossKick)
        .field("attackPointBanditBossRageDash", &C::attackPointBanditBossRageDash)
        .field("attackRangeBanditBoss", &C::attackRangeBanditBoss)
        .field("playerLayersBanditBoss", &C::playerLayersBanditBoss)
        .field("attackDamageAxes", &C::attackDamageAxes)
        .field("attackDamageKick", &C::attackDamageKick)
        .field("attackDamageRageDash", &C::attackDamageRageDash)
        .field("pushForce", &C::pushForce)
        .field("objectToSwitch", &C::objectToSwitch)
        .field("switchedObject", &C::switchedObject)
        .field("hasSwitched", &C::hasSwitched)
        .field("theBossStoryPanel", &C::theBossStoryPanel)
        .method("BanditBossAxeLeft", &C::BanditBossAxeLeft)
        .method("BanditBossAxeRight", &C::BanditBossAxeRight)
        .method("BanditBossKick", &C::BanditBossKick)
        .method("BanditBossRageDash", &C::BanditBossRageDash)
        .method("banditBossSwingSFX", &C::banditBossSwingSFX)
        .method("banditBossKickSFX", &C::banditBossKickSFX)
        .method("banditBossRageShoutSFX", &C::banditBossRageShoutSFX);
}

} // namespace game
