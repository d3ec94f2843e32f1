/*
 * Carries the hero's health from a hit or a status effect through to knock back or death. The
 * damage entry points meet in hurt(), which picks a rule by kind and ends either in KnockBack or
 * in die(). Tagged triggers start the web, freeze and poison routines, which share checkHit so
 * that a new one is refused while another runs. The Invincible skill is a countdown,
 * ultimateCounter, run down by update(); while it is positive, guarded damage and new effects are
 * refused. Speed, jump and input flags belong to PlayerController and are written from here
 * through hero().
 */
#include "game/core/hero/PlayerHealthController.h"

#include <algorithm>
#include <optional>

#include "engine/anim/Animator.h"
#include "engine/core/Reflect.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "game/core/GameCalls.h"
#include "game/core/SaveKeys.h"
#include "game/core/Saves.h"
#include "game/core/Sounds.h"
#include "game/core/hero/HealthBar.h"
#include "game/core/hero/PlayerController.h"
#include "game/enemies/forest/SpiderWebSpinnerController.h"
#include "game/frontend/MenuButtons.h"

namespace game {

ENGINE_REGISTER(PlayerHealthController)

using GameCalls::inState;
using GameCalls::playSound;
using GameCalls::show;
using GameCalls::stopSound;
using GameCalls::trigger;

namespace {

// The speed put back when the web, the freeze or the skill ends. It is a fixed value, not the
// speed the hero had before.
constexpr float kBaseRunSpeed = 5.3f;
constexpr float kGroundJump = 15;
constexpr float kSlowedRunSpeed = 2.6f;
constexpr float kDeathTimeScale = 0.25f;
constexpr float kDeathSlowSeconds = 1; // scaled: four real seconds at a quarter speed
constexpr float kAfterDeadPanel = 0.1f;
constexpr float kWebSeconds = 4, kFreezeSeconds = 1, kPoisonTick = 2;
constexpr int kFrostDamage = 3, kPoisonDamage = 2;
constexpr float kHitShake = 4, kPoisonShake = 3, kShakeTime = 0.2f;
constexpr int kHealAmount = 5;
constexpr int kSpikesDamage = 1, kSlammerDamage = 3, kOrcSpikesDamage = 1000;

// What each damage entry point tests and does besides taking the health.
struct HurtRule {
    bool needsHealth; // ignored at 0 health or below
    bool guarded;     // ignored during the invulnerability and the Invincible skill
    bool shakes;      // (4, 0.2)
    bool invulnerableAfter;
    bool endsSkill; // a death by it also ends the skill
};
// Indexed by the numeric value of Hurt, so the rows must stay in the order of that enum, and a new
// kind needs its row at the same position.
constexpr HurtRule kHurtRules[] = {
    /* Melee */ {true, true, true, true, false},
    /* Bowman */ {true, true, true, true, false},
    /* Spikes */ {false, true, false, true, false},
    /* Slammer */ {false, true, false, true, false},
    /* OrcSpikes */ {false, false, false, false, true},
};

// Invincible run speed: only the first upgrade gives 6, both give 7; one more with the store's speed upgrade.
std::optional<float> skillRunSpeed(bool first, bool second, bool speedUpgrade) {
    // The second upgrade without the first gives no speed at all, and skillStep() then leaves
    // moveSpeed alone. With both upgrades and the store's one the result is 8.
    if (!first) return std::nullopt;
    const float speed = second ? 7.0f : 6.0f;
    return speedUpgrade ? speed + 1 : speed;
}

// Returns null when no hero is alive. The routines call it again after each wait instead of
// keeping the pointer, since the hero may be gone by then.
PlayerController* hero() {
    const auto& h = PlayerController::instance;
    return h.alive() ? h.get() : nullptr;
}

} // namespace

void PlayerHealthController::awake() {
    instance = self<PlayerHealthController>();
    // Saved values replace the defaults here so that start() fills the health and the bar from the
    // upgraded maxHealth.
    if (Saves::hasKey(SaveKeys::invincibilityLength))
        ultimateLength = Saves::getFloat(SaveKeys::invincibilityLength);
    // The key's presence sets the cooldown, while its stored value sets the check that
    // skillRunSpeed() uses.
    if (Saves::hasKey(SaveKeys::invincible[0])) {
        invincibleCheck1 = Saves::getBool(SaveKeys::invincible[0]);
        ultimateCooldown = 125;
    }
    // Comes after the first upgrade on purpose of order: when both keys exist, 150 overwrites 125.
    if (Saves::hasKey(SaveKeys::invincible[1])) {
        invincibleCheck2 = Saves::getBool(SaveKeys::invincible[1]);
        ultimateCooldown = 150;
    }
    // Needs both keys: the first shows that the upgrade was bought, the second holds the new
    // maximum.
    if (Saves::hasKey(SaveKeys::hpUpgradePurchased) && Saves::hasKey(SaveKeys::hpUpgrade))
        maxHealth = Saves::getInt(SaveKeys::hpUpgrade);
    if (Saves::hasKey(SaveKeys::msUpgradePurchased))
        brannokMSUpgrade = Saves::getBool(SaveKeys::msUpgradePurchased);
}

void PlayerHealthController::start() {
    currentHealth = maxHealth;
    healthBar.call(&HealthBar::SetMaxHealth, maxHealth);
    // True means that no status effect is running and a new one may start.
    checkHit = true;
}

// Runs before the hero's controller in each frame, so the skill speed written here is the one it runs at.
void PlayerHealthController::update() {
    // The last step can leave this slightly below zero, so the tests elsewhere use > 0 and <= 0,
    // not equality.
    if (invincibleCounter > 0) invincibleCounter -= engine::Time::deltaTime();
    // Skipped after death, so the skill cannot hand a running speed back to a dead hero.
    if (ultimateCounter > 0 && !deathCheck) skillStep();
    // Repeated in each frame while the hero is dead, which keeps him still and hides visuals that
    // an effect routine may have left on.
    if (deathCheck || currentHealth <= 0) deadStep();
    // Placed after skillStep() so that the zeros win. It also has to repeat: a freeze that runs
    // out during the death clip writes 5.3 and 15 back, and the next update clears them again.
    if (PlayerController* h = hero(); h && inState(anim, "Brannok_Death")) {
        h->moveSpeed = 0;
        h->jumpForce = 0;
    }
    trigger(anim1, !deathCheck && ultimateCounter > 0 ? "necklaceBegin" : "necklaceEnd");
}

void PlayerHealthController::skillStep() {
    ultimateCounter -= engine::Time::deltaTime();
    PlayerController* h = hero();
    // During the three attack clips moveSpeed is left as it is, so a speed set for the attack is
    // not overwritten by the skill's.
    const bool attacking = inState(anim, "Brannok_Attack_1") || inState(anim, "Brannok_Attack_2") ||
                           inState(anim, "Brannok_Attack_3");
    if (h && !attacking)
        if (auto speed = skillRunSpeed(invincibleCheck1, invincibleCheck2, brannokMSUpgrade))
            h->moveSpeed = *speed;
    // What follows runs on the single frame in which the counter reaches zero, because update()
    // stops calling this function afterwards.
    if (ultimateCounter > 0) return;
    ultimateCheck = false;
    ultimateParticles.call(&engine::ParticleSystem::stop);
    stopSound(Sounds::invincibleLoop);
    if (h && !inState(anim, "Brannok_Death")) h->moveSpeed = kBaseRunSpeed;
}

// Effect sequences still running are left to finish: their harmful steps test for death themselves.
void PlayerHealthController::deadStep() {
    if (PlayerController* h = hero()) {
        h->stopInput = true;
        h->theRB.call(&engine::RigidBody2D::setVelocity, Vec2{0, 0});
        h->slowDownPlayer = false;
    }
    checkHit = true;
    hideEffects();
    ultimateParticles.call(&engine::ParticleSystem::stop);
    stopSound(Sounds::invincibleLoop);
}

// Touches the visuals alone. slowDownPlayer, freezePlayer and checkHit are left to the routine
// that set them, so pressing the skill hides a web but does not restore the speed early.
void PlayerHealthController::hideEffects() {
    PlayerController* h = hero();
    if (!h) return;
    show(h->spiderWebEffect, false);
    show(h->frozenEffect, false);
    h->poisonEffect.call(&engine::ParticleSystem::stop);
}

// ---- damage ---------------------------------------------------------------------------------------------

void PlayerHealthController::hurt(Hurt kind, int damage) {
    const HurtRule& rule = kHurtRules[static_cast<int>(kind)];
    // die() sets deathCheck, so later hits stop here and one death starts one death sequence.
    if (deathCheck) return;
    if (rule.guarded && (invincibleCounter > 0 || ultimateCounter > 0)) return;
    if (rule.needsHealth && currentHealth <= 0) return;

    // The result may be negative: Orc spikes take 10 health to -990. The bar is given that value,
    // and die() then stores 0.
    currentHealth -= damage;
    healthBar.call(&HealthBar::SetHealth, currentHealth);
    if (rule.shakes) GameCalls::shake(kHitShake, kShakeTime);
    playSound(Sounds::hitImpact);
    if (!takeHit.empty())
        gameObject().world().instantiate(takeHit, gameObject().position(), gameObject().rotation());

    // Leaves before the lines below, so a fatal hit starts neither the invulnerability time nor
    // the knock back.
    if (currentHealth <= 0) return die(rule.endsSkill);
    if (rule.invulnerableAfter) invincibleCounter = invincibleLength;
    PlayerController::instance.call(&PlayerController::KnockBack);
}

void PlayerHealthController::die(bool endSkill) {
    deathCheck = true;
    currentHealth = 0;
    trigger(anim, "deathEffect");
    if (PlayerController* h = hero()) {
        h->moveSpeed = 0;
        h->jumpForce = 0;
    }
    ultimateParticles.call(&engine::ParticleSystem::stop);
    startRoutine(slowTimeOnDeathCO());
    // Needed for the Orc spikes, which are unguarded and can kill while the skill is running.
    // Guarded kinds cannot land while ultimateCounter is positive, so their deaths have no running
    // skill to end.
    if (endSkill) {
        ultimateCheck = false;
        ultimateCounter = 0;
    }
}

void PlayerHealthController::TakeDamageBanditMelee(int damage) {
    hurt(Hurt::Melee, damage);
}
void PlayerHealthController::TakeDamageBanditBowman(int damage) {
    hurt(Hurt::Bowman, damage);
}
void PlayerHealthController::DealDamageSpikes() {
    hurt(Hurt::Spikes, kSpikesDamage);
}
void PlayerHealthController::DealDamageSlammer() {
    hurt(Hurt::Slammer, kSlammerDamage);
}
void PlayerHealthController::DealDamageOrcSpikes() {
    hurt(Hurt::OrcSpikes, kOrcSpikesDamage);
}

void PlayerHealthController::HealPlayer() {
    // Capped at the maximum: 8 health of 10 becomes 10, not 13.
    currentHealth = std::min(maxHealth, currentHealth + kHealAmount);
    HealthBar::instance.call(&HealthBar::SetHealth, currentHealth);
}

void PlayerHealthController::slowTimeOnDeath() {
    startRoutine(slowTimeOnDeathCO());
}

Routine PlayerHealthController::slowTimeOnDeathCO() {
    GameCalls::stopMusic(Sounds::levelTrack);
    GameCalls::stopMusic(Sounds::bossTrack);
    GameCalls::playMusic(Sounds::deathMusic);
    // The scale is global, and this routine is what sets it back to 1 below. If it were stopped
    // during the wait, the game would stay at a quarter speed.
    engine::Time::setTimeScale(kDeathTimeScale);
    co_await engine::wait(kDeathSlowSeconds);
    show(deadPanel, true);
    deadPanelCheck = true;
    engine::Time::setTimeScale(1);
    co_await engine::wait(kAfterDeadPanel);
}

// ---- the Invincible skill -------------------------------------------------------------------------------

void PlayerHealthController::ultimateButton() {
    // The button's interactable state is not tested here; the pad version tests it before calling.
    if (MenuButtons::isPaused || deathCheck) return;
    trigger(anim, "invincibleBegin");
    ultimateCheck = true;
    hideEffects();
    trigger(anim, "idleBegin");
    startRoutine(UltimateAnimWait());
    // Protection starts at the press, while the particles and the loop sound wait for
    // UltimateAnimWait(). With the defaults of 10 and 0.4 seconds they are on for about 9.6.
    ultimateCounter = ultimateLength;
    startRoutine(UltimateCo());
}

void PlayerHealthController::ultimateButtonGamepad(const ActionContext& context) {
    if (context.performed() && ultimateB.alive() && ultimateB->interactable) ultimateButton();
}

Routine PlayerHealthController::UltimateAnimWait() {
    co_await engine::wait(ultimateAnimCounter);
    trigger(anim1, "necklaceBegin");
    ultimateParticles.call(&engine::ParticleSystem::play);
    playSound(Sounds::invincibleLoop);
}

// The cooldown counts from the press, not from the skill's end.
Routine PlayerHealthController::UltimateCo() {
    if (ultimateB.alive()) ultimateB->interactable = false;
    // With the default cooldown of 100 and a skill length of 10, about 90 seconds remain after the
    // skill ends.
    co_await engine::wait(ultimateCooldown);
    if (ultimateB.alive()) ultimateB->interactable = true;
}

// ---- status effects -------------------------------------------------------------------------------------

bool PlayerHealthController::openToEffects() const {
    // Stricter than the test at the top of the effect routines, which does not look at
    // invincibleCounter: a trigger touched just after a hit is ignored altogether.
    return heroAlive() && invincibleCounter <= 0 && ultimateCounter <= 0;
}

void PlayerHealthController::onTriggerEnter2D(engine::Collider2D& other) {
    if (!openToEffects()) return;
    const std::string& tag = other.gameObject().tag;
    if (tag == "Spider Web") {
        startRoutine(applySlowDownCO());
        // The web's damage is its spinner's; with no spinner ever published there is none to take.
        if (const auto& spinner = SpiderWebSpinnerController::instanceSpiderWebSpinner; !spinner.empty())
            TakeDamageBanditBowman(spinner->attackDamageSpiderWebSpinner);
    }
    if (tag == "Froze") {
        startRoutine(applyFreezeCO());
        // Goes through the Bowman rule, so a surviving hero also gets the invulnerability time,
        // which keeps further triggers out for that long.
        TakeDamageBanditBowman(kFrostDamage);
    }
    if (tag == "Poison") startRoutine(applyPoisonCO());
}

Routine PlayerHealthController::applySlowDownCO() {
    // checkHit acts as a lock: taken on the next line, released at the end, and released early by
    // deadStep(). A second effect met meanwhile is dropped, not queued.
    if (ultimateCounter > 0 || !heroAlive() || !checkHit) co_return;
    checkHit = false;
    if (PlayerController* h = hero()) {
        show(h->spiderWebEffect, true);
        h->slowDownPlayer = true;
        h->moveSpeed = kSlowedRunSpeed;
    }
    co_await engine::wait(kWebSeconds);
    if (PlayerController* h = hero()) {
        show(h->spiderWebEffect, false);
        h->moveSpeed = kBaseRunSpeed;
        h->slowDownPlayer = false;
    }
    checkHit = true;
}

Routine PlayerHealthController::applyFreezeCO() {
    if (ultimateCounter > 0 || !heroAlive() || !checkHit) co_return;
    checkHit = false;
    if (PlayerController* h = hero()) {
        show(h->frozenEffect, true);
        // Also blocks the sword skills, since attackBlocked() reads this flag.
        h->freezePlayer = true;
        h->moveSpeed = 0;
        h->jumpForce = 0;
    }
    co_await engine::wait(kFreezeSeconds);
    if (PlayerController* h = hero()) {
        show(h->frozenEffect, false);
        h->moveSpeed = kBaseRunSpeed;
        // The freeze sets the jump to zero, so it must restore it too; the web leaves the jump
        // alone and has no such line.
        h->jumpForce = kGroundJump;
        h->freezePlayer = false;
    }
    checkHit = true;
}

// Three ticks two seconds apart; each goes through the ordinary damage gate, but always shakes.
Routine PlayerHealthController::applyPoisonCO() {
    if (ultimateCounter > 0 || !heroAlive() || !checkHit) co_return;
    checkHit = false;
    // Fetches the particles afresh at each use, giving an empty handle when the hero is gone.
    auto poison = [] {
        PlayerController* h = hero();
        return h ? h->poisonEffect : Handle<engine::ParticleSystem>();
    };
    GameCalls::shake(kPoisonShake, kShakeTime);
    poison().call(&engine::ParticleSystem::play);
    // Ticks fall at 0, 2 and 4 seconds for 2 damage each, so 10 health drops to 4 if all land. An
    // invincibleLength of 1 runs out between ticks; one longer than kPoisonTick would make the
    // poison block itself.
    TakeDamageBanditBowman(kPoisonDamage);
    // A death in between resets checkHit; the skill and death stop the later ticks.
    auto stillPoisoned = [this] { return !checkHit && ultimateCounter <= 0 && heroAlive(); };
    co_await engine::wait(kPoisonTick);
    if (stillPoisoned()) {
        GameCalls::shake(kPoisonShake, kShakeTime);
        TakeDamageBanditBowman(kPoisonDamage);
    }
    co_await engine::wait(kPoisonTick);
    if (stillPoisoned()) {
        GameCalls::shake(kPoisonShake, kShakeTime);
        TakeDamageBanditBowman(kPoisonDamage);
        // When the skill or a death cuts the poison short, hideEffects() stops the particles
        // instead.
        poison().call(&engine::ParticleSystem::stop);
    }
    checkHit = true;
}

// ---- moving platforms -----------------------------------------------------------------------------------

void PlayerHealthController::onCollisionEnter2D(engine::Collision2D& c) {
    // Riding works by parenting: as a child of the platform the hero is carried along by its
    // movement until the contact ends.
    if (c.gameObject().tag == "Platform") gameObject().setParent(&c.gameObject(), true);
}

void PlayerHealthController::onCollisionExit2D(engine::Collision2D& c) {
    if (c.gameObject().tag == "Platform") gameObject().setParent(nullptr, true);
}

void PlayerHealthController::reflect(engine::Reflector<PlayerHealthController>& r) {
    // The negative order puts update() ahead of the hero's controller, which the skill speed
    // relies on. The strings below are the names under which fields and methods are registered.
    r.order(-1)
        .field("currentHealth", &PlayerHealthController::currentHealth)
        .field("maxHealth", &PlayerHealthController::maxHealth)
        .field("invincibleLength", &PlayerHealthController::invincibleLength)
        .field("invincibleCounter", &PlayerHealthController::invincibleCounter)
        .field("ultimateLength", &PlayerHealthController::ultimateLength)
        .field("ultimateCounter", &PlayerHealthController::ultimateCounter)
        .field("ultimateCheck", &PlayerHealthController::ultimateCheck)
        .field("ultimateCooldown", &PlayerHealthController::ultimateCooldown)
        .field("ultimateAnimCounter", &PlayerHealthController::ultimateAnimCounter)
        .field("invincibleCheck1", &PlayerHealthController::invincibleCheck1)
        .field("invincibleCheck2", &PlayerHealthController::invincibleCheck2)
        .field("brannokMSUpgrade", &PlayerHealthController::brannokMSUpgrade)
        .field("healthBar", &PlayerHealthController::healthBar)
        .field("anim", &PlayerHealthController::anim)
        .field("anim1", &PlayerHealthController::anim1)
        .field("deathCheck", &PlayerHealthController::deathCheck)
        .field("ultimateB", &PlayerHealthController::ultimateB)
        .field("takeHit", &PlayerHealthController::takeHit)
        .field("ultimateParticles", &PlayerHealthController::ultimateParticles)
        .field("checkHit", &PlayerHealthController::checkHit)
        .field("deadPanel", &PlayerHealthController::deadPanel)
        .field("deadPanelCheck", &PlayerHealthController::deadPanelCheck)
        .method("TakeDamageBanditMelee", &PlayerHealthController::TakeDamageBanditMelee)
        .method("TakeDamageBanditBowman", &PlayerHealthController::TakeDamageBanditBowman)
        .method("DealDamageSpikes", &PlayerHealthController::DealDamageSpikes)
        .method("DealDamageSlammer", &PlayerHealthController::DealDamageSlammer)
        .method("DealDamageOrcSpikes", &PlayerHealthController::DealDamageOrcSpikes)
        .method("HealPlayer", &PlayerHealthController::HealPlayer)
        .method("slowTimeOnDeath", &PlayerHealthController::slowTimeOnDeath)
        .method("ultimateButton", &PlayerHealthController::ultimateButton)
        .method("ultimateButtonGamepad", &PlayerHealthController::ultimateButtonGamepad);
}

} // namespace game
