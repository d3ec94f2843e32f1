// The hero's three sword skills: the buttons and pad actions that start them, the hit functions their clips
// call, the cooldowns, the Sword of Stars combo window and the stab dash.
#include "engine/core/Engine.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "game/core/GameCalls.h"
#include "game/core/Sounds.h"
#include "game/core/hero/PlayerController.h"
#include "game/core/hero/PlayerHealthController.h"
#include "game/core/level/CollectCrate.h"
#include "game/core/level/DestroyableObjects.h"
#include "game/core/level/PickUp.h"
#include "game/core/level/Switch.h"
#include "game/enemies/base/EnemiesBase.h"
#include "game/enemies/castle/AtraCastleSwitchController.h"
#include "game/frontend/MenuButtons.h"

namespace game {

namespace {

constexpr float kParticleTime = 0.4f;
constexpr float kWindowClosing = 0.5f; // the slash button stays disabled this long after the window
constexpr float kStrikeShake = 2, kStrikeShakeTime = 0.2f;
// Dash length by the highest stab upgrade owned: none, 1, 2, 3.
constexpr float kDash[] = {2.0f, 2.5f, 3.0f, 3.5f};

using GameCalls::playSound;
using GameCalls::setInteractable;
using GameCalls::show;
using GameCalls::trigger;

// Gives the breakable and crate hits one shared strength and duration.
void shake() {
    GameCalls::shake(kStrikeShake, kStrikeShakeTime);
}

// A button that no longer exists counts as not interactable, so a pad press then does nothing.
bool interactable(const Handle<engine::Button>& b) {
    return b.alive() && b->interactable;
}

// Each collider of `mask` in the hit circle that carries a T, in the query's order, until `act` returns
// false. Colliders without one are passed over.
template <class T, class F>
void forEachHit(const Handle<Object>& point, float radius, LayerMask mask, F&& act) {
    // With no attack point there is no circle to test, so the hit is dropped before position() is
    // read.
    if (!point.alive()) return;
    for (const auto& c : engine::Physics2D::overlapCircleAll(point->position(), radius, mask)) {
        // An earlier `act` in this loop may have changed the level, so the handle is tested right
        // before use. The loop works per collider, not per object: a target returned through two
        // colliders is acted on twice.
        if (!c.alive()) continue;
        Handle<T> target = c->gameObject().template getComponent<T>();
        if (target.alive() && !act(*target)) return;
    }
}

} // namespace

// Tested when a button is pressed, not when the clip lands. The hit functions below do not ask it,
// so a swing already under way can still deal damage after the hero is frozen.
bool PlayerController::attackBlocked() const {
    return freezePlayer || stopInput || MenuButtons::isPaused;
}

// ---- inputs ---------------------------------------------------------------------------------------------

void PlayerController::attack1Button() {
    if (attackBlocked()) return;
    setInteractable(attack1B, true);
    trigger(anim, "attack1");
    startRoutine(attack1Co());
    // Half of the combo condition. It holds until attack3CheckCo clears it swordOfStarsCounter
    // seconds later, and a stab pressed in that time finds it set.
    attack1check = true;
    startRoutine(attack3CheckCo());
}

// The pad honours the button's cooldown like a finger would.
void PlayerController::attack1ButtonGamepad(const ActionContext& context) {
    if (context.performed() && interactable(attack1B)) attack1Button();
}

void PlayerController::attack2Button() {
    if (attackBlocked()) return;
    setInteractable(attack2B, true);
    trigger(anim, "attack2");
    startRoutine(attack2Co());
    // Must be set before attack3Co starts, because that routine tests both flags at its first step
    // and gives up if either is missing. The slash does not start attack3Co, so a stab followed by
    // a slash alone opens nothing.
    attack2check = true;
    startRoutine(attack3CheckCo());
    startRoutine(attack3Co());
}

void PlayerController::attack2ButtonGamepad(const ActionContext& context) {
    if (context.performed() && interactable(attack2B)) attack2Button();
}

void PlayerController::attack3Button() {
    // There is no cooldown here. Use is limited by attack3Co, which shows the button for the
    // length of the window and then hides it.
    if (attackBlocked()) return;
    trigger(anim, "attack3");
}

void PlayerController::attack3ButtonGamepad(const ActionContext& context) {
    // Visibility takes the place of the interactable test used by the other two skills, since
    // attack3Co opens and closes the window by showing and hiding this button.
    const bool shown = attack3B.alive() && attack3B->gameObject().activeInHierarchy();
    if (context.performed() && shown) attack3Button();
}

// ---- hit functions, called from the attack clips --------------------------------------------------------

void PlayerController::attack1DamageEnemies() {
    // Returning true keeps the loop going, so one slash hurts all the enemies in the circle and
    // plays the impact sound for each hit.
    forEachHit<EnemiesBase>(attackPoint, attackRange, enemyLayers, [&](EnemiesBase& e) {
        e.TakeDamage(attack1Damage);
        playSound(Sounds::hitImpact);
        return true;
    });
}

// The clip calls this on several frames; one stab still hits one enemy once.
void PlayerController::attack2DamageEnemies() {
    // Two gates: the animator must be in the stab state, and this stab must not have hit yet.
    // attack2hashit has to be false again before the next stab can hurt anyone.
    if (!GameCalls::inState(anim, "Brannok_Attack_2") || attack2hashit) return;
    forEachHit<EnemiesBase>(attackPoint, attackRange, enemyLayers, [&](EnemiesBase& e) {
        e.TakeDamage(attack2Damage);
        // Set inside the callback, so a frame that finds no enemy leaves the later frames of the
        // clip free to hit. Returning false then ends the search at the first enemy.
        attack2hashit = true;
        playSound(Sounds::stabImpact);
        return false;
    });
}

void PlayerController::attack3DamageEnemies() {
    forEachHit<EnemiesBase>(attackPoint, attackRange, enemyLayers, [&](EnemiesBase& e) {
        e.TakeDamageSwordofStars(attack3Damage);
        playSound(Sounds::swordOfStarsImpact);
        return true;
    });
}

void PlayerController::attack1DamageChests() {
    forEachHit<PickUp>(attackPoint, attackRange, chestLayers, [](PickUp& p) {
        p.CollectChest();
        playSound(Sounds::loot);
        return true;
    });
}

void PlayerController::hitSwitches() {
    engine::Engine* e = engine::Engine::current();
    // The scene name decides which switch component is looked for. In this chapter plain Switch
    // components are passed over; elsewhere, or with no current engine, the loop below handles
    // them.
    if (e && e->scenes().activeSceneName() == "Chapter 9") {
        forEachHit<AtraCastleSwitchController>(attackPoint, attackRange, switchLayers,
                                               [](AtraCastleSwitchController& s) {
                                                   s.hitToSwitches();
                                                   playSound(Sounds::hitImpact);
                                                   return true;
                                               });
        return;
    }
    forEachHit<Switch>(attackPoint, attackRange, switchLayers, [](Switch& s) {
        s.hitToSwitches();
        playSound(Sounds::hitImpact);
        return true;
    });
}

void PlayerController::hitDestroyableObjects() {
    forEachHit<DestroyableObjects>(attackPoint, attackRange, destroyableObjects, [](DestroyableObjects& d) {
        shake();
        d.destroyObject();
        playSound(Sounds::hitImpact);
        return true;
    });
}

void PlayerController::hitCrates() {
    forEachHit<CollectCrate>(attackPoint, attackRange, crateLayers, [](CollectCrate& c) {
        shake();
        c.CollectCrateFunction();
        playSound(Sounds::hitImpact);
        return true;
    });
}

void PlayerController::attack1SFX() {
    playSound(Sounds::slashSwing);
}
void PlayerController::attack2SFX() {
    playSound(Sounds::stabSwing);
}
void PlayerController::attack3SFX() {
    playSound(Sounds::swordOfStarsSwing);
}

Routine PlayerController::attack3ParticleEffect() {
    attackParticles.call(&engine::ParticleSystem::play);
    co_await engine::wait(kParticleTime);
    attackParticles.call(&engine::ParticleSystem::stop);
}

// ---- the stab dash --------------------------------------------------------------------------------------

Routine PlayerController::pushCo() {
    // Tested here and again in PushForce(), because the hero may die or be knocked back during the
    // wait. pushCheck is true just for that wait and is cleared even when the dash itself is
    // refused.
    if (heroDead() || knockBackCounter > 0) co_return;
    pushCheck = true;
    co_await engine::wait(waitToPush);
    PushForce();
    pushCheck = false;
}

void PlayerController::PushForce() {
    if (heroDead() || knockBackCounter > 0 || !theRB.alive()) return;
    // The highest upgrade wins whether or not the lower ones are owned. With stab1 and stab2 but
    // not stab3 the level is 2 and the dash 3.0, so from x = 10 with facing() at 1 the target is x
    // = 13.
    const int level = stab3 ? 3 : stab2 ? 2 : stab1 ? 1 : 0;
    const Vec2 at = theRB->position();
    // The height is passed back unchanged, so the dash is purely horizontal.
    theRB->movePosition({at.x + kDash[level] * facing(), at.y});
}

// ---- cooldowns and the combo window ---------------------------------------------------------------------

Routine PlayerController::attack1Co() {
    setInteractable(attack1B, false);
    co_await engine::wait(attack1Cooldown);
    setInteractable(attack1B, true);
}

Routine PlayerController::attack2Co() {
    setInteractable(attack2B, false);
    co_await engine::wait(attack2Cooldown);
    setInteractable(attack2B, true);
}

Routine PlayerController::attack3CheckCo() {
    // Clears both flags whichever attack started it. The combo time therefore runs from the
    // earliest press whose timer is still pending, and a second slash does not extend it.
    co_await engine::wait(swordOfStarsCounter);
    attack1check = false;
    attack2check = false;
}

// A slash followed by a stab swaps the slash button for the Sword of Stars button for a while.
Routine PlayerController::attack3Co() {
    // Started by every accepted stab, so a stab without a recent slash ends here and leaves the
    // buttons alone.
    if (!attack1check || !attack2check) co_return;
    show(attack1B, false);
    show(attack3B, true);
    trigger(animSwordOfStarsButton, "swordOfStarsBegin");
    co_await engine::wait(swordOfStarsCounter);

    // Disabled before it is shown again, so the slash button comes back visible but not yet
    // usable.
    setInteractable(attack1B, false);
    show(attack1B, true);
    show(attack3B, false);
    // Cleared so that the next window needs a new slash and a new stab.
    attack1check = false;
    attack2check = false;
    // kWindowClosing is subtracted from the wait: with a swordOfStarsCounter of 3 the slash button
    // becomes usable 2.5 seconds after it reappears.
    co_await engine::wait(swordOfStarsCounter - kWindowClosing);

    setInteractable(attack1B, true);
}

} // namespace game
