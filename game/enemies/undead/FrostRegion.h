#pragma once
#include "game/enemies/base/PatrolValues.h"

namespace game {

// What the undead and frost region's patrollers share: the collision rules that keep the skeletons, the
// hedgehog and the giant from blocking one another, and the hit flash a knock-back starts.
struct FrostRegion {
    static const std::array<PatrolCollisionRule, 6>& collisionRules();
    static constexpr PatrolHitFlash kHitFlash{.form = HitFlashForm::OnKnockBack, .begin = "DE Pirate Looter"};
    // A walk sound is heard only within this distance of the hero.
    static constexpr float kHearing = 15;

    // The necromancer's and the hedgehog's shared column: the ranged form that walks at its stored speed and
    // turns only by the turn tests.
    static PatrolValues ranged(const char* word, const char* deadField, PatrolTriggers triggers, float watch,
                               int health, int deathSound);

    // Whether `root` is within earshot of the hero.
    static bool heroWithinHearing(const Handle<Object>& root);
};

} // namespace game
