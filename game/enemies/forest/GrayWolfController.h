#pragma once
#include "game/enemies/base/PatrolEnemy.h"

namespace game {

// The gray wolf: the forest's pushing patroller. It leaps at the hero in every frame of its attack and hurts
// by mere contact.
class GrayWolfController : public PatrolEnemy<GrayWolfController> {
    ENGINE_BEHAVIOUR(GrayWolfController, PatrolEnemy<GrayWolfController>)
  public:
    static inline Published<GrayWolfController> instanceGrayWolf;

    Handle<Object> attackPointGrayWolf;
    float attackRangeGrayWolf = 1;
    LayerMask playerLayersGrayWolf;
    int attackDamageGrayWolf = 3;
    float addForceGrayWolfX = 0;
    float addForceGrayWolfY = 0;

    static const PatrolValues& values();
    void awake() override;
    Routine knockbackEffectCo();
    // Animation events.
    void GrayWolfAttack();
    void grayWolfAttackSFX();
    void grayWolfDyingSFX();

    static void reflect(engine::Reflector<GrayWolfController>& r);

  protected:
    void attackPhaseAction() override;
};

} // namespace game
