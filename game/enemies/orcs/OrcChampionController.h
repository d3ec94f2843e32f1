#pragma once
#include "game/enemies/base/PatrolEnemy.h"

namespace game {

// The orc champion: a pushing patroller with a two-blow attack. The first blow that finds the hero takes
// away the hero's protection after a hit for two seconds, so the second lands in full.
class OrcChampionController : public PatrolEnemy<OrcChampionController> {
    ENGINE_BEHAVIOUR(OrcChampionController, PatrolEnemy<OrcChampionController>)
  public:
    static inline Published<OrcChampionController> instanceOrcChampion;

    Handle<Object> attackPointOrcChampion0;
    Handle<Object> attackPointOrcChampion1;
    float attackRangeOrcChampion = 1;
    LayerMask playerLayersOrcChampion;
    int attackDamageOrcChampion = 3;

    static const PatrolValues& values();
    void awake() override;
    Routine knockbackEffectCo() { return hitFlashSequence(); }
    Routine disablePlayerInvincibility();
    // Animation events.
    void OrcChampionAttack0();
    void OrcChampionAttack1();
    void OrcChampionAttackSFX();
    void OrcChampionSwingSFX();
    void OrcChampionDyingSFX();

    static void reflect(engine::Reflector<OrcChampionController>& r);
};

} // namespace game
