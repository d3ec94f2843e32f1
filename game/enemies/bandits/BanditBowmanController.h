#pragma once
#include "game/enemies/base/PatrolEnemy.h"

namespace game {

// The bandit bowman: the ranged patroller of chapter 1. Every arrow reads its damage from the bowman
// published last.
class BanditBowmanController : public PatrolEnemy<BanditBowmanController> {
    ENGINE_BEHAVIOUR(BanditBowmanController, PatrolEnemy<BanditBowmanController>)
  public:
    static inline Published<BanditBowmanController> instance;

    Handle<Object> bowGun;
    Prefab arrow;
    int attackDamageBanditBowman = 0;

    static const PatrolValues& values();
    void awake() override;
    // Animation event of the attack clip.
    void ShootArrow();

    static void reflect(engine::Reflector<BanditBowmanController>& r);
};

} // namespace game
