#pragma once
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "game/GameTypes.h"

namespace game {

class EnemiesBase;

// The three forms of the patrolling enemy: melee (chases between its chase ends and strikes), ranged (chases
// regardless of the chase ends, stops at its turn points and shoots) and pushing (melee with a close range in
// which it shoves itself toward the hero).
enum class PatrolVariant { Melee, Ranged, Pushing };

// What a member class gives the shared patrol steps: its numbers, names and the few switches of its form.
struct PatrolValues {
    PatrolVariant variant = PatrolVariant::Melee;
    float turnThreshold = 1.5f; // written to the attack distance by the facing tests and the stops
    float resetSpeed = 2;
    float chaseSpeed = 3;
    float patrolSpeed = 2;             // only with patrolSetsSpeed
    float outsideSpeed = 0;            // pushing form: the speed beyond a turn point
    float innerSpeed = 0;              // pushing form: the speed of the inner reset
    float pushIncrement = 0;           // pushing form: speed added per second of pushing
    bool patrolTestsTurnPoints = true; // face the walk only beyond a turn point (else on every patrol step)
    bool patrolSetsSpeed = true;       // the patrol step writes its own speed (0 in a stopped state)
    bool chaseEndsGate = true;         // chase and attack only while the hero is between the chase ends
    bool resetRefills = true;          // melee and ranged reset, pushing outer reset
    bool innerResetRefills = false;    // pushing inner reset
    std::vector<std::string> stoppedStates; // states of the own animator in which the speed is 0
    std::string waitTrigger = "idleBegin";
    std::string patrolTrigger = "walkBegin";
    std::string chaseTrigger = "walkBegin";
    std::string creepTrigger; // chase trigger while the creep flag is set
    std::string attackTrigger = "attackBegin";
    std::string pushTrigger;                    // empty: none
    std::string knockBackTrigger = "knockBack"; // empty: none
    std::string deathTrigger = "deathEffect";
    std::string hitFlashState; // per-frame hit flash while the own animator is in it; empty: none
    std::string hitFlashBegin = "DE Brannok Begin";
    std::string hitFlashEnd = "DE Brannok End";
    int deathSound = 19; // -1: none
    std::array<float, 3> stunWaits = {1, 1.5f, 2};
};

// The member's own fields, by reference: every member keeps its copies under its own names, so that scenes
// set them and the dump prints them, and the shared steps work on them here. Pointers mark fields a member
// may not have.
struct PatrolFields {
    float& moveSpeed;
    Handle<Object>& leftPoint;
    Handle<Object>& rightPoint;
    Handle<Object>& rightEnd;
    Handle<Object>& leftEnd;
    bool& facingRight;
    bool& movingRight;
    bool& checkPlayer;
    bool& checkPlayerMovement;
    bool& dead;
    Handle<engine::RigidBody2D>& body;
    Handle<Object>& hero;
    Handle<Object>& root;
    Handle<engine::Animator>& anim;
    Handle<engine::Animator>& hitFlash;
    float& moveTime;
    float& waitTime;
    float& moveCount;
    float& waitCount;
    float& watchThreshold;
    float& attackThreshold;
    float* negativeThreshold;
    int& maxHealth;
    int& health;
    float& invincibleLength;
    float& invincibleCounter;
    bool* stunCheck;
    float& knockBackLength;
    float& knockBackForce;
    float& knockBackCounter;
    float* waitToDisable;
    bool& attacking;
    Prefab& takeHit;
    Handle<Object>* takeHitPoint;
    std::array<bool*, 3> swordofStars;
    bool* creep;
};

// The patrol-chase-attack loop, damage, stun, knock-back and death that every regular enemy repeats. A member
// holds one, calls the steps from its own operations, and composes the pieces itself where its form deviates.
class PatrolTemplate {
  public:
    // `ai` is the member's AI step (its enemyAI), which the patrol step runs again when walking right.
    PatrolTemplate(EnemiesBase& owner, PatrolFields fields, const PatrolValues& values,
                   std::function<void()> ai);
    // It refers to its owner's fields: it lives and dies inside that owner.
    PatrolTemplate(const PatrolTemplate&) = delete;
    PatrolTemplate& operator=(const PatrolTemplate&) = delete;

    // Creation: the hero by its tag.
    void created();
    // First frame: own animator, detached turn points, start values; the Sword of Stars level if the member
    // has it.
    void firstFrame();

    // The every-frame step: AI, then patrol or wait; or the knock-back push; invincibility; per-frame hit
    // flash.
    void frame();
    void ai();
    void patrolOrWait();
    void patrolStep();
    void waitStep();
    void knockBackPush();
    void countDownInvincibility();
    void hitFlashStep();
    // The other form of the hit flash, started from a knock-back: `begin` for a while, then the end trigger.
    Routine hitFlashSequence(std::string begin, float seconds);

    // The AI step of each form.
    void meleeAi();
    void rangedAi();
    void pushingAi();

    // Pieces of the AI step, for members that compose their own.
    void chaseMove(float chaseSpeed,
                   const std::string& trigger); // velocity from the old speed, then the new one
    void chaseFacing();                         // the two facing tests of the chase
    void attackFacing();                        // the two facing tests of the attack
    void chaseEndStops();
    void turnPointStops();
    void resetPhase(float speed, bool refill, bool turn);
    bool inStoppedState() const;

    // Damage, stun, knock-back, death and removal.
    void takeDamage(int damage, bool swordOfStars);
    void knockBack();
    void die();
    Routine swordOfStarsStun();
    Routine removal();

    // Facing: toggles the flag and mirrors the object.
    void flip();
    void face(bool right);
    void faceMovingDirection() { face(fields_.movingRight); }

    float heroDistance() const { return toHero().distance; }
    float x() const;
    float heroX() const;          // the hero's controller, for distances and facing
    bool heroBetweenEnds() const; // the tagged hero object strictly between the chase ends
    void setVelocityX(float vx);
    void setVelocity(Vec2 v);
    bool animInState(const std::string& state) const;
    void trigger(const std::string& name);

  private:
    struct Target {
        float distance;
        Vec2 dir;
    };
    Target toHero() const;

    EnemiesBase& owner_;
    PatrolFields fields_;
    const PatrolValues& values_;
    std::function<void()> ai_;
};

} // namespace game
