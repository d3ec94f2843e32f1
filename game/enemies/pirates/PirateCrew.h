#pragma once
#include "game/core/Sounds.h"
#include "game/enemies/base/PatrolValues.h"

namespace game {

// What the pirate patrollers share: the flash a knock-back starts, the ranged pair's values but for their
// names, knock-back and rules, and the shot from a muzzle.
struct PirateCrew {
    static constexpr PatrolHitFlash kHitFlash{.form = HitFlashForm::OnKnockBack, .begin = "DE Pirate Looter"};

    struct Ranged {
        const char* word;
        PatrolTriggers triggers;
        PatrolThresholds thresholds;
        int health;
        float knockBackLength;
        int clearedSound;
        std::array<PatrolCollisionRule, 6> rules;
    };

    static constexpr PatrolValues ranged(const Ranged& r) {
        return PatrolValues{
            .word = r.word,
            .variant = PatrolVariant::Ranged,
            .thresholds = r.thresholds,
            .turnThreshold = 17,
            .health = r.health,
            .knockBack = {r.knockBackLength, 1},
            .speeds = {},
            .triggers = r.triggers,
            .hitFlash = kHitFlash,
            .hitAtPoint = true,
            .death = {.clearedSound = r.clearedSound},
            // The walk uses whatever speed the last phase left, and faces the walk on every step.
            .patrolFacing = PatrolFacing::EveryStep,
            .patrolSpeed = PatrolSpeedMode::Stored,
            .collisionRules = r.rules,
        };
    }

    // Spawns `shot` and then `flash` at the muzzle, with its rotation; nothing without a muzzle.
    static void fire(Object& self, const Handle<Object>& muzzle, const Prefab& shot, const Prefab& flash);
};

} // namespace game
