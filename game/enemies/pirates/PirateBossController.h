#pragma once
#include <array>
#include <utility>

#include "game/enemies/base/EnemiesBase.h"

namespace game {

enum class pirateBossStates { idle = 0, meleeattack = 1, pistolattack = 2 };
inline std::array<std::pair<const char*, pirateBossStates>, 3> enumNames(pirateBossStates) {
    return {{{"idle", pirateBossStates::idle},
             {"meleeattack", pirateBossStates::meleeattack},
             {"pistolattack", pirateBossStates::pistolattack}}};
}

// The pirate captain of "Chapter 3-3". He offers a parley before the fight: pay 250 Soul Points and walk out
// (his own reduced level end saves the results), or refuse and he drops the arena's wall, wakes two cannons
// and alternates between his pistol and charges with his cutlass. Bosses publish on their first frame, so
// he must be switched on before the arrival zone calls him.
class PirateBossController : public EnemiesBase {
    ENGINE_BEHAVIOUR(PirateBossController, EnemiesBase)
  public:
    static constexpr int kPrice = 250; // the button's names say 500; the price has always been 250

    pirateBossStates currentState = pirateBossStates::idle;
    static inline Published<PirateBossController> instancePirateBoss;
    Handle<Object> thePirateBoss;
    Handle<engine::RigidBody2D> theRBPirateBoss;
    Handle<Object> enemyPirateBoss;
    Handle<engine::Animator> animTakeDamageBrannok;
    Handle<engine::Animator> anim;
    bool pirateBossDead = false;
    Handle<Object> pirateBossStoryPanel;
    Handle<Object> theWall;
    Handle<Object> objectToSwitch;
    Handle<Object> switchedObject;
    bool hasSwitched = false;
    Prefab pistolFireAnim;
    Handle<engine::Button> give500SPButton;
    Handle<Object> checkPlayerArrival;
    Handle<Object> objectToDeactivate0;
    Handle<Object> objectToDeactivate1;
    Handle<Object> pirateCannon0;
    Handle<Object> pirateCannon1;
    float moveSpeed = 0;
    Handle<Object> leftPoint;
    Handle<Object> rightPoint;
    bool moveRight = false;
    bool m_FacingRight = true;
    Prefab pistolBullet;
    Handle<Object> gunPoint;
    float finishShots = 4;
    float shotCounter = 0;
    Handle<Object> attackPointPirateBoss;
    float attackRangePirateBoss = 0;
    LayerMask playerLayersPirateBoss;
    int attackDamagePirateBoss = 4;
    float currentHealthBlackWeird = 200;
    float invincibleLengthFireDrake = 0;
    float invincibleCounterFireDrake = 0;
    Prefab takeHit;
    Handle<Object> takeHitPoint;
    int soulPointsTotal = 0;
    Handle<engine::Text> playersSoulPointsTotal;

    void start() override;
    void update() override;

    void Die() override;
    void KnockBack() override;
    void TakeDamage(int damage) override;
    void TakeDamageSwordofStars(int damage) override;

    void Flip();
    // The parley: the arrival zone shows the panel and calls this on every entry; then one of the answers.
    void activateGive500SPButton();
    void give500SPButtonFunction();
    void rejectButton();
    // Animation events.
    void MeleeAttack();
    void PistolGunAttack();
    void pirateBossMeleeAttackSFX();
    Routine knockbackEffectCo();
    Routine slowTimeOnDeath();
    Routine EndLevelCo();
    void openTheDoor();

    static void reflect(engine::Reflector<PirateBossController>& r);

  private:
    void pistolStep();
    void meleeStep();
    void hurt(int damage);
    void trigger(const char* name);
    // The level has had its one end already: the parley's buttons do nothing then.
    static bool levelOver();
    void endParley();
};

} // namespace game
