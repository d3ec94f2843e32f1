/*
 * Sets up a champion whose movement, hits and death run in the shared patrol core, fed by one
 * constant table. Its attack clip calls back here twice: the first blow goes through openingBlow,
 * which also gets the routine that suspends the hero's invincibility, and the second is a plain
 * strike that profits from that gap. The sounds are separate events of the clips.
 */
#include "game/enemies/orcs/OrcChampionController.h"

#include "engine/anim/Animator.h"
#include "engine/core/Reflect.h"
#include "engine/physics/RigidBody2D.h"
#include "game/enemies/base/EnemyReach.h"

namespace game {

ENGINE_REGISTER(OrcChampionController)

namespace {
// This is an animator state name, not the trigger "orc_champion_attack"; the table uses the state
// to stop the walk and the trigger to start the clip.
constexpr const char* kAttackState = "Orc_Champion_Attack";
constexpr int kAttackSound = 16;
constexpr int kSwingSound = 23;
constexpr int kDyingSound = 19;
// In seconds. It has to outlast the time between the two blows, or the hero's protection is back
// before the second one.
constexpr float kHeroUnprotected = 2;
} // namespace

// The renames override names the core would build from the word, so the two invincibility fields
// are reflected under "Skeleton" names. Data that refers to them must use those.
const PatrolValues& OrcChampionController::values() {
    // Its one reset serves inside and outside the close range: full patrol time, facing the walk.
    static constexpr PatrolValues v{
        .word = "OrcChampion",
        .variant = PatrolVariant::Pushing,
        .moveSpeed = 2,
        .thresholds = {10, 2, 1},
        .turnThreshold = 2,
        .health = 70,
        .speeds = {.reset = 2, .chase = 4, .outside = 6, .inner = 2},
        .stops = {.patrol = {kAttackState}, .chase = {kAttackState}},
        .resets = {.refills = true, .innerRefills = true, .innerTurns = true},
        .push = {.increment = 60},
        .triggers = {.wait = "orc_champion_idle",
                     .patrol = "orc_champion_walk",
                     .chase = "orc_champion_walk",
                     .attack = "orc_champion_attack",
                     .knockBack = "",
                     .death = "orc_champion_dead"},
        .hitFlash = {.form = HitFlashForm::OnKnockBack, .begin = "DE Pirate Looter"},
        .death = {.sound = -1},
        .patrolSpeed = PatrolSpeedMode::ZeroWhileStopped,
        .renames = {{{"{w}Dead", "OrcChampionDead"},
                     {"invincibleLength{W}", "invincibleLengthSkeleton"},
                     {"invincibleCounter{W}", "invincibleCounterSkeleton"}}},
    };
    return v;
}

// Publishes this champion before the core wakes; a later champion takes the place over.
void OrcChampionController::awake() {
    instanceOrcChampion = self<OrcChampionController>();
    PatrolEnemyCore::awake();
}

Routine OrcChampionController::disablePlayerInvincibility() {
    return heroInvincibilityGap(kHeroUnprotected);
}

// The gap opens before the blow's damage, so the hero struck by it gets no protection from it either.
void OrcChampionController::OrcChampionAttack0() {
    // The gap is handed over as a callable, so openingBlow decides when it starts. With the
    // default damage of 3, a hero caught by both blows is dealt 3 + 3 = 6, before any guards of
    // the hero's own.
    openingBlow(attackPointOrcChampion0, attackRangeOrcChampion, playerLayersOrcChampion,
                attackDamageOrcChampion, [this] { return disablePlayerInvincibility(); });
}

// Opens no gap itself: if the first blow missed, this one meets whatever protection the hero still
// has.
void OrcChampionController::OrcChampionAttack1() {
    EnemyReach::strikeHero(attackPointOrcChampion1, attackRangeOrcChampion, playerLayersOrcChampion,
                           attackDamageOrcChampion);
}

void OrcChampionController::OrcChampionAttackSFX() {
    EnemyReach::playSound(kAttackSound);
}

void OrcChampionController::OrcChampionSwingSFX() {
    EnemyReach::playSound(kSwingSound);
}

// Played by the clip because the table gives -1, no sound, for the death.
void OrcChampionController::OrcChampionDyingSFX() {
    EnemyReach::playSound(kDyingSound);
}

void OrcChampionController::reflect(engine::Reflector<OrcChampionController>& r) {
    using C = OrcChampionController;
    reflectPatrol(r);
    r.field("attackPointOrcChampion0", &C::attackPointOrcChampion0)
        .field("attackPointOrcChampion1", &C::attackPointOrcChampion1)
        .field("attackRangeOrcChampion", &C::attackRangeOrcChampion)
        .field("playerLayersOrcChampion", &C::playerLayersOrcChampion)
        .field("attackDamageOrcChampion", &C::attackDamageOrcChampion)
        .method("knockbackEffectCo", &C::knockbackEffectCo)
        .method("disablePlayerInvincibility", &C::disablePlayerInvincibility)
        .method("OrcChampionAttack0", &C::OrcChampionAttack0)
        .method("OrcChampionAttack1", &C::OrcChampionAttack1)
        .method("OrcChampionAttackSFX", &C::OrcChampionAttackSFX)
        .method("OrcChampionSwingSFX", &C::OrcChampionSwingSFX)
        .method("OrcChampionDyingSFX", &C::OrcChampionDyingSFX);
}

} // namespace game
