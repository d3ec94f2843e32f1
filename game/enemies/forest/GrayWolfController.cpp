/*
 * Configures the gray wolf as a pushing patroller and adds the leap that goes with its attack. The
 * shared patrol code runs the phases and calls attackPhaseAction while the wolf attacks; the bite
 * is separate and comes from an event of the clip. Waking publishes the wolf, which lets the
 * forest's spiders find it for their collision rules.
 */
#include "game/enemies/forest/GrayWolfController.h"

#include "engine/anim/Animator.h"
#include "engine/core/Reflect.h"
#include "engine/physics/RigidBody2D.h"
#include "game/enemies/base/EnemyReach.h"
#include "game/enemies/forest/SpiderHunterController.h"
#include "game/enemies/forest/SpiderTrapmakerController.h"
#include "game/enemies/forest/SpiderWebSpinnerController.h"

namespace game {

ENGINE_REGISTER(GrayWolfController)

namespace {
constexpr int kAttackSound = 28;
constexpr int kDyingSound = 27;
} // namespace

const PatrolValues& GrayWolfController::values() {
    // Chase and push share the trigger gray_wolf_sneak, so both phases look alike and a new clip
    // for one needs a trigger of its own. Chase and outside speed are both 6, while the inner
    // speed drops to 2. The three rules name the spiders placed in the scene, not the hunter that
    // Zorkog calls; that hunter's own table names the wolf instead.
    static constexpr PatrolValues v{
        .word = "GrayWolf",
        .variant = PatrolVariant::Pushing,
        .thresholds = {15, 4, 3},
        .turnThreshold = 4,
        .health = 20,
        .knockBack = {0.1f, 2},
        .speeds = {.reset = 4, .chase = 6, .outside = 6, .inner = 2},
        .stops = {.chase = {"Gray_Wolf_Attack"}},
        .resets = {.refills = false, .innerRefills = true},
        .push = {.increment = 60},
        .triggers = {.wait = "gray_wolf_idle",
                     .patrol = "gray_wolf_walk",
                     .chase = "gray_wolf_sneak",
                     .attack = "gray_wolf_attack",
                     .push = "gray_wolf_sneak",
                     .knockBack = "",
                     .death = "gray_wolf_dead"},
        .hitFlash = {.form = HitFlashForm::OnKnockBack, .begin = "DE Pirate Looter"},
        .hitAtPoint = true,
        .contact = {.form = ContactDamage::PerStep},
        .death = {.sound = -1},
        .patrolSpeed = PatrolSpeedMode::Stored,
        .collisionRules =
            {{{"Other Enemies", publishedOf<SpiderHunterController::instanceSpiderHunter>, true},
              {"Other Enemies", publishedOf<SpiderWebSpinnerController::instanceSpiderWebSpinner>, true},
              {"Other Enemies", publishedOf<SpiderTrapmakerController::instanceSpiderTrapmaker>, true}}},
        .renames = {{{"{w}Dead", "GrayWolfDead"}}},
    };
    return v;
}

void GrayWolfController::awake() {
    instanceGrayWolf = self<GrayWolfController>();
    PatrolEnemyCore::awake();
}

// The leap goes the way the wolf faced before this frame's facing tests, again in every attacking frame.
void GrayWolfController::attackPhaseAction() {
    // Only the sideways part follows the facing. With X 3 and Y 5 the leap is (3, 5) facing right
    // and (-3, 5) facing left. Both fields start at 0, which means no leap until they are set.
    const Vec2 leap{m_FacingRight ? addForceGrayWolfX : -addForceGrayWolfX, addForceGrayWolfY};
    // Impulses add up over the attack: ten attacking frames with X 2 give 20 in all. Tune the two
    // fields together with the length of the attack.
    theRB.call(&engine::RigidBody2D::addForce, leap, engine::ForceMode::Impulse);
}

Routine GrayWolfController::knockbackEffectCo() {
    // Not a coroutine itself: it hands on the shared sequence, so whoever starts the result runs
    // that sequence directly.
    return hitFlashSequence();
}

void GrayWolfController::GrayWolfAttack() {
    // Independent of the leap: the bite lands when the clip's event fires, however many leaping
    // frames came before.
    EnemyReach::strikeHero(attackPointGrayWolf, attackRangeGrayWolf, playerLayersGrayWolf,
                           attackDamageGrayWolf);
}

void GrayWolfController::grayWolfAttackSFX() {
    EnemyReach::playSound(kAttackSound);
}

void GrayWolfController::grayWolfDyingSFX() {
    EnemyReach::playSound(kDyingSound);
}

void GrayWolfController::reflect(engine::Reflector<GrayWolfController>& r) {
    using C = GrayWolfController;
    reflectPatrol(r);
    r.field("attackPointGrayWolf", &C::attackPointGrayWolf)
        .field("attackRangeGrayWolf", &C::attackRangeGrayWolf)
        .field("playerLayersGrayWolf", &C::playerLayersGrayWolf)
        .field("attackDamageGrayWolf", &C::attackDamageGrayWolf)
        .field("addForceGrayWolfX", &C::addForceGrayWolfX)
        .field("addForceGrayWolfY", &C::addForceGrayWolfY)
        .method("knockbackEffectCo", &C::knockbackEffectCo)
        .method("GrayWolfAttack", &C::GrayWolfAttack)
        .method("grayWolfAttackSFX", &C::grayWolfAttackSFX)
        .method("grayWolfDyingSFX", &C::grayWolfDyingSFX);
}

} // namespace game
