#pragma once
#include "game/enemies/base/EnemyReach.h"
#include "game/enemies/base/PatrolEnemy.h"
#include "game/enemies/undead/FrostRegion.h"

namespace game {

// What the scene's skeleton and the one the Grim Reaper raises share: the strike, its fields under the
// class word (`attackPointSkeleton`, `attackPointSkeletonSpawn`), the wake-up and walk sounds and the hit
// flash. Each keeps its own values, published instance, waking and swing sound.
template <class Self> class SkeletonKind : public PatrolEnemy<Self> {
  public:
    static constexpr const char* kWakeUpTrigger = "skeleton_wake_up";
    static constexpr int kAttackSound = 24;
    static constexpr int kWakeUpSound = 27;
    static constexpr int kMoveSound = 26;

    Handle<Object> attackPoint;
    float attackRange = 0.5f;
    LayerMask playerLayers;
    int attackDamage = 5;

    Routine knockbackEffectCo() { return this->hitFlashSequence(); }
    // Animation events.
    void SkeletonAttack() { EnemyReach::strikeHero(attackPoint, attackRange, playerLayers, attackDamage); }
    void SkeletonWakeUpSFX() { EnemyReach::playSound(kWakeUpSound); }
    void SkeletonMoveSFX() {
        if (FrostRegion::heroWithinHearing(this->enemy) && this->animInState("Skeleton_Walk"))
            EnemyReach::playSound(kMoveSound);
    }

  protected:
    static void reflectSkeleton(engine::Reflector<Self>& r) {
        using K = SkeletonKind;
        PatrolEnemy<Self>::reflectPatrol(r);
        const auto name = [](const char* pattern) { return PatrolNames::compose(pattern, Self::values()); };
        r.field(name("attackPoint{W}"), &K::attackPoint)
            .field(name("attackRange{W}"), &K::attackRange)
            .field(name("playerLayers{W}"), &K::playerLayers)
            .field(name("attackDamage{W}"), &K::attackDamage)
            .method("knockbackEffectCo", &K::knockbackEffectCo)
            .method("SkeletonAttack", &K::SkeletonAttack)
            .method("SkeletonAttackSFX", &Self::SkeletonAttackSFX)
            .method("SkeletonWakeUpSFX", &K::SkeletonWakeUpSFX)
            .method("SkeletonMoveSFX", &K::SkeletonMoveSFX);
    }
};

} // namespace game
