#pragma once
#include <array>
#include <utility>

#include "game/enemies/base/EnemiesBase.h"

namespace game {

enum class dragonQueenMorethStates { idle = 0, run = 1, shooting = 2, fly = 3, shooting1 = 4 };
inline std::array<std::pair<const char*, dragonQueenMorethStates>, 5> enumNames(dragonQueenMorethStates) {
    using S = dragonQueenMorethStates;
    return {{{"idle", S::idle},
             {"run", S::run},
             {"shooting", S::shooting},
             {"fly", S::fly},
             {"shooting1", S::shooting1}}};
}

// Moreth, the dragon queen of "Chapter 2-3": idles behind her story panel, then runs right, breathes fire
// and ice, flies over the fly point back to the left, lands, breathes again and runs right once more. She
// hurts by contact while not running and with her horns. Never stunned; at her death she stays where she
// fell. Bosses publish on their first frame, so one must be switched on before anything calls it.
class DragonQueenController : public EnemiesBase {
    ENGINE_BEHAVIOUR(DragonQueenController, EnemiesBase)
  public:
    dragonQueenMorethStates currentState = dragonQueenMorethStates::idle;
    static inline Published<DragonQueenController> instanceDragonQueenMoreth;
    Handle<Object> theDragonQueen;
    Handle<engine::RigidBody2D> theRBMoreth;
    Handle<Object> enemyDragonQueenMoreth;
    Handle<engine::Animator> animTakeDamageBrannok;
    Handle<engine::Animator> anim;
    bool dragonQueenMorethDead = false;
    Handle<Object> dragonQueenStoryPanel;
    Handle<Object> theWall;
    Handle<Object> objectToSwitch;
    Handle<Object> switchedObject;
    bool hasSwitched = false;
    Handle<Object> damagePlayerCol;
    float moveSpeed = 0;
    float jumpForce = 0;
    Handle<Object> leftPoint;
    Handle<Object> rightPoint;
    Handle<Object> flyPoint;
    bool fly = false;
    bool moveRight = false;
    bool m_FacingRight = true;
    Prefab fireball;
    Prefab iceball;
    Handle<Object> firePoint;
    float finishShots = 5;
    float shotCounter = 0;
    Handle<Object> attackPointMoreth;
    float attackRangeMoreth = 0;
    LayerMask playerLayersMoreth;
    int attackDamageMoreth = 5;
    float currentHealthMoreth = 175;
    float invincibleLengthFireDrake = 0;
    float invincibleCounterFireDrake = 0;
    Prefab takeHit;
    Handle<Object> takeHitPoint;

    void start() override;
    void update() override;

    void Die() override;
    void KnockBack() override;
    Routine waitToDie() override;
    void TakeDamage(int damage) override;
    void TakeDamageSwordofStars(int damage) override;

    void Flip();
    void waitForStoryPanel();
    // Animation events.
    void MorethHornAttack();
    void ShootFireball();
    void ShootIceBall();
    void playSFXMorethHornAttack();
    Routine knockbackEffectCo();
    Routine waitForStoryPanelCO();
    Routine slowTimeOnDeath();
    void openTheDoor();

    static void reflect(engine::Reflector<DragonQueenController>& r);

  private:
    void runStep();
    void shootingStep();
    void flyStep();
    void shooting1Step();
    void trigger(const char* name);
    void hurt(int damage, float shake);
    void breathe(const Prefab& ball);
    Vec2 queenPosition() const;
    void placeQueen(Vec2 p);
};

} // namespace game
