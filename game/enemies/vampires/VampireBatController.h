#pragma once
#include "game/enemies/base/Flyer.h"

namespace game {

// The vampire bat: circles its waypoints, dives at the spot where it saw the hero, hovers after each dive and
// bites on contact; a stun leaves it flying at fixed speeds. Its death counts as a mob killed.
class VampireBatController : public Flyer {
    ENGINE_BEHAVIOUR(VampireBatController, Flyer)
  public:
    static inline Published<VampireBatController> instanceVampireBat;

    void awake() override;

    static const Values& batValues();
    // The vampires' collision rules for a body entering a bat's trigger.
    static void ignoreVampires(Flyer& bat, engine::Collider2D& other);

    static void reflect(engine::Reflector<VampireBatController>& r);

  protected:
    const Values& values() const override { return batValues(); }
    void touched(engine::Collider2D& other) override { ignoreVampires(*this, other); }
};

} // namespace game
