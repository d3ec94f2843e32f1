#pragma once
#include "game/enemies/base/PatrolEnemy.h"

namespace game {

// The castle mage: the ranged patroller of the castle. It turns only at its turn points and toward the hero;
// once it has turned, its attack distance is its watch distance, so from then on it shoots at any hero in
// sight and never chases. Its shot is a homing darkball.
class AtraMageController : public PatrolEnemy<AtraMageController> {
    ENGINE_BEHAVIOUR(AtraMageController, PatrolEnemy<AtraMageController>)
  public:
    static inline Published<AtraMageController> instanceAtraMage;

    Handle<Object> darkballGun;
    Prefab darkballAtraMage;
    int attackDamageAtraMage = 0; // the homing darkball deals its own fixed damage

    static const PatrolValues& values();
    void awake() override;
    // Animation events.
    void ShootDarkball();
    void AtraMageAttackSFX();

    static void reflect(engine::Reflector<AtraMageController>& r);
};

} // namespace game
