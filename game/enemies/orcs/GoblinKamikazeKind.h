#pragma once
#include "game/enemies/base/EnemyReach.h"
#include "game/enemies/base/PatrolEnemy.h"
#include "game/enemies/orcs/GoblinKamikazeBlast.h"

namespace game {

// What the scene's kamikaze goblin and the one The Filth calls share: the run, the laugh, the bomb and their
// fields. Each keeps its own values, its own self-destruction and its own published `instanceGoblinKamikaze`.
template <class Self> class GoblinKamikazeKind : public PatrolEnemy<Self> {
  public:
    static constexpr const char* kAttackState = "Goblin_Kamikaze_Attack";
    static constexpr const char* kRunState = "Goblin_Kamikaze_Run";

    Prefab bombExplosionObject;

    void awake() override {
        Self::instanceGoblinKamikaze = this->template self<Self>();
        PatrolEnemyCore::awake();
    }
    Routine knockbackEffectCo() { return this->hitFlashSequence(); }
    // Animation events.
    void GoblinKamikazeLaughSFX() {
        if (this->enemy.alive() && EnemyReach::heroWithin(this->enemy->position(), kLaughReach) &&
            this->animInState(kRunState))
            EnemyReach::playSound(kVoiceSound);
    }
    void GoblinKamikazeDyingSFX() { EnemyReach::playSound(kDyingSound); }

  protected:
    static constexpr int kVoiceSound = 25;
    static constexpr int kDyingSound = 27;
    static constexpr float kLaughReach = 15;

    static constexpr PatrolValues kindValues(float watch, void (*count)()) {
        return {
            .word = "GoblinKamikaze",
            .moveSpeed = 7,
            .thresholds = {watch, 1.5f},
            .turnThreshold = 1.5f,
            .health = 10,
            .speeds = {.reset = 7, .chase = 7, .outside = 8},
            .stops = {.patrol = {kAttackState}, .chase = {kAttackState}},
            .triggers = {.wait = "goblin_kamikaze_idle",
                         .patrol = "goblin_kamikaze_run",
                         .chase = "goblin_kamikaze_run",
                         .attack = "goblin_kamikaze_attack",
                         .knockBack = "",
                         .death = "goblin_kamikaze_dead"},
            .hitFlash = {.form = HitFlashForm::OnKnockBack, .begin = "DE Pirate Looter"},
            .death = {.sound = kVoiceSound, .count = count},
            // Beyond a turn point it runs on at its outside speed; only the turn tests turn it.
            .patrolFacing = PatrolFacing::Never,
            .patrolSpeed = PatrolSpeedMode::ZeroWhileStopped,
            .renames = {{{"{w}Dead", "GoblinKamikazeDead"}}},
        };
    }

    // The blast where the goblin stands; the goblin goes at once.
    void explode() { GoblinKamikazeBlast::explode(this->gameObject(), bombExplosionObject, this->enemy); }

    static void reflectKind(engine::Reflector<Self>& r) {
        using K = GoblinKamikazeKind;
        PatrolEnemy<Self>::reflectPatrol(r);
        r.field("bombExplosionObject", &K::bombExplosionObject)
            .method("knockbackEffectCo", &K::knockbackEffectCo)
            .method("goblinKamikazeAttackFUNC", &Self::goblinKamikazeAttackFUNC)
            .method("GoblinKamikazeLaughSFX", &K::GoblinKamikazeLaughSFX)
            .method("GoblinKamikazeDyingSFX", &K::GoblinKamikazeDyingSFX);
    }
};

} // namespace game
