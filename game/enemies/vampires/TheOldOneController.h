#pragma once
#include <array>
#include <utility>

#include "game/enemies/base/EnemiesBase.h"

namespace game {

enum class theOldOneStates {
    idle = 0,
    meleeattack = 1,
    rangedattack = 2,
    rangedattack1 = 3,
    flyingattack = 4
};
inline std::array<std::pair<const char*, theOldOneStates>, 5> enumNames(theOldOneStates) {
    using S = theOldOneStates;
    return {{{"idle", S::idle},
             {"meleeattack", S::meleeattack},
             {"rangedattack", S::rangedattack},
             {"rangedattack1", S::rangedattack1},
             {"flyingattack", S::flyingattack}}};
}

// The Old One, the vampire boss of "Chapter 5-3". After its story panel it walks the arena striking, turns
// at each end and shoots darkballs; from the right end it flies up, calls two bats and hovers until both have
// died, then flies back and walks again. It moves its root directly and hurts to the touch. Bosses publish
// on their first frame, so one must be switched on before anything calls it.
class TheOldOneController : public EnemiesBase {
    ENGINE_BEHAVIOUR(TheOldOneController, EnemiesBase)
  public:
    theOldOneStates currentState = theOldOneStates::idle;
    static inline Published<TheOldOneController> instanceTheOldOne;
    Handle<Object> theOldOne;
    Handle<Object> enemyTheOldOne;
    Handle<engine::Animator> animTakeDamageBrannok;
    Handle<engine::Animator> anim;
    bool theOldOneDead = false;
    Handle<Object> theOldOneStoryPanel;
    Handle<Object> theWall;
    Handle<Object> objectToSwitch;
    Handle<Object> switchedObject;
    bool hasSwitched = false;
    Handle<Object> checkPlayerArrival;
    float moveSpeed = 0;
    Handle<Object> leftPoint;
    Handle<Object> rightPoint;
    bool moveRight = false;
    bool m_FacingRight = true;
    Prefab darkball;
    Handle<Object> darkballPoint;
    float finishShots = 7;
    float shotCounter = 0;
    Handle<Object> attackPointTheOldOne;
    float attackRangeTheOldOne = 0;
    LayerMask playerLayersTheOldOne;
    int attackDamageTheOldOne = 4;
    float flySpeed = 0;
    Handle<Object> leftSpawnPoint;
    Handle<Object> rightSpawnPoint;
    Handle<Object> flyPoint;
    Prefab spawnBat;
    int spawnNumber = 0;
    bool spawnCheck = false;
    float currentHealthTheOldOne = 250;
    Prefab takeHit;
    Handle<Object> takeHitPoint;

    void start() override;
    void update() override;
    void onTriggerEnter2D(engine::Collider2D& other) override;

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
    void MeleeAttack();
    void RangedDarkballAttack();
    void spawnVampireBats();
    void meleeAttackSFX();
    void rangedAttackSFX();
    void dyingSFX();

    static void reflect(engine::Reflector<TheOldOneController>& r);

  private:
    bool hasHealth() const { return currentHealthTheOldOne > 0; }
    void meleeStep();
    void rangedStep();
    void flyingStep();
    void hurt(int damage, float shake);
    void trigger(const char* name);
    Vec2 bossPosition() const;
    void moveBossTowards(const Handle<Object>& target);
};

} // namespace game
