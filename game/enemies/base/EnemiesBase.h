#pragma once
#include "game/GameTypes.h"

namespace game {

// What every enemy and boss is to the hero's attacks. The base keeps a minimal default behaviour; enemies
// keep their own copies of these values under their own names and override the operations.
class EnemiesBase : public engine::Behaviour {
    ENGINE_BEHAVIOUR(EnemiesBase, engine::Behaviour)
  public:
    static inline Published<EnemiesBase> instanceBase;

    Handle<engine::RigidBody2D> theRBBase;
    Handle<Object> enemyBanditBase;
    Handle<engine::Animator> animBase;
    int maxHealthBase = 30;
    int currentHealthBase = 0;
    float invincibleLengthBase = 1;
    float invincibleCounterBase = 0;
    float knockBackLengthBase = 1;
    float knockBackForceBase = 0;
    float knockBackCounterBase = 0;
    float waitToDisableBase = 3.4f;

    void awake() override;
    void start() override;

    // In this order, the enemy contract.
    virtual void Die();
    virtual void KnockBack();
    virtual Routine waitToDie();
    virtual void TakeDamage(int damage);
    virtual void TakeDamageSwordofStars(int damage);

    static void reflect(engine::Reflector<EnemiesBase>& r);
};

} // namespace game
