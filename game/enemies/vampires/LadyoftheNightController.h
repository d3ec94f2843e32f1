#pragma once
#include "game/enemies/base/PatrolEnemy.h"

namespace game {

// The Lady of the Night: the ranged patroller of the vampire region. She turns only at her turn points and
// toward the hero, and shoots darkballs, which read their damage from the Lady published last.
class LadyoftheNightController : public PatrolEnemy<LadyoftheNightController> {
    ENGINE_BEHAVIOUR(LadyoftheNightController, PatrolEnemy<LadyoftheNightController>)
  public:
    static inline Published<LadyoftheNightController> instanceLadyoftheNight;

    Handle<Object> darkballGun;
    Prefab darkball;
    int attackDamageLadyoftheNight = 0;

    static const PatrolValues& values();
    void awake() override;
    // Animation events.
    void ShootDarkball();
    void LadyoftheNightAttackSFX();
    void LadyoftheNightDyingSFX();

    static void reflect(engine::Reflector<LadyoftheNightController>& r);
};

} // namespace game
