/*
 * Configures the spider hunter that joins Zorkog's fight. Everything it does comes from
 * SpiderHunterKind and the patrol core; this code supplies the numbers, the collision rules and
 * the way its death is counted. The boss is reached through its published instance, both for the
 * count and for a collision rule.
 */
#include "game/enemies/forest/SpiderHunterSpawnController.h"

#include "engine/anim/Animator.h"
#include "engine/core/Reflect.h"
#include "engine/physics/RigidBody2D.h"
#include "game/enemies/forest/GrayWolfController.h"
#include "game/enemies/forest/SpiderTrapmakerController.h"
#include "game/enemies/forest/SpiderWebSpinnerSpawnController.h"
#include "game/enemies/forest/ZorkogController.h"

namespace game {

ENGINE_REGISTER(SpiderHunterSpawnController)

namespace {
constexpr const char* kAttackState = "Spider_Hunter_Attack";
} // namespace

const PatrolValues& SpiderHunterSpawnController::values() {
    // The push adds 3 in each frame, where the gray wolf's table has a single increment of 60, so
    // the two numbers can't be compared directly. Chase and push share the fast walk trigger. The
    // unqualified instanceSpiderHunter in the last rule is this class's own slot: it concerns
    // called hunters among themselves, and the scene's hunter has no rule here. Five of the six
    // slots are taken, which leaves room for one more rule before the shared array has to grow.
    static constexpr PatrolValues v{
        .word = "SpiderHunter",
        .variant = PatrolVariant::Pushing,
        .moveSpeed = 4,
        .thresholds = {10, 3, 1},
        .turnThreshold = 3,
        .health = 15,
        .knockBack = {0.1f, 2},
        .speeds = {.reset = 4, .chase = 7, .outside = 9, .inner = 4},
        .stops = {.chase = {kAttackState}},
        .resets = {.refills = false, .innerRefills = true, .innerTurns = true},
        .push = {.increment = 3, .perFrame = true},
        .triggers = {.wait = "spider_hunter_idle",
                     .patrol = "spider_hunter_walk",
                     .chase = "spider_hunter_fast_walk",
                     .attack = "spider_hunter_attack",
                     .push = "spider_hunter_fast_walk",
                     .knockBack = "",
                     .death = "spider_hunter_dead"},
        .hitFlash = {.form = HitFlashForm::OnKnockBack, .begin = "DE Pirate Looter"},
        .hitAtPoint = true,
        .contact = {.form = ContactDamage::PerStep},
        .death = {.sound = -1, .count = countForBoss<ZorkogController::instanceZorkog>},
        .patrolSpeed = PatrolSpeedMode::Stored,
        .collisionRules =
            {{{"Other Enemies", publishedOf<GrayWolfController::instanceGrayWolf>, true},
              {"Other Enemies", publishedOf<SpiderWebSpinnerSpawnController::instanceSpiderWebSpinner>, true},
              {"Other Enemies", publishedOf<SpiderTrapmakerController::instanceSpiderTrapmaker>, true},
              {"Other Enemies", publishedOf<ZorkogController::instanceZorkog>, true},
              {"Other Enemies", publishedOf<instanceSpiderHunter>, true}}},
        .renames = {{{"{w}Dead", "SpiderHunterDead"}}},
    };
    return v;
}

void SpiderHunterSpawnController::reflect(engine::Reflector<SpiderHunterSpawnController>& r) {
    // This class has no fields of its own to add.
    reflectHunter(r);
}

} // namespace game
