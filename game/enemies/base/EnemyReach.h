#pragma once
#include <string_view>

#include "game/GameTypes.h"

namespace game {

// What the enemies reach outside themselves: the hero's entry points and state, the sound list, the screen
// shake and the level counters. Every call does nothing while its manager is missing.
struct EnemyReach {
    static bool heroExists();
    // The hero's health says not dead (a scene without the hero's health counts as alive).
    static bool heroAlive();
    // Alive, out of post-hit invincibility and the Invincible skill, with health left.
    static bool heroOpen();
    static void hurtHeroMelee(int damage);
    static void hurtHeroRanged(int damage);

    // Whether a strike circle finds the hero: only colliders of the hero's own object tree count, so a blow
    // is one hit however many of its colliders (or other bodies on the hero's layers) lie in the circle.
    static bool strikeFindsHero(const Handle<Object>& point, float radius, LayerMask layers);
    // A strike event: hurts the hero through the melee entry point when the circle finds it.
    static bool strikeHero(const Handle<Object>& point, float radius, LayerMask layers, int damage);

    // A shot starts at its muzzle with the muzzle's rotation; without a muzzle nothing is shot.
    static void shootFrom(Object& self, const Handle<Object>& muzzle, const Prefab& shot);

    // The hero (the object of its health) is closer than `reach` to `from`: whether a sound carries.
    static bool heroWithin(Vec2 from, float reach);
    // An objective taken by touch: its particles stop, the pick-up effect plays where it stood, the level's
    // objective count drops by one, sound 32 plays and the objective goes. It counts once, however many of
    // the hero's colliders touch it.
    static void takeObjective(Object& self, const engine::Collider2D& toucher,
                              const Handle<engine::ParticleSystem>& particles, const Prefab& pickUpEffect);

    // The same as GameCalls, under the names the enemies use.
    static void playSound(int index);
    static void stopSound(int index);
    // Whether the list's entry `index` is playing; an entry the list lacks is not.
    static bool soundPlaying(int index);
    static void shakeScreen(float intensity, float time);

    // A regular enemy's death: one more kill, one mob fewer.
    static void countMobKill();
    // The level's objective count is down to 0 or below.
    static bool objectivesDone();

    // A collision-ignoring rule, on touching a body: when the other body carries `tag` and `published` (the
    // last instance of a class) is still there (with `root`: that instance's root object still exists),
    // contacts between that instance's collider and the enemy's own stop.
    static void ignoreCollisionWith(Object& self, const engine::Collision2D& touched, std::string_view tag,
                                    const Handle<engine::Behaviour>& published, const Handle<Object>* root);
    // The same for a body that entered a trigger.
    static void ignoreCollisionWith(Object& self, const Object& touched, std::string_view tag,
                                    const Handle<engine::Behaviour>& published, const Handle<Object>* root);
};

} // namespace game
