#pragma once
#include "game/enemies/base/PatrolEnemy.h"

namespace game {

// The goblin archer: a ranged patroller that shoots poison arrows. A hit flashes it and costs it health but
// never pushes it nor interrupts what it is doing.
class GoblinArcherController : public PatrolEnemy<GoblinArcherController> {
    ENGINE_BEHAVIOUR(GoblinArcherController, PatrolEnemy<GoblinArcherController>)
  public:
    static inline Published<GoblinArcherController> instanceGoblinArcher;

    Handle<Object> bowGun;
    Prefab poisonArrow;
    int attackDamageGoblinArcher = 0; // the arrow deals nothing of its own; kept for the scene

    static const PatrolValues& values();
    void awake() override;
    Routine knockbackEffectCo() { return hitFlashSequence(); }
    // Animation events.
    void ShootArrow();
    void GoblinArcherReleaseSFX();
    void GoblinArcherDyingSFX();

    static void reflect(engine::Reflector<GoblinArcherController>& r);
};

} // namespace game
