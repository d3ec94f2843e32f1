#pragma once
#include <array>
#include <utility>
#include <vector>

#include "game/enemies/base/EnemiesBase.h"

namespace game {

enum class AtraKingStates {
    idle = 0,
    getdownthrone = 1,
    calldarkness = 2,
    meleeattack = 3,
    groundattack = 4,
    rangedattack = 5,
    sacrificesummon = 6
};
inline std::array<std::pair<const char*, AtraKingStates>, 7> enumNames(AtraKingStates) {
    using S = AtraKingStates;
    return {{{"idle", S::idle},
             {"getdownthrone", S::getdownthrone},
             {"calldarkness", S::calldarkness},
             {"meleeattack", S::meleeattack},
             {"groundattack", S::groundattack},
             {"rangedattack", S::rangedattack},
             {"sacrificesummon", S::sacrificesummon}}};
}

// The castle king of "Chapter 9". After his story panel he walks down from the throne to the middle of the
// hall and cycles while he lives: darkness, four dashes, two rising slabs, three darkballs, a mage figure
// that heals him at its sacrifice. His death stages the cargo, the lightning and the falling stones, then
// sends the storyteller. Bosses publish on their first frame, so one must be switched on before anything
// calls it.
class AtraKingController : public EnemiesBase {
    ENGINE_BEHAVIOUR(AtraKingController, EnemiesBase)
  public:
    using States = AtraKingStates;

    States currentState = States::idle;
    static inline Published<AtraKingController> instanceAtraKing;
    Handle<Object> theAtraKing;
    Handle<engine::RigidBody2D> theRBAtraKing;
    Handle<Object> enemyAtraKing;
    Handle<engine::Animator> animTakeDamageBrannok;
    Handle<engine::Animator> animAtraKing;
    bool AtraKingDead = false;
    Handle<Object> AtraKingStoryPanel;
    Handle<Object> theWall;
    Handle<Object> theCargo;
    Prefab cloudEffect;
    std::vector<Handle<Object>> bsPoints;
    std::vector<Prefab> brokenStones;
    Handle<Object> lightningBolt;
    float moveSpeedAtraKing = 0;
    Handle<Object> leftPoint;
    Handle<Object> midPoint;
    Handle<Object> rightPoint;
    bool moveRight = false;
    bool m_FacingRight = true;
    Prefab darkball;
    Handle<Object> darkballPoint;
    float rangedAttackCounter = 0;
    int attackDamageAtraKing = 5;
    int meleeAttackCounter = 0;
    Handle<Object> spawnPoint;
    Prefab spawnSacrificeMage;
    Handle<Object> groundLeft;
    Handle<Object> groundRight;
    Handle<Object> groundLeftPoint;
    Handle<Object> groundRightPoint;
    float waitForGroundAttack = 0;
    Handle<Object> groundLeftStartPos;
    Handle<Object> groundRightStartPos;
    bool checkGroundAttack = false;
    Handle<engine::Image> fadeScreen;
    float fadeSpeed = 1;
    bool shouldFadeToBlack = false;
    bool shouldFadeFromBlack = false;
    float currentHealthAtraKing = 425;
    float invincibleLengthAtraKing = 0;
    float invincibleCounterAtraKing = 0;
    Prefab takeHit;
    Handle<Object> takeHitPoint;

    void start() override;
    void update() override;
    void onTriggerEnter2D(engine::Collider2D& other) override;

    void Die() override;
    void KnockBack() override;
    void TakeDamage(int damage) override;
    void TakeDamageSwordofStars(int damage) override;

    void waitForStoryPanel();
    void changeStateToCallDarkness();
    void darkenTheScreenFunc();
    void FadeToBlack();
    void FadeFromBlack();
    void Flip();
    // The mage figure's heal at its sacrifice.
    void healBySacrifice();

    Routine waitForStoryPanelCO();
    Routine changeStateToCallDarknessCO();
    Routine darkenTheScreenCO();
    Routine knockbackEffectCo();
    Routine slowTimeOnDeath();
    Routine brokenStonesCO();

    // Animation events.
    void darkballAttack();
    void spawnSacrifice();
    void groundAttackShakeScreen();
    void SacrificeSpawnSFX();
    void RangedAttackSFX();
    void AtraKingDyingSFX();
    void CallDarknessSFX();
    void GroundAttackSFX();

    static void reflect(engine::Reflector<AtraKingController>& r);

  private:
    struct StateStep {
        const char* trigger;
        void (AtraKingController::*step)();
    };
    static const std::array<StateStep, 7> kSteps;

    void idleStep() {}
    void getDownThroneStep();
    void callDarknessStep();
    void meleeAttackStep();
    void groundAttackStep();
    void rangedAttackStep();
    void sacrificeSummonStep() {}

    void endMeleeAttack();
    bool dashTowards(const Handle<Object>& end);
    void hurt(int damage);
    void fadeStep();
    void faceTheHero();
    Vec2 kingPosition() const;
    bool moveKingTowards(const Handle<Object>& target);
    void trigger(const char* name);
};

} // namespace game
