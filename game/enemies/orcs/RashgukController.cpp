/*
 * Runs a boss on the shared patrol core, but with its own update and its own death. Each frame it
 * thinks and walks only once The Filth's activateRashguk is set; before that a knock-back can
 * still move it. Animation events deal the two blows, throw the spear and switch the rage flags,
 * which update reads to hold the boss in place. Its death lowers an objective shared with The
 * Filth, and whichever check finds that objective done leads to the door.
 */
#include "game/enemies/orcs/RashgukController.h"

#include "engine/anim/Animator.h"
#include "engine/core/Reflect.h"
#include "engine/physics/RigidBody2D.h"
#include "game/enemies/base/BossKit.h"
#include "game/enemies/base/EnemyReach.h"
#include "game/enemies/orcs/TheFilthController.h"

namespace game {

ENGINE_REGISTER(RashgukController)

namespace {
constexpr float kHeroInvincibilityGap = 2;
constexpr int kSpearSound = 24;
constexpr int kAttackSound = 16;
constexpr int kSwingSound = 23;
constexpr int kDyingSound = 19;
constexpr int kBossTrack = 17;
constexpr int kLevelTrack = 18;
// Animator state names, used both to stop the walk and to recognise a swing in progress; the
// triggers are the lower-case strings.
constexpr const char* kMeleeAttack = "Rashguk_Melee_Attack";
constexpr const char* kSpearThrow = "Rashguk_Spear_Throw";
} // namespace

// The triggers are listed by position here, so the empty entries must stay: dropping one would
// shift "rashguk_dead" out of the death slot that Die reads.
const PatrolValues& RashgukController::values() {
    // One reset inside and outside the watch distance; no stun, no death sound of its own, no mob count.
    static constexpr PatrolValues v{
        .word = "Rashguk",
        .variant = PatrolVariant::Pushing,
        .moveSpeed = 4,
        .thresholds = {12, 2, 1.5f},
        .turnThreshold = 2,
        .health = 350,
        .speeds = {.reset = 4, .chase = 5, .outside = 6, .inner = 4},
        .stops = {{kMeleeAttack, kSpearThrow}, {kMeleeAttack, kSpearThrow}},
        .resets = {.refills = true, .innerRefills = true, .innerTurns = true},
        .push = {60},
        .triggers = {"rashguk_idle", "rashguk_run", "rashguk_run", "rashguk_melee_attack", "", "",
                     "rashguk_dead"},
        .hitFlash = {.form = HitFlashForm::OnKnockBack, .begin = "DE Pirate Looter"},
        .death = {.sound = -1},
        .stunWaits = {0, 0, 0},
        .patrolSpeed = PatrolSpeedMode::ZeroWhileStopped,
        .renames = {{{"{w}Dead", "RashgukDead"}}},
    };
    return v;
}

void RashgukController::awake() {
    instanceRashguk = self<RashgukController>();
    PatrolEnemyCore::awake();
}

// Its first walk goes left, and it reads no Sword of Stars level.
void RashgukController::start() {
    // The core starts first, so that nothing it sets can undo the two values below.
    PatrolEnemyCore::start();
    movingRight = false;
    checkRashgukRageAttack = true;
}

// Until The Filth has told its story it neither thinks nor walks; a knock-back still pushes it.
void RashgukController::update() {
    // While the handle is empty, called stays false and the boss waits.
    const auto& filth = TheFilthController::instanceTheFilth;
    const bool called = !filth.empty() && filth->activateRashguk;
    if (knockBackCounter <= 0 && !dead && called) {
        enemyAI();
        // Placed between the two calls on purpose: a speed chosen by enemyAI is dropped before
        // patrolOrWait can walk with it.
        if (checkRageMoveSpeed) moveSpeed = 0;
        patrolOrWait();
    } else if (knockBackCounter > 0 || dead) {
        // Also runs for a dead boss whose counter is at 0. Alive, uncalled and with the counter at
        // 0, it takes neither branch and stands still.
        knockBackPush();
    }
    // Outside the branches, so protection after a hit runs down even before the boss is called or
    // while it is being pushed.
    countDownInvincibility();
}

// Already swinging at a hero still in reach: the throw follows the blows.
void RashgukController::attackPhaseAction() {
    if (animInState(kMeleeAttack)) trigger("rashguk_spear_throw");
}

// An objective of its own, whatever The Filth has done: only the last boss standing opens the door.
void RashgukController::Die() {
    // The core's own Die is not called, so the flag, the trigger, the count and the waitToDie
    // routine all have to be handled here. From the next update on, the flag shuts off the AI.
    dead = true;
    startRoutine(slowTimeOnDeath());
    trigger(values().triggers.death);
    // Must come before the check below: with one objective left, asking first would find it still
    // open, and the door would stay shut.
    BossKit::countDeath(BossKit::Objective::OneLess, false);
    if (BossKit::objectiveDone()) {
        EnemyReach::stopSound(kBossTrack);
        EnemyReach::stopSound(kLevelTrack);
        // The door belongs to The Filth, so it is opened through that boss's handle; if the handle
        // is empty, only the music stops.
        if (const auto& filth = TheFilthController::instanceTheFilth; !filth.empty()) filth->openTheDoor();
    }
    startRoutine(waitToDie());
}

Routine RashgukController::slowTimeOnDeath() {
    return BossKit::slowTimeOnDeath();
}

Routine RashgukController::disablePlayerInvincibility() {
    return heroInvincibilityGap(kHeroInvincibilityGap);
}

// ---- animation events ----

// The first blow takes the hero's post-hit invincibility away before it lands, so the second lands too.
void RashgukController::OrcChampionAttack0() {
    // The event keeps the champion's name, under which it is also registered; renaming the string
    // would cut off clips that call it.
    openingBlow(attackPointRashguk0, attackRangeRashguk, playerLayersRashguk, attackDamageRashguk,
                [this] { return disablePlayerInvincibility(); });
}

void RashgukController::OrcChampionAttack1() {
    EnemyReach::strikeHero(attackPointRashguk1, attackRangeRashguk, playerLayersRashguk, attackDamageRashguk);
}

// Sound and spear share one event, so they cannot drift apart.
void RashgukController::ShootSpear() {
    EnemyReach::playSound(kSpearSound);
    EnemyReach::shootFrom(gameObject(), spearGun, spear);
}

// Despite the name, this roots the boss: update sets its speed to 0 each frame it thinks, until
// the matching event clears the flag. The two flags are set as opposites, here and below.
void RashgukController::activateRageMoveSpeed() {
    checkRashgukRageAttack = false;
    checkRageMoveSpeed = true;
}

// Restores no speed itself; update merely stops forcing 0, and the core's choice counts again.
void RashgukController::deactivateRageMoveSpeed() {
    checkRashgukRageAttack = true;
    checkRageMoveSpeed = false;
}

void RashgukController::RashgukAttackSFX() {
    EnemyReach::playSound(kAttackSound);
}
void RashgukController::RashgukSwingSFX() {
    EnemyReach::playSound(kSwingSound);
}
// The table's death sound is -1, so this event supplies it.
void RashgukController::RashgukDyingSFX() {
    EnemyReach::playSound(kDyingSound);
}

void RashgukController::reflect(engine::Reflector<RashgukController>& r) {
    using C = RashgukController;
    // Adds the core's fields under names built from the table's word, then the boss's own.
    reflectPatrol(r);
    r.field("attackPointRashguk0", &C::attackPointRashguk0)
        .field("attackPointRashguk1", &C::attackPointRashguk1)
        .field("attackRangeRashguk", &C::attackRangeRashguk)
        .field("playerLayersRashguk", &C::playerLayersRashguk)
        .field("attackDamageRashguk", &C::attackDamageRashguk)
        .field("checkRashgukRageAttack", &C::checkRashgukRageAttack)
        .field("spearGun", &C::spearGun)
        .field("spear", &C::spear)
        .field("spearAttackDamageRashguk", &C::spearAttackDamageRashguk)
        .field("checkRageMoveSpeed", &C::checkRageMoveSpeed)
        .method("disablePlayerInvincibility", &C::disablePlayerInvincibility)
        .method("slowTimeOnDeath", &C::slowTimeOnDeath)
        .method("OrcChampionAttack0", &C::OrcChampionAttack0)
        .method("OrcChampionAttack1", &C::OrcChampionAttack1)
        .method("ShootSpear", &C::ShootSpear)
        .method("activateRageMoveSpeed", &C::activateRageMoveSpeed)
        .method("deactivateRageMoveSpeed", &C::deactivateRageMoveSpeed)
        .method("RashgukAttackSFX", &C::RashgukAttackSFX)
        .method("RashgukSwingSFX", &C::RashgukSwingSFX)
        .method("RashgukDyingSFX", &C::RashgukDyingSFX);
}

} // namespace game
