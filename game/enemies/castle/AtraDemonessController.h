#pragma once
#include "game/enemies/base/Flyer.h"

namespace game {

// The castle demoness: a flyer that circles her waypoints (the first two are her left and right turn points),
// dives level at her own height, turns to face the hero, hurts on the first touch only and drops falling
// darkballs from her dive clip. A stun freezes her animation but not her flight.
class AtraDemonessController : public Flyer {
    ENGINE_BEHAVIOUR(AtraDemonessController, Flyer)
  public:
    static inline Published<AtraDemonessController> instanceAtraDemoness;

    bool m_FacingRight = false;
    bool movingRight = false;
    Prefab darkball;
    Handle<Object> darkballPoint;

    AtraDemonessController();
    void awake() override;
    void start() override;

    void Flip();
    // Animation events.
    void darkballAttack();
    void atraDemonessAttackSFX();

    static const Values& demonessValues();
    static void reflect(engine::Reflector<AtraDemonessController>& r);

  protected:
    const Values& values() const override { return demonessValues(); }
    void afterWaypointMove() override;
    void afterDiveMove() override;
    void afterFrame() override;

  private:
    bool heroBeyondReach() const;
};

} // namespace game
