#pragma once
#include "game/enemies/base/PatrolEnemy.h"

namespace game {

// The spider hunter: a pushing patroller of the forest that bites, shoves itself at a hero close in by a
// fixed amount a frame, hurts by contact and rustles while it walks.
class SpiderHunterController : public PatrolEnemy<SpiderHunterController> {
    ENGINE_BEHAVIOUR(SpiderHunterController, PatrolEnemy<SpiderHunterController>)
  public:
    static inline Handle<SpiderHunterController> instanceSpiderHunter;

    Handle<Object> attackPointSpiderHunter;
    float attackRangeSpiderHunter = 0;
    LayerMask playerLayersSpiderHunter;
    int attackDamageSpiderHunter = 4;

    static const PatrolValues& values();
    void awake() override;
    void update() override;
    Routine knockbackEffectCo();
    // Animation events.
    void SpiderHunterAttack();
    void spiderHunterAttackSFX();
    void spiderHunterDyingSFX();

    static void reflect(engine::Reflector<SpiderHunterController>& r);
};

} // namespace game
