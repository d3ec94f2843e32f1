/*
 * Adds the bite, its sounds and the walking rustle to the patroller for both kinds of spider
 * hunter. The template calls back into the derived class for the slot it publishes to, so Self has
 * to declare a static instanceSpiderHunter. Waking and updating pass through the shared patrol
 * core, and the bite and its sounds are called by animation events.
 */
#pragma once
#include "game/enemies/base/EnemyReach.h"
#include "game/enemies/base/PatrolEnemy.h"
#include "game/enemies/forest/SpiderWalkSound.h"

namespace game {

// What the scene's spider hunter and the one Zorkog calls share: the bite, its sounds, the rustle and their
// fields. Each keeps its own values and its own published `instanceSpiderHunter`.
template <class Self> class SpiderHunterKind : public PatrolEnemy<Self> {
  public:
    static constexpr int kAttackSound = 44;
    static constexpr int kDyingSound = 42;

    Handle<Object> attackPointSpiderHunter;
    // With the default of 0 the bite has no reach of its own; the value comes in through the
    // reflected field.
    float attackRangeSpiderHunter = 0;
    LayerMask playerLayersSpiderHunter;
    int attackDamageSpiderHunter = 4;

    void awake() override {
        // Self's own slot is written, so a called hunter never replaces the scene's hunter, nor
        // the other way round.
        Self::instanceSpiderHunter = this->template self<Self>();
        PatrolEnemyCore::awake();
    }
    void update() override {
        PatrolEnemyCore::update();
        // Runs after the core's update, so the rustle is judged once this frame's patrol step is
        // done.
        SpiderWalkSound::step(*this, "Spider_Hunter_Walk");
    }
    Routine knockbackEffectCo() { return this->hitFlashSequence(); }
    // Animation events.
    void SpiderHunterAttack() {
        EnemyReach::strikeHero(attackPointSpiderHunter, attackRangeSpiderHunter, playerLayersSpiderHunter,
                               attackDamageSpiderHunter);
    }
    void spiderHunterAttackSFX() { EnemyReach::playSound(kAttackSound); }
    void spiderHunterDyingSFX() { EnemyReach::playSound(kDyingSound); }

  protected:
    // Self's reflect calls this one helper to get the patrol fields and the hunter's together.
    static void reflectHunter(engine::Reflector<Self>& r) {
        using K = SpiderHunterKind;
        PatrolEnemy<Self>::reflectPatrol(r);
        r.field("attackPointSpiderHunter", &K::attackPointSpiderHunter)
            .field("attackRangeSpiderHunter", &K::attackRangeSpiderHunter)
            .field("playerLayersSpiderHunter", &K::playerLayersSpiderHunter)
            .field("attackDamageSpiderHunter", &K::attackDamageSpiderHunter)
            .method("knockbackEffectCo", &K::knockbackEffectCo)
            .method("SpiderHunterAttack", &K::SpiderHunterAttack)
            .method("spiderHunterAttackSFX", &K::spiderHunterAttackSFX)
            .method("spiderHunterDyingSFX", &K::spiderHunterDyingSFX);
    }
};

} // namespace game
