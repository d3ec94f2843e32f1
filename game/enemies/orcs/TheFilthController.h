#pragma once
#include <array>
#include <utility>

#include "game/enemies/base/EnemiesBase.h"

namespace game {

enum class TheFilthStates {
    idle = 0,
    teleportattack = 1,
    rangedattack = 2,
    rangedattack1 = 3,
    spawnattack = 4
};
inline std::array<std::pair<const char*, TheFilthStates>, 5> enumNames(TheFilthStates) {
    using S = TheFilthStates;
    return {{{"idle", S::idle},
             {"teleportattack", S::teleportattack},
             {"rangedattack", S::rangedattack},
             {"rangedattack1", S::rangedattack1},
             {"spawnattack", S::spawnattack}}};
}

// The Filth, the goblin shaman of "Chapter 7-3", who fights beside Rashguk. After its story panel it stands
// at one of its two points throwing poison balls for 7 s, calls one kamikaze goblin and waits until it is
// gone, then teleports beside the hero, stabs, and teleports to the other point. Neither stunned nor moved by
// a hit; dead, it falls and stays. Bosses publish on their first frame, so one must be switched on before
// anything calls it.
class TheFilthController : public EnemiesBase {
    ENGINE_BEHAVIOUR(TheFilthController, EnemiesBase)
  public:
    TheFilthStates currentState = TheFilthStates::idle;
    static inline Published<TheFilthController> instanceTheFilth;
    Handle<Object> theFilth;
    Handle<engine::RigidBody2D> theRBFilth;
    Handle<Object> enemyTheFilth;
    Handle<engine::Animator> animTakeDamageBrannok;
    Handle<engine::Animator> anim;
    bool TheFilthDead = false;
    bool activateRashguk = false; // Rashguk fights only once it is set
    Handle<Object> TheFilthStoryPanel;
    Handle<Object> theWall;
    Handle<Object> objectToSwitch;
    Handle<Object> switchedObject;
    bool hasSwitched = false;
    Handle<Object> checkPlayerArrival;
    Prefab dustCloud;
    Handle<Object> rashguk;
    float moveSpeed = 0;
    Handle<Object> leftPoint;
    Handle<Object> rightPoint;
    bool moveRight = false;
    bool m_FacingRight = true;
    Prefab poisonball;
    Handle<Object> poisonballPoint;
    float finishShots = 7;
    float shotCounter = 0;
    Handle<Object> attackPointTheFilth;
    float attackRangeTheFilth = 0;
    LayerMask playerLayersTheFilth;
    int attackDamageTheFilth = 4;
    Handle<Object> leftSpawnPoint;
    Handle<Object> rightSpawnPoint;
    Prefab spawnGoblin;
    int spawnNumber = 0; // called goblins still about; each one's end lowers it
    bool spawnCheck = false;
    float currentHealthTheFilth = 250;
    Prefab takeHit;
    Handle<Object> takeHitPoint;

    void start() override;
    void update() override;

    void Die() override;
    void KnockBack() override;
    void TakeDamage(int damage) override;
    void TakeDamageSwordofStars(int damage) override;

    void Flip();
    void waitForStoryPanel();
    Routine waitForStoryPanelCO();
    Routine knockbackEffectCo();
    Routine slowTimeOnDeath();
    void openTheDoor();
    // Animation events.
    void teleportAttackBegin();
    void teleportAttackControl();
    void teleportCloud();
    void MeleeAttack();
    void PoisonBallAttack();
    void spawnGoblinKamikaze();
    void theFilthDaggerSwingSFX();
    void theFilthSpawnLaughSFX();
    void theFilthPoisonballAttackSFX();
    void theFilthTeleportSFX();
    void dyingSFX();

    static void reflect(engine::Reflector<TheFilthController>& r);

  private:
    bool hasHealth() const { return currentHealthTheFilth > 0; }
    void rangedStep();
    void spawnStep();
    void hurt(int damage, float shake);
    void trigger(const char* name);
    void moveBossTo(Vec2 p);
    void face(bool right);
};

} // namespace game
