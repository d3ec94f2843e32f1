#pragma once
#include "game/enemies/base/PatrolEnemy.h"

namespace game {

// The pirate gunslinger: a ranged patroller with a pistol. Every gunslinger bullet, whoever fired it, deals
// the damage of the gunslinger published last.
class PirateGunslingerController : public PatrolEnemy<PirateGunslingerController> {
    ENGINE_BEHAVIOUR(PirateGunslingerController, PatrolEnemy<PirateGunslingerController>)
  public:
    static inline Published<PirateGunslingerController> instancePirateGunslinger;

    Handle<Object> gunslingerGun;
    Prefab gunslingerBullet;
    Prefab gunslingerFireAnim;
    int attackDamagePirateGunslinger = 0;

    static const PatrolValues& values();
    void awake() override;
    // Animation events of the attack clip.
    void ShootGunslingerBullet();
    void PirateGunslingerAttackSFX();

    static void reflect(engine::Reflector<PirateGunslingerController>& r);
};

} // namespace game
