/*
 * Supplies the constant tuning table and the field registration that turn the shared spinner
 * template into the scene's own web spinner. The behaviour itself comes from the base classes, and
 * this code hands them speeds, animator triggers, hit flash and collision rules. Those rules refer
 * to the published wolf, hunter and trapmaker instances, which is why their headers are needed
 * here.
 */
#include "game/enemies/forest/SpiderWebSpinnerController.h"

#include "engine/anim/Animator.h"
#include "engine/core/Reflect.h"
#include "engine/physics/RigidBody2D.h"
#include "game/enemies/forest/GrayWolfController.h"
#include "game/enemies/forest/SpiderHunterController.h"
#include "game/enemies/forest/SpiderTrapmakerController.h"

namespace game {

ENGINE_REGISTER(SpiderWebSpinnerController)

const PatrolValues& SpiderWebSpinnerController::values() {
    // The walk uses whatever speed the last phase left, and faces the walk on every step.
    static constexpr PatrolValues v{
        .word = "SpiderWebSpinner",
        .variant = PatrolVariant::Ranged,
        .moveSpeed = 3,
        .thresholds = {20, 17},
        .turnThreshold = 17,
        .health = 15,
        .knockBack = {0.001f, 1},
        .speeds = {.reset = 3, .chase = 4},
        .triggers = {.wait = "web_spinner_idle",
                     .patrol = "web_spinner_walk",
                     .chase = "web_spinner_walk",
                     .attack = "web_spinner_attack",
                     .knockBack = "",
                     .death = "web_spinner_dead"},
        .hitFlash = {.form = HitFlashForm::OnKnockBack, .begin = "DE Pirate Looter"},
        .hitAtPoint = true,
        .contact = {.form = ContactDamage::PerStep},
        .death = {.sound = -1},
        .patrolFacing = PatrolFacing::EveryStep,
        .patrolSpeed = PatrolSpeedMode::Stored,
        .collisionRules =
            {{{"Other Enemies", publishedOf<GrayWolfController::instanceGrayWolf>, true},
              {"Other Enemies", publishedOf<SpiderHunterController::instanceSpiderHunter>, true},
              {"Other Enemies", publishedOf<SpiderTrapmakerController::instanceSpiderTrapmaker>, true}}},
        .renames = {{{"{w}Dead", "spiderWebSpiinerDead"}}},
    };
    // The table has static storage, so the reference stays valid after the call and all spinners
    // of this class share one copy.
    return v;
}

// Leaves the work to the template, which registers the patrol fields before the spinner's own.
void SpiderWebSpinnerController::reflect(engine::Reflector<SpiderWebSpinnerController>& r) {
    reflectSpinner(r);
}

} // namespace game
