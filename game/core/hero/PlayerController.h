/*
 * Holds the hero's movement and attack state and declares the steps that work on it. Other code
 * reaches the hero through the published instance and can change its behaviour by writing flags
 * such as stopInput, freezePlayer and slowDownPlayer, which the frame and physics steps read on
 * their next run. Each skill has two entry points, one for a button and one for a gamepad action.
 */
#pragma once
#include <vector>

#include "game/GameTypes.h"

namespace game {

// The hero's body: touch and gamepad input, running, turning, jumps, knock-back, and the three sword skills.
// Fields are public because hazards, enemies, the level manager and the shops steer the hero through them.
class PlayerController : public engine::Behaviour {
    ENGINE_BEHAVIOUR(PlayerController, engine::Behaviour)
  public:
    static inline Published<PlayerController> instance;

    // Rewritten by fixedUpdate on each step unless slowDownPlayer or freezePlayer is set, so a
    // speed written from outside lasts only together with one of those flags.
    float moveSpeed = 5.3f;
    Handle<engine::RigidBody2D> theRB;
    // doJump resets this to 15 or 10 before use, so a value set elsewhere does not change the jump
    // height.
    float jumpForce = 15;
    bool canDoubleJump = false;
    bool stopInput = false;
    bool isGrounded = false;
    Handle<Object> groundCheckPoint;
    LayerMask whatIsGround;
    Handle<engine::Animator> anim;
    // Must agree with the sign of the object's x scale; Flip changes both, so turn the hero
    // through Flip rather than by writing this.
    bool m_FacingRight = true;
    Handle<engine::Animator> anim1;
    bool attack1check = false, attack2check = false;
    bool attack2hashit = false;
    float swordOfStarsCounter = 1;
    Handle<engine::Animator> animSwordOfStarsButton;
    float knockBackLength = 0.25f;
    float knockBackForce = 2;
    // Seconds of knock-back left; a positive value replaces steering in update.
    float knockBackCounter = 0;
    Handle<engine::Animator> animTakeDamageBrannok;
    Vec2 pushPlayerABit{0.5f, 0};
    float waitToPush = 0.5f;
    // While true, steer leaves the horizontal velocity alone when there is no input.
    bool pushCheck = false;
    float attack1Cooldown = 0.5f, attack2Cooldown = 1.2f;
    Handle<engine::Button> attack1B, attack2B, attack3B;
    Handle<Object> attackPoint;
    float attackRange = 0.7f;
    LayerMask enemyLayers;
    int attack1Damage = 1, attack2Damage = 3, attack3Damage = 6;
    std::vector<Handle<Object>> banditAssassin;
    std::vector<Handle<Object>> banditAssassinActivatePoint;
    LayerMask chestLayers, switchLayers, destroyableObjects, crateLayers;
    Handle<engine::ParticleSystem> dust;
    Handle<engine::ParticleSystem> attackParticles;
    bool freezePlayer = false;
    bool slowDownPlayer = false;
    Handle<Object> spiderWebEffect, frozenEffect;
    Handle<engine::ParticleSystem> poisonEffect;
    // Loaded from the store at start, where an owned level clears the one below it.
    bool stab1 = false, stab2 = false, stab3 = false;
    bool swordofStars1 = false, swordofStars2 = false, swordofStars3 = false;
    // Chooses between 6.3 and 5.3 as the normal run speed.
    bool moveSpeedUpgrade = false;

    void awake() override;
    void start() override;
    void fixedUpdate() override;
    void update() override;
    void onTriggerEnter2D(engine::Collider2D& other) override;

    // Movement
    void Flip();
    void doJump();
    void doJumpGamepad(const ActionContext& context);
    void KnockBack();
    void CreateDust();
    void brannokRunSFX();
    void brannokJumpSFX();

    // Attacks: buttons and gamepad actions start the animations, clip events deal the damage.
    void attack1Button();
    void attack1ButtonGamepad(const ActionContext& context);
    void attack2Button();
    void attack2ButtonGamepad(const ActionContext& context);
    void attack3Button();
    void attack3ButtonGamepad(const ActionContext& context);
    void attack1DamageEnemies();
    void attack2DamageEnemies();
    void attack3DamageEnemies();
    void attack1DamageChests();
    void hitSwitches();
    void hitDestroyableObjects();
    void hitCrates();
    void attack1SFX();
    void attack2SFX();
    void attack3SFX();
    Routine attack3ParticleEffect();
    Routine pushCo();
    void PushForce();
    Routine attack1Co();
    Routine attack2Co();
    Routine attack3CheckCo();
    Routine attack3Co();

    static void reflect(engine::Reflector<PlayerController>& r);

  private:
    float facing() const { return m_FacingRight ? 1.0f : -1.0f; }
    bool heroDead() const;
    bool attackBlocked() const;
    void loadUpgrades();
    void knockBackStep();
    void steer(float horizontal);
    void groundedAttackPush();
    void setVelocityX(float x);
    void setAttackButtons(bool interactable);
};

} // namespace game
