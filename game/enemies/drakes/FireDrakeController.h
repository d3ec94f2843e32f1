#pragma once
#include "game/enemies/base/PatrolEnemy.h"

namespace game {

// The fire drake: a ranged patroller that breathes fireballs. Every fireball, whoever breathed it, deals the
// damage of the fire drake published last.
class FireDrakeController : public PatrolEnemy<FireDrakeController> {
    ENGINE_BEHAVIOUR(FireDrakeController, PatrolEnemy<FireDrakeController>)
  public:
    static inline Published<FireDrakeController> instanceFireDrake;

    Handle<Object> fireballGun;
    Prefab fireball;
    int attackDamageFireDrake = 0;

    static const PatrolValues& values();
    void awake() override;
    // Animation events.
    void ShootFireball();
    void fireDrakeAttackSFX();
    void fireDrakeDyingSFX();

    static void reflect(engine::Reflector<FireDrakeController>& r);
};

} // namespace game
