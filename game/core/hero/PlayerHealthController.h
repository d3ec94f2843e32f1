/*
 * Declares the component through which the hero is hurt, healed and made invincible, with its
 * state in public fields that reflect() registers by name. Other code finds it through the
 * published instance; the skill dial, for example, reads its cooldown and ultimateCheck there.
 */
#pragma once
#include "game/GameTypes.h"

namespace game {

class HealthBar;

// The hero's health: the damage entry points, invulnerability, death and its slowed time, the three status
// effects, healing, riding platforms, and the Invincible skill with its cooldown.
class PlayerHealthController : public engine::Behaviour {
    ENGINE_BEHAVIOUR(PlayerHealthController, engine::Behaviour)
  public:
    static inline Published<PlayerHealthController> instance;

    int currentHealth = 0;
    int maxHealth = 10;
    float invincibleLength = 1;
    // Seconds of invulnerability left after a hit; zero or below means none.
    float invincibleCounter = 0;
    float ultimateLength = 10;
    float ultimateCounter = 0;
    // Raised at the press and lowered when the skill runs out. SkillCooldownController watches it
    // to start the dial.
    bool ultimateCheck = false;
    // Seconds, used as it stands without upgrades; awake() replaces it with 125 or 150.
    float ultimateCooldown = 100;
    float ultimateAnimCounter = 0.4f;
    bool invincibleCheck1 = false, invincibleCheck2 = false;
    bool brannokMSUpgrade = false;
    Handle<HealthBar> healthBar;
    Handle<engine::Animator> anim;
    Handle<engine::Animator> anim1;
    bool deathCheck = false;
    Handle<engine::Button> ultimateB;
    Prefab takeHit;
    Handle<engine::ParticleSystem> ultimateParticles;
    // True while a new status effect may start, false while one is running.
    bool checkHit = false;
    Handle<Object> deadPanel;
    bool deadPanelCheck = false;

    void awake() override;
    void start() override;
    void update() override;
    void onTriggerEnter2D(engine::Collider2D& other) override;
    void onCollisionEnter2D(engine::Collision2D& c) override;
    void onCollisionExit2D(engine::Collision2D& c) override;

    // Damage entry points.
    void TakeDamageBanditMelee(int damage);
    void TakeDamageBanditBowman(int damage);
    void DealDamageSpikes();
    void DealDamageSlammer();
    void DealDamageOrcSpikes();

    void HealPlayer();
    void slowTimeOnDeath();
    void ultimateButton();
    void ultimateButtonGamepad(const ActionContext& context);
    Routine slowTimeOnDeathCO();
    Routine applyPoisonCO();
    Routine applySlowDownCO();
    Routine applyFreezeCO();
    Routine UltimateAnimWait();
    Routine UltimateCo();

    static void reflect(engine::Reflector<PlayerHealthController>& r);

  private:
    // The values index kHurtRules, so reordering them changes which rule a hit gets.
    enum class Hurt { Melee, Bowman, Spikes, Slammer, OrcSpikes };
    void hurt(Hurt kind, int damage);
    void die(bool endSkill);
    bool heroAlive() const { return !deathCheck && currentHealth > 0; }
    bool openToEffects() const;
    void hideEffects();
    void skillStep();
    void deadStep();
};

} // namespace game
