#pragma once
#include "game/enemies/base/PatrolValues.h"

namespace game {

// What the fire and the ice drake share: the ranged template's values but for their names, knock-back and
// collision rules, and the breath itself.
struct DrakeBreath {
    struct Names {
        const char* word;
        PatrolTriggers triggers;
    };
    static constexpr int kBreathSound = 29;
    static constexpr int kDyingSound = 27;

    static constexpr PatrolValues values(Names names, float knockBackLength,
                                         std::array<PatrolCollisionRule, 6> rules = {}) {
        return PatrolValues{
            .word = names.word,
            .variant = PatrolVariant::Ranged,
            .times = {},
            .thresholds = {20, 17},
            .turnThreshold = 17,
            .knockBack = {knockBackLength, 1},
            .speeds = {},
            .triggers = names.triggers,
            // The flash is a short sequence started by the knock-back, which itself sets no trigger.
            .hitFlash = {.form = HitFlashForm::OnKnockBack, .begin = "DE Drakes"},
            .hitAtPoint = true,
            .death = {.sound = -1}, // the dying sound is an event of the death clip
            // The walk uses whatever speed the last phase left, and faces the walk on every step.
            .patrolFacing = PatrolFacing::EveryStep,
            .patrolSpeed = PatrolSpeedMode::Stored,
            .collisionRules = rules,
        };
    }
};

} // namespace game
