/*
 * Builds the settings shared by the region's patrollers and answers whether the hero is near
 * enough to hear one.
 */
#include "game/enemies/undead/FrostRegion.h"

#include "game/core/hero/PlayerHealthController.h"
#include "game/enemies/undead/IceGiantController.h"
#include "game/enemies/undead/NecromancerController.h"
#include "game/enemies/undead/SkeletonController.h"
#include "game/enemies/undead/SnowHedgehogController.h"

namespace game {

// The array has room for six rules and four are filled; the other two are value-initialised. A tag
// may appear twice, since each rule pairs it with a different published enemy.
const std::array<PatrolCollisionRule, 6>& FrostRegion::collisionRules() {
    static const std::array<PatrolCollisionRule, 6> rules{{
        {"Melee Enemies", publishedOf<IceGiantController::instanceIceGiant>, true},
        {"Ranged Enemies", publishedOf<SnowHedgehogController::instanceSnowHedgehog>, true},
        {"Melee Enemies", publishedOf<SkeletonController::instanceSkeleton>, true},
        {"Ranged Enemies", publishedOf<NecromancerController::instanceNecromancer>, true},
    }};
    return rules;
}

PatrolValues FrostRegion::ranged(const char* word, const char* deadField, PatrolTriggers triggers,
                                 float watch, int health, int deathSound) {
    // Returned by value, so a caller can adjust its own copy. Fields not named here keep the
    // defaults of PatrolValues.
    return PatrolValues{
        .word = word,
        .variant = PatrolVariant::Ranged,
        .moveSpeed = 3,
        .times = {},
        .thresholds = {watch, 12},
        .turnThreshold = 17,
        .health = health,
        .knockBack = {0.001f, 1},
        .speeds = {.reset = 3, .chase = 4},
        .triggers = triggers,
        .hitFlash = kHitFlash,
        .hitAtPoint = true,
        .death = {.sound = deathSound},
        .patrolFacing = PatrolFacing::Never,
        .patrolSpeed = PatrolSpeedMode::Stored,
        .renames = {{{"{w}Dead", deadField}}},
    };
}

bool FrostRegion::heroWithinHearing(const Handle<Object>& root) {
    const auto& health = PlayerHealthController::instance;
    if (health.empty() || !root.alive()) return false;
    // The distance is measured in both axes and the limit is excluded: a walker 9 across and 12 up
    // is exactly 15 away and is not heard.
    return (root->position() - health->gameObject().position()).length() < kHearing;
}

} // namespace game
