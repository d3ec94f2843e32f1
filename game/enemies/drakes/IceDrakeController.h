#pragma once
#include "game/enemies/base/PatrolEnemy.h"

namespace game {

// The ice drake: the fire drake's twin that breathes iceballs, with a knock-back of a single frame and no
// collision rules. Every iceball deals the damage of the ice drake published last.
class IceDrakeController : public PatrolEnemy<IceDrakeController> {
    ENGINE_BEHAVIOUR(IceDrakeController, PatrolEnemy<IceDrakeController>)
  public:
    static inline Published<IceDrakeController> instanceIceDrake;

    Handle<Object> iceballGun;
    Prefab iceball;
    int attackDamageIceDrake = 0;

    static const PatrolValues& values();
    void awake() override;
    // Animation events.
    void ShootIceball();
    void iceDrakeAttackSFX();
    void iceDrakeDyingSFX();

    static void reflect(engine::Reflector<IceDrakeController>& r);
};

} // namespace game
