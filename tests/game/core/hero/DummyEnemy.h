#pragma once
#include "game/enemies/base/EnemiesBase.h"

// An enemy that keeps the base behaviour and counts the hits it is dealt (immune or not) and its deaths.
class DummyEnemy : public game::EnemiesBase {
    ENGINE_BEHAVIOUR(DummyEnemy, game::EnemiesBase)
  public:
    int hits = 0;
    int swordOfStarsHits = 0;
    int lastDamage = 0;
    int deaths = 0;

    void Die() override;
    void TakeDamage(int damage) override;
    void TakeDamageSwordofStars(int damage) override;

    static void reflect(engine::Reflector<DummyEnemy>& r);
};
