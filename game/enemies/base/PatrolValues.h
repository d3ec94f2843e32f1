#pragma once
#include <array>

#include "game/GameTypes.h"
#include "game/core/Sounds.h"

namespace game {

// The three forms of the patrolling enemy: melee (chases between its chase ends and strikes), ranged (chases
// regardless of the chase ends, stops at its turn points and shoots) and pushing (melee with a close range in
// which it shoves itself toward the hero).
enum class PatrolVariant { Melee, Ranged, Pushing };

// Whether the patrol step faces the way it walks: only beyond a turn point, on every step, or never (it then
// turns by the turn tests alone).
enum class PatrolFacing { BeyondTurnPoints, EveryStep, Never };

// The speed of the patrol step: its own constant (0 in a stopped state), the one the last phase stored, or
// the stored one but 0 in a stopped state.
enum class PatrolSpeedMode { Constant, Stored, ZeroWhileStopped };

// Contact damage to the hero: none, once when a contact begins, or in every physics step while it lasts.
enum class ContactDamage { None, OnEntry, PerStep };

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
    float length = 0.15f; // below 0: no knock-back at all (no fields; a hit only flashes)
    float force = 0.7f;
};

struct PatrolSpeeds {
    float reset = 2;
    float chase = 3;
    float patrol = 2;  // with PatrolSpeedMode::Constant
    float outside = 0; // beyond a turn point; 0: none
    float inner = 0;   // pushing: the speed of the inner reset
};

// Own animator states in which the speed is 0, in the patrol step and in the chase phase.
struct PatrolStops {
    std::array<const char*, 2> patrol{};
    std::array<const char*, 2> chase{};
};

struct PatrolResets {
    bool refills = true; // melee and ranged reset, pushing outer reset
    bool innerRefills = false;
    bool innerTurns = false; // the outer reset always faces the moving direction
};

// Pushing: speed added toward the facing side, per second (scaled) or per frame whatever its length.
struct PatrolPush {
    float increment = 0;
    bool perFrame = false;
};

struct PatrolContact {
    ContactDamage form = ContactDamage::None;
    int damage = 1;
};

// `Die`: its sound, a second one when the level's objectives are all done, the log line, and who counts
// the death (empty: the level's counters; a summoned enemy lowers its boss's count instead).
struct PatrolDeath {
    int sound = Sounds::humanoidDeath; // below 0: none
    int clearedSound = -1;             // played when `Enemies` is 0 or below after the death
    bool logs = false;                 // "Enemy Died", first
    void (*count)() = nullptr;
};

// The count of a summoned enemy's boss: `countForBoss<ZorkogController::instanceZorkog>`.
template <auto& Boss> void countForBoss() {
    if (!Boss.empty()) Boss->spawnNumber -= 1;
}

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
    PatrolTimes times{};
    PatrolThresholds thresholds{};
    float turnThreshold = 1.5f;
    float attackTurnThreshold = -1; // the attack phase and its stops; below 0: the turn threshold
    int health = 10;
    float invincibleLength = 0;
    PatrolKnockBack knockBack{};
    float waitToDisable = 3.4f; // below 0: the member stays after death and has no such field
    PatrolSpeeds speeds{};
    PatrolStops stops{};
    PatrolResets resets{};
    PatrolPush push{};
    PatrolTriggers triggers{};
    PatrolHitFlash hitFlash{};
    bool hitAtPoint = false;   // hit particles at `takeHitPoint` instead of the own position
    bool fetchAnimator = true; // the own animator on the first frame; else the one the scene set
    PatrolContact contact{};
    PatrolDeath death{};
    std::array<float, 3> stunWaits = {1, 1.5f, 2}; // all 0: never stunned, no Sword of Stars fields
    PatrolFacing patrolFacing = PatrolFacing::BeyondTurnPoints;
    PatrolSpeedMode patrolSpeed = PatrolSpeedMode::Constant;
    bool chaseEndsGate = true; // melee: chase and attack only while the hero is between the ends
    std::array<PatrolCollisionRule, 6> collisionRules{};
    std::array<PatrolRename, 4> renames{};

    bool stuns() const { return stunWaits[0] > 0 || stunWaits[1] > 0 || stunWaits[2] > 0; }
    bool knocksBack() const { return knockBack.length >= 0; }
    float attackTurn() const { return attackTurnThreshold >= 0 ? attackTurnThreshold : turnThreshold; }
};

} // namespace game
