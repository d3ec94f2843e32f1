#pragma once
#include "game/enemies/base/EnemiesBase.h"

namespace game {

// The pirate cannon: stands where it is put, faces one side for good and fires cannon balls at a hero in
// range, on whichever side the hero is. A right-facing cannon needs right-hand balls, a left-facing one
// left-hand balls: the ball that gets the launch velocity is the newest of the facing's class.
class PirateCannonController : public EnemiesBase {
    ENGINE_BEHAVIOUR(PirateCannonController, EnemiesBase)
  public:
    static inline Published<PirateCannonController> instancePirateCannon;

    bool m_FacingRight = false;
    bool pirateCannonDead = false;
    Handle<engine::RigidBody2D> theRBPirateCannon;
    Handle<Object> playerBrannok;
    Handle<Object> enemyPirateCannon;
    Handle<engine::Animator> animPirateCannon;
    Handle<engine::Animator> animTakeDamageBrannok;
    int maxHealthPirateCannon = 10;
    int currentHealthPirateCannon = 0;
    float enemy_Watch_Threshold = 50;
    float enemy_Attack_Threshold = 40;
    float invincibleLengthPirateCannon = 0;
    float invincibleCounterPirateCannon = 0;
    float knockBackLengthPirateCannon = 0.001f;
    float knockBackForcePirateCannon = 1;
    float knockBackCounterPirateCannon = 0;
    float waitToDisable = 3.4f;
    bool checkPirateCannonAttack = false;
    Handle<Object> cannonGun;
    Prefab cannonBullet;
    Prefab cannonFireAnim;
    int attackDamagePirateCannon = 0;
    Prefab takeHit;
    Handle<Object> takeHitPoint;
    float addForceBulletX = 0;
    float addForceBulletY = 0;

    void awake() override;
    void start() override;
    void update() override;

    void Die() override;
    void KnockBack() override;
    Routine waitToDie() override;
    void TakeDamage(int damage) override;
    void TakeDamageSwordofStars(int damage) override;
    Routine knockbackEffectCo();
    // Animation events.
    void ShootPirateCannonBullet();
    void PirateCannonAttackSFX();

    static void reflect(engine::Reflector<PirateCannonController>& r);

  private:
    void aimStep();
    void hurt(int damage, float shake);
    void trigger(const char* name);
};

} // namespace game
