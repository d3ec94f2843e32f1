#pragma once
#include <array>

#include "game/GameTypes.h"

namespace game {

// The three forms of the patrolling enemy: melee (chases between its chase ends and strikes), ranged (chases
// regardless of the chase ends, stops at its turn points and shoots) and pushing (melee with a close range in
// which it shoves itself toward the hero).
enum class PatrolVariant { Melee, Ranged, Pushing };

// How the hit-flash animator is driven: every frame from the own animator's knock-back state, or by a short
// sequence that a knock-back starts.
enum class HitFlashForm { None, PerFrame, OnKnockBack };

struct PatrolTimes {
    float move = 10;   // patrol time, refilled by the resets
    float wait = 0.5f; // base of the random wait
};

struct PatrolThresholds {
    float watch = 5;
    float attack = 1.5f;
    float negative = -1; // below 0: the member has no negative threshold
};

struct PatrolKnockBack {
    float length = 0.15f;
    float force = 0.7f;
};

struct PatrolSpeeds {
    float reset = 2;
    float chase = 3;
    float patrol = 2;  // melee: written by every patrol step
    float outside = 0; // pushing: the speed beyond a turn point
    float inner = 0;   // pushing: the speed of the inner reset
};

struct PatrolRefills {
    bool reset = true; // melee and ranged reset, pushing outer reset
    bool inner = false;
};

struct PatrolTriggers {
    const char* wait = "idleBegin";
    const char* patrol = "walkBegin";
    const char* chase = "walkBegin";
    const char* attack = "attackBegin";
    const char* push = "";               // empty: none
    const char* knockBack = "knockBack"; // empty: none
    const char* death = "deathEffect";
};

struct PatrolHitFlash {
    HitFlashForm form = HitFlashForm::PerFrame;
    const char* state = ""; // per frame: the knock-back state of the own animator
    const char* begin = "DE Brannok Begin";
    const char* end = "DE Brannok End"; // per frame, outside the state
    float seconds = 0.3f;               // on knock-back: how long `begin` holds
};

// A specified field name that does not follow the class word: `pattern` is the composed form it replaces.
struct PatrolRename {
    const char* pattern = nullptr;
    const char* name = nullptr;
};

// On touching a body tagged `tag`, contacts with the collider of the `published` instance of a class stop;
// with `rootTest` only while that instance's root object still exists.
struct PatrolCollisionRule {
    const char* tag = nullptr;
    Handle<engine::Behaviour> (*published)() = nullptr;
    bool rootTest = false;
};

// A published instance as a collision rule reads it: `publishedOf<FooController::instanceFoo>`.
template <auto& Instance> Handle<engine::Behaviour> publishedOf() {
    return Instance;
}

// One member's values, laid out like its column of the template's values table. Defaults are the bandit
// swordsman's.
struct PatrolValues {
    const char* word = "";
    PatrolVariant variant = PatrolVariant::Melee;
    float moveSpeed = 2; // until the first phase writes one
    PatrolTimes times;
    PatrolThresholds thresholds;
    float turnThreshold = 1.5f;
    int health = 10;
    float invincibleLength = 0;
    PatrolKnockBack knockBack;
    float waitToDisable = 3.4f; // below 0: the member stays after death and has no such field
    PatrolSpeeds speeds;
    std::array<const char*, 2> stoppedStates{}; // own animator states in which the speed is 0
    PatrolRefills refills;
    float pushIncrement = 0; // pushing: speed added per second of pushing
    PatrolTriggers triggers;
    PatrolHitFlash hitFlash;
    bool hitAtPoint = false; // hit particles at `takeHitPoint` instead of the own position
    int deathSound = 19;     // below 0: none
    std::array<float, 3> stunWaits = {1, 1.5f, 2}; // all 0: never stunned, no Sword of Stars fields
    // Patrol step forms.
    bool patrolTestsTurnPoints = true; // face the walk only beyond a turn point (else on every step)
    bool patrolSetsSpeed = true;       // the patrol step writes its own speed (0 in a stopped state)
    bool chaseEndsGate = true;         // melee: chase and attack only while the hero is between the ends
    std::array<PatrolCollisionRule, 3> collisionRules{};
    std::array<PatrolRename, 4> renames{};

    bool stuns() const { return stunWaits[0] > 0 || stunWaits[1] > 0 || stunWaits[2] > 0; }
};

} // namespace game
