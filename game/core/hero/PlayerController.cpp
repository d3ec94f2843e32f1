/*
 * Moves the hero: update turns input into horizontal velocity, facing and jumps, while fixedUpdate
 * tests the ground and picks the run speed that update multiplies by the input. Animator states
 * feed back into both, since the current attack clip decides the speed, the forward push and
 * whether idle input brakes the hero. A knock-back replaces steering while its counter runs; a
 * pause, stopInput or death suspends both. start loads the purchased upgrades into the same public
 * fields that the later steps read.
 */
#include "game/core/hero/PlayerController.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Reflect.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "game/core/GameCalls.h"
#include "game/core/SaveKeys.h"
#include "game/core/Saves.h"
#include "game/core/Sounds.h"
#include "game/core/hero/PlayerHealthController.h"
#include "game/core/level/BossActivation.h"
#include "game/enemies/bandits/BanditAssassinController.h"
#include "game/frontend/MenuButtons.h"

namespace game {

ENGINE_REGISTER(PlayerController)

namespace {

// Both jump values are upward velocities set on the body, not forces, so a jump is equally strong
// whatever the fall speed before it.
constexpr float kGroundJump = 15;
constexpr float kDoubleJump = 10;
constexpr float kGroundCheckRadius = 0.2f;
constexpr float kAttackRunSpeed = 2;
constexpr float kBaseRunSpeed = 5.3f;
constexpr float kUpgradedRunSpeed = 6.3f;
// A stick this far off centre already runs at full speed.
constexpr float kStickThreshold = 0.0001f;

// The zones that wake the three hidden bandit assassins, by index.
constexpr std::array<std::pair<std::string_view, size_t>, 3> kAssassinZones{
    {{"Activate", 0}, {"Activate 1", 1}, {"Activate 2", 2}}};

// Null without a running engine or input system; update then skips steering and jumping but still
// runs the knock-back and the animator calls.
engine::InputSystem* inputSystem() {
    engine::Engine* e = engine::Engine::current();
    return e ? e->system<engine::InputSystem>() : nullptr;
}

} // namespace

using GameCalls::inState;
using GameCalls::playSound;
using GameCalls::trigger;

void PlayerController::awake() {
    instance = self<PlayerController>();
}

void PlayerController::start() {
    anim = gameObject().getComponent<engine::Animator>();
    const auto& boss = BossActivation::instanceBossActivation;
    // With a boss already active the level track is not started, so it cannot cut in on the boss
    // fight.
    const bool bossActive = !boss.empty() && boss->bossActivated;
    if (gameObject().world().find("AudioManager") && !bossActive) GameCalls::playMusic(Sounds::levelTrack);
    loadUpgrades();
}

// Absent keys leave the fields as they are, so a new save plays with base damage 1, 3 and 6 unless
// the scene sets other values.
void PlayerController::loadUpgrades() {
    // The upgrade shop stores a skill's damage, the store a raised copy of all three; a hero that bought
    // both keeps the stronger one rather than losing the later purchase.
    int* damages[] = {&attack1Damage, &attack2Damage, &attack3Damage};
    for (size_t i = 0; i < 3; ++i) {
        const bool shop = Saves::hasKey(SaveKeys::attackDamage[i]);
        const bool store =
            Saves::hasKey(SaveKeys::adUpgradePurchased) && Saves::hasKey(SaveKeys::adUpgrade[i]);
        if (shop) *damages[i] = Saves::getInt(SaveKeys::attackDamage[i]);
        if (store) {
            // With 4 from the shop and 6 from the store the skill gets 6; with the store value
            // alone it gets that value, without a comparison to the default.
            const int bought = Saves::getInt(SaveKeys::adUpgrade[i]);
            *damages[i] = shop ? std::max(*damages[i], bought) : bought;
        }
    }

    // Only the highest level owned stays set.
    auto ladder = [](const std::array<std::string_view, 3>& keys, std::array<bool*, 3> levels) {
        // Runs upward so that an owned level clears the one below it: with keys 1 and 2 both
        // stored as true, stab1 is set first, then stab2 is set and stab1 cleared.
        for (size_t i = 0; i < keys.size(); ++i) {
            if (!Saves::hasKey(keys[i])) continue;
            *levels[i] = Saves::getBool(keys[i]);
            if (i > 0) *levels[i - 1] = false;
        }
    };
    ladder(SaveKeys::stab, {&stab1, &stab2, &stab3});
    ladder(SaveKeys::swordOfStars, {&swordofStars1, &swordofStars2, &swordofStars3});

    // fixedUpdate picks the normal speed from moveSpeedUpgrade again and again, so the flag is
    // what makes the upgrade last; moveSpeed here only covers the time until that choice is made.
    if (Saves::hasKey(SaveKeys::msUpgradePurchased) && Saves::hasKey(SaveKeys::msUpgrade)) {
        moveSpeedUpgrade = Saves::getBool(SaveKeys::msUpgradePurchased);
        moveSpeed = kUpgradedRunSpeed;
    }
}

// With no health controller published the hero counts as alive, so movement works in a scene
// without one.
bool PlayerController::heroDead() const {
    const auto& health = PlayerHealthController::instance;
    return !health.empty() && health->deathCheck;
}

void PlayerController::setVelocityX(float x) {
    theRB.call(&engine::RigidBody2D::setVelocityX, x);
}

void PlayerController::setAttackButtons(bool interactable) {
    for (const auto* b : {&attack1B, &attack2B})
        if (b->alive()) (*b)->interactable = interactable;
}

// Order matters: the double jump is renewed from the previous step's ground flag before that flag
// is measured again. The hero therefore keeps one air jump both after a ground jump and after
// walking off an edge.
void PlayerController::fixedUpdate() {
    if (isGrounded) canDoubleJump = true;
    // One collider of the whatIsGround layers within 0.2 of the check point is enough; a missing
    // check point means airborne.
    isGrounded =
        groundCheckPoint.alive() &&
        !engine::Physics2D::overlapCircle(groundCheckPoint->position(), kGroundCheckRadius, whatIsGround)
             .empty();
    anim.call(&engine::Animator::setBool, std::string_view("isGrounded"), isGrounded);

    // A web or a frost holds the speed its effect set.
    if (slowDownPlayer || freezePlayer) return;

    if (isGrounded && inState(anim, "Brannok_Attack_1")) return groundedAttackPush();
    // The third attack pushes only while both attack checks are clear; otherwise, or in the air,
    // it falls through to the normal run speed.
    if (isGrounded && !attack1check && !attack2check && inState(anim, "Brannok_Attack_3"))
        return groundedAttackPush();

    if (inState(anim, "Brannok_Attack_2")) {
        // pushCheck stops steer from zeroing the horizontal speed when there is no input, so the
        // stab's own momentum survives.
        pushCheck = true;
        moveSpeed = kAttackRunSpeed;
    } else {
        pushCheck = false;
        moveSpeed = moveSpeedUpgrade ? kUpgradedRunSpeed : kBaseRunSpeed;
    }
}

// The slash and the Sword of Stars carry the hero forward a little on every step.
void PlayerController::groundedAttackPush() {
    moveSpeed = kAttackRunSpeed;
    // facing() is 1 or -1, so the default push of (0.5, 0) becomes (-0.5, 0) when the hero looks
    // left. As an impulse it adds to the current velocity rather than replacing it.
    theRB.call(&engine::RigidBody2D::addForce, pushPlayerABit * facing(), engine::ForceMode::Impulse);
}

void PlayerController::update() {
    engine::InputSystem* in = inputSystem();
    if (!MenuButtons::isPaused && !stopInput && !heroDead()) {
        if (knockBackCounter > 0) {
            knockBackStep();
        } else if (in) {
            steer(in->axis("Horizontal"));
            // A connected pad overrides the touch controls, digitally: any tilt is full speed.
            if (in->gamepad().connected()) {
                // The axis has already been applied, so a centred stick ends in steer(0) and stops
                // a hero the touch controls set moving; a tilt of 0.3 gives 1.
                const float x = in->gamepad().leftStick().x;
                steer(x >= kStickThreshold ? 1.0f : x <= -kStickThreshold ? -1.0f : 0.0f);
            }
        }
    }

    // The touch jump ignores stopInput (doJump refuses a dead hero itself), but not the pause.
    if (!MenuButtons::isPaused && in && in->buttonDown("Jump") && !freezePlayer) doJump();

    const float speedX = theRB.alive() ? std::fabs(theRB->velocity().x) : 0.0f;
    anim.call(&engine::Animator::setFloat, std::string_view("moveSpeed"), speedX);
    trigger(anim1, inState(anim, "Brannok_Attack_3") ? "swordBegin" : "swordEnd");
    if (inState(anim, "Brannok_Death")) {
        jumpForce = 0;
        moveSpeed = 0;
    }
    if (dust.alive()) {
        Object& d = dust->gameObject();
        d.setLocalScale({facing(), d.localScale().y});
        dust->setVelocityOverLifetimeX(-facing()); // dust trails behind
    }
    trigger(animTakeDamageBrannok, inState(anim, "Brannok_Knockback") ? "DE Brannok" : "DE Brannok End");
    // Cleared on each frame outside the stab state, so a hit noted in one stab does not carry into
    // the next.
    if (!inState(anim, "Brannok_Attack_2")) attack2hashit = false;
}

// Called only while the counter is positive, and the call that brings it to zero or below is the
// last: with 0.25 seconds and frames of 0.1 the counter goes 0.15, 0.05, -0.05, and the third call
// turns the attack buttons back on.
void PlayerController::knockBackStep() {
    knockBackCounter -= engine::Time::deltaTime();
    setVelocityX(-knockBackForce * facing()); // slides away from where it faces
    trigger(anim, "knockBack");
    setAttackButtons(knockBackCounter <= 0);
}

// A frozen hero goes to the braking branch even with input held. Otherwise velocity scales with
// the input: at speed 5.3 an axis of -0.5 gives -2.65, and a hero facing right turns left. Zero
// input keeps the facing.
void PlayerController::steer(float horizontal) {
    if (horizontal != 0 && !freezePlayer)
        setVelocityX(moveSpeed * horizontal);
    else if (!pushCheck)
        setVelocityX(0);
    if ((horizontal > 0 && !m_FacingRight) || (horizontal < 0 && m_FacingRight)) Flip();
}

// The flag and the sign of the x scale change together, because facing() relies on the flag and
// the drawn direction on the scale. Negating keeps the size, so 1.5 becomes -1.5.
void PlayerController::Flip() {
    if (freezePlayer) return;
    m_FacingRight = !m_FacingRight;
    Vec2 s = gameObject().localScale();
    s.x = -s.x;
    gameObject().setLocalScale(s);
    dust.call(&engine::ParticleSystem::play);
}

// Freeze and pause are not tested here; update and doJumpGamepad do that before calling. The
// ground jump leaves canDoubleJump as it is, the air jump spends it, and a further press does
// nothing until fixedUpdate has seen ground again.
void PlayerController::doJump() {
    jumpForce = kGroundJump;
    const bool dead = heroDead();
    if (isGrounded && !dead) {
        theRB.call(&engine::RigidBody2D::setVelocityY, jumpForce);
    } else if (canDoubleJump && !dead) {
        jumpForce = kDoubleJump;
        theRB.call(&engine::RigidBody2D::setVelocityY, kDoubleJump);
        if (!pushCheck) trigger(anim, "doubleJump");
        canDoubleJump = false;
    }
}

void PlayerController::doJumpGamepad(const ActionContext& context) {
    if (!context.performed() || freezePlayer || MenuButtons::isPaused) return;
    doJump();
}

// Only the upward kick and the timer are set here; the sideways slide comes from knockBackStep in
// the following update calls. A second hit restarts the timer at full length.
void PlayerController::KnockBack() {
    knockBackCounter = knockBackLength;
    theRB.call(&engine::RigidBody2D::setVelocity, Vec2{0, knockBackForce});
}

void PlayerController::CreateDust() {
    dust.call(&engine::ParticleSystem::play);
}

void PlayerController::brannokRunSFX() {
    playSound(Sounds::footstep);
}

void PlayerController::brannokJumpSFX() {
    playSound(Sounds::jump);
}

void PlayerController::onTriggerEnter2D(engine::Collider2D& other) {
    const std::string& tag = other.gameObject().tag;
    for (const auto& [zone, i] : kAssassinZones) {
        if (tag != zone) continue;
        // The lists may be shorter than the zone table, so the index is checked against each one
        // before use; "Activate 1", for example, uses entry 1 of both.
        if (i < banditAssassin.size() && banditAssassin[i].alive()) banditAssassin[i]->setActive(true);
        if (auto& assassin = BanditAssassinController::instanceBanditAssassin; !assassin.empty())
            assassin->banditAssassinWakeUp = true;
        if (i < banditAssassinActivatePoint.size() && banditAssassinActivatePoint[i].alive())
            gameObject().world().destroy(*banditAssassinActivatePoint[i]);
    }
    // Holds until the next fixedUpdate, which first renews the double jump from it and then
    // measures the ground again.
    if (tag == "End Level Sign") isGrounded = true; // the exit sign counts as ground
}

// The coroutines attack1Co, attack2Co, attack3CheckCo and attack3Co and the private helpers are
// not registered here, so they are reached from code rather than by name.
void PlayerController::reflect(engine::Reflector<PlayerController>& r) {
    r.field("moveSpeed", &PlayerController::moveSpeed)
        .field("theRB", &PlayerController::theRB)
        .field("jumpForce", &PlayerController::jumpForce)
        .field("canDoubleJump", &PlayerController::canDoubleJump)
        .field("stopInput", &PlayerController::stopInput)
        .field("isGrounded", &PlayerController::isGrounded)
        .field("groundCheckPoint", &PlayerController::groundCheckPoint)
        .field("whatIsGround", &PlayerController::whatIsGround)
        .field("anim", &PlayerController::anim)
        .field("m_FacingRight", &PlayerController::m_FacingRight)
        .field("anim1", &PlayerController::anim1)
        .field("attack1check", &PlayerController::attack1check)
        .field("attack2check", &PlayerController::attack2check)
        .field("attack2hashit", &PlayerController::attack2hashit)
        .field("swordOfStarsCounter", &PlayerController::swordOfStarsCounter)
        .field("animSwordOfStarsButton", &PlayerController::animSwordOfStarsButton)
        .field("knockBackLength", &PlayerController::knockBackLength)
        .field("knockBackForce", &PlayerController::knockBackForce)
        .field("knockBackCounter", &PlayerController::knockBackCounter)
        .field("animTakeDamageBrannok", &PlayerController::animTakeDamageBrannok)
        .field("pushPlayerABit", &PlayerController::pushPlayerABit)
        .field("waitToPush", &PlayerController::waitToPush)
        .field("pushCheck", &PlayerController::pushCheck)
        .field("attack1Cooldown", &PlayerController::attack1Cooldown)
        .field("attack2Cooldown", &PlayerController::attack2Cooldown)
        .field("attack1B", &PlayerController::attack1B)
        .field("attack2B", &PlayerController::attack2B)
        .field("attack3B", &PlayerController::attack3B)
        .field("attackPoint", &PlayerController::attackPoint)
        .field("attackRange", &PlayerController::attackRange)
        .field("enemyLayers", &PlayerController::enemyLayers)
        .field("attack1Damage", &PlayerController::attack1Damage)
        .field("attack2Damage", &PlayerController::attack2Damage)
        .field("attack3Damage", &PlayerController::attack3Damage)
        .field("banditAssassin", &PlayerController::banditAssassin)
        .field("banditAssassinActivatePoint", &PlayerController::banditAssassinActivatePoint)
        .field("chestLayers", &PlayerController::chestLayers)
        .field("switchLayers", &PlayerController::switchLayers)
        .field("destroyableObjects", &PlayerController::destroyableObjects)
        .field("crateLayers", &PlayerController::crateLayers)
        .field("dust", &PlayerController::dust)
        .field("attackParticles", &PlayerController::attackParticles)
        .field("freezePlayer", &PlayerController::freezePlayer)
        .field("slowDownPlayer", &PlayerController::slowDownPlayer)
        .field("spiderWebEffect", &PlayerController::spiderWebEffect)
        .field("frozenEffect", &PlayerController::frozenEffect)
        .field("poisonEffect", &PlayerController::poisonEffect)
        .field("stab1", &PlayerController::stab1)
        .field("stab2", &PlayerController::stab2)
        .field("stab3", &PlayerController::stab3)
        .field("swordofStars1", &PlayerController::swordofStars1)
        .field("swordofStars2", &PlayerController::swordofStars2)
        .field("swordofStars3", &PlayerController::swordofStars3)
        .field("moveSpeedUpgrade", &PlayerController::moveSpeedUpgrade)
        .method("Flip", &PlayerController::Flip)
        .method("doJump", &PlayerController::doJump)
        .method("doJumpGamepad", &PlayerController::doJumpGamepad)
        .method("KnockBack", &PlayerController::KnockBack)
        .method("CreateDust", &PlayerController::CreateDust)
        .method("brannokRunSFX", &PlayerController::brannokRunSFX)
        .method("brannokJumpSFX", &PlayerController::brannokJumpSFX)
        .method("attack1Button", &PlayerController::attack1Button)
        .method("attack1ButtonGamepad", &PlayerController::attack1ButtonGamepad)
        .method("attack2Button", &PlayerController::attack2Button)
        .method("attack2ButtonGamepad", &PlayerController::attack2ButtonGamepad)
        .method("attack3Button", &PlayerController::attack3Button)
        .method("attack3ButtonGamepad", &PlayerController::attack3ButtonGamepad)
        .method("attack1DamageEnemies", &PlayerController::attack1DamageEnemies)
        .method("attack2DamageEnemies", &PlayerController::attack2DamageEnemies)
        .method("attack3DamageEnemies", &PlayerController::attack3DamageEnemies)
        .method("attack1DamageChests", &PlayerController::attack1DamageChests)
        .method("hitSwitches", &PlayerController::hitSwitches)
        .method("hitDestroyableObjects", &PlayerController::hitDestroyableObjects)
        .method("hitCrates", &PlayerController::hitCrates)
        .method("attack1SFX", &PlayerController::attack1SFX)
        .method("attack2SFX", &PlayerController::attack2SFX)
        .method("attack3SFX", &PlayerController::attack3SFX)
        .method("attack3ParticleEffect", &PlayerController::attack3ParticleEffect)
        .method("pushCo", &PlayerController::pushCo)
        .method("PushForce", &PlayerController::PushForce);
}

} // namespace game
