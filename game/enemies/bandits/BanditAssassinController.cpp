#include "game/enemies/bandits/BanditAssassinController.h"

#include "engine/anim/Animator.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/RigidBody2D.h"
#include "game/core/hero/PlayerHealthController.h"
#include "game/enemies/bandits/BanditBowmanController.h"
#include "game/enemies/bandits/BanditMeleeController.h"
#include "game/enemies/base/EnemyReach.h"

namespace game {

ENGINE_REGISTER(BanditAssassinController)

namespace {
constexpr int kSwingSound = 23;
constexpr int kSlideSound = 5;
constexpr float kHeroInvincibleLength = 1;
} // namespace

const PatrolValues& BanditAssassinController::values() {
    static const PatrolValues v = [] {
        PatrolValues p;
        p.variant = PatrolVariant::Melee;
        p.turnThreshold = 1.2f;
        p.resetSpeed = 2;
        p.chaseSpeed = 3;
        p.patrolSpeed = 2;
        // It faces the walk on every patrol step, and chases and strikes wherever the hero stands.
        p.patrolTestsTurnPoints = false;
        p.chaseEndsGate = false;
        p.creepTrigger = "crouchBegin";
        p.stoppedStates = {"Bandit_Assassin_Attack"};
        p.hitFlashState = "Bandit_Assassin_Knockback";
        return p;
    }();
    return v;
}

PatrolFields BanditAssassinController::patrolFields() {
    return {.moveSpeed = moveSpeedBanditAssassin,
            .leftPoint = leftPoint,
            .rightPoint = rightPoint,
            .rightEnd = rightEnd,
            .leftEnd = leftEnd,
            .facingRight = m_FacingRight,
            .movingRight = movingRight,
            .checkPlayer = checkPlayer,
            .checkPlayerMovement = checkPlayerMovement,
            .dead = banditAssassinDead,
            .body = theRBBanditAssassin,
            .hero = playerBrannok,
            .root = enemyBanditAssassin,
            .anim = animBanditAssassin,
            .hitFlash = animTakeDamageBrannok,
            .moveTime = moveTime,
            .waitTime = waitTime,
            .moveCount = moveCount,
            .waitCount = waitCount,
            .watchThreshold = enemy_Watch_Threshold,
            .attackThreshold = enemy_Attack_Threshold,
            .negativeThreshold = nullptr,
            .maxHealth = maxHealthBanditAssassin,
            .health = currentHealthBanditAssassin,
            .invincibleLength = invincibleLengthBanditAssassin,
            .invincibleCounter = invincibleCounterBanditAssassin,
            .stunCheck = &stunCheck,
            .knockBackLength = knockBackLengthBanditAssassin,
            .knockBackForce = knockBackForceBanditAssassin,
            .knockBackCounter = knockBackCounterBanditAssassin,
            .waitToDisable = &waitToDisable,
            .attacking = checkBanditMeleeAttackBanditAssassin,
            .takeHit = takeHit,
            .takeHitPoint = nullptr,
            .swordofStars = {&swordofStars1, &swordofStars2, &swordofStars3},
            .creep = &banditAssassinWakeUp};
}

void BanditAssassinController::awake() {
    instanceBanditAssassin = self<BanditAssassinController>();
    patrol_.created();
}

void BanditAssassinController::start() {
    patrol_.firstFrame();
}

void BanditAssassinController::update() {
    patrol_.frame();
}

void BanditAssassinController::enemyAI() {
    patrol_.meleeAi();
}

void BanditAssassinController::Flip() {
    patrol_.flip();
}

void BanditAssassinController::KnockBack() {
    patrol_.knockBack();
    banditAssassinWakeUp = false;
}

void BanditAssassinController::TakeDamage(int damage) {
    patrol_.takeDamage(damage, false);
}

void BanditAssassinController::TakeDamageSwordofStars(int damage) {
    patrol_.takeDamage(damage, true);
}

void BanditAssassinController::Die() {
    patrol_.die();
}

Routine BanditAssassinController::waitToDie() {
    return patrol_.removal();
}

Routine BanditAssassinController::swordOfStarsStunCO() {
    return patrol_.swordOfStarsStun();
}

Routine BanditAssassinController::disablePlayerInvincibility() {
    const auto& health = PlayerHealthController::instance;
    if (!health.empty()) health->invincibleLength = 0;
    co_await engine::wait(waitToEnablePlayerInvincibility);
    if (!health.empty()) health->invincibleLength = kHeroInvincibleLength;
}

void BanditAssassinController::BanditAssassinAttackLeft() {
    if (EnemyReach::strikeFindsHero(attackPointLeftBanditAssassin, attackRangeBanditAssassin,
                                    playerLayersBanditAssassin))
        EnemyReach::hurtHeroMelee(attackDamageBanditAssassin);
}

void BanditAssassinController::BanditAssassinAttackRight() {
    if (!EnemyReach::strikeFindsHero(attackPointRightBanditAssassin, attackRangeBanditAssassin,
                                     playerLayersBanditAssassin))
        return;
    startRoutine(disablePlayerInvincibility());
    EnemyReach::hurtHeroMelee(attackDamageBanditAssassin);
}

void BanditAssassinController::banditAssassinAttackSwingSFX() {
    EnemyReach::playSound(kSwingSound);
}

void BanditAssassinController::banditAssassinAttackSlideSFX() {
    EnemyReach::playSound(kSlideSound);
}

void BanditAssassinController::onCollisionEnter2D(engine::Collision2D& c) {
    // No root-object tests here; the last rule names this very class (the assassin created last).
    EnemyReach::ignoreCollisionWith(gameObject(), c, "Ranged Enemies", BanditBowmanController::instance,
                                    nullptr);
    EnemyReach::ignoreCollisionWith(gameObject(), c, "Melee Enemies",
                                    BanditMeleeController::instanceBanditMelee, nullptr);
    EnemyReach::ignoreCollisionWith(gameObject(), c, "Other Enemies", instanceBanditAssassin, nullptr);
}

void BanditAssassinController::reflect(engine::Reflector<BanditAssassinController>& r) {
    using C = BanditAssassinController;
    r.field("moveSpeedBanditAssassin", &C::moveSpeedBanditAssassin)
        .field("leftPoint", &C::leftPoint)
        .field("rightPoint", &C::rightPoint)
        .field("leftEnd", &C::leftEnd)
        .field("rightEnd", &C::rightEnd)
        .field("m_FacingRight", &C::m_FacingRight)
        .field("movingRight", &C::movingRight)
        .field("checkPlayer", &C::checkPlayer)
        .field("checkPlayerMovement", &C::checkPlayerMovement)
        .field("banditAssassinDead", &C::banditAssassinDead)
        .field("theRBBanditAssassin", &C::theRBBanditAssassin)
        .field("playerBrannok", &C::playerBrannok)
        .field("enemyBanditAssassin", &C::enemyBanditAssassin)
        .field("animBanditAssassin", &C::animBanditAssassin)
        .field("animTakeDamageBrannok", &C::animTakeDamageBrannok)
        .field("moveTime", &C::moveTime)
        .field("waitTime", &C::waitTime)
        .field("moveCount", &C::moveCount)
        .field("waitCount", &C::waitCount)
        .field("enemy_Watch_Threshold", &C::enemy_Watch_Threshold)
        .field("enemy_Attack_Threshold", &C::enemy_Attack_Threshold)
        .field("maxHealthBanditAssassin", &C::maxHealthBanditAssassin)
        .field("currentHealthBanditAssassin", &C::currentHealthBanditAssassin)
        .field("invincibleLengthBanditAssassin", &C::invincibleLengthBanditAssassin)
        .field("invincibleCounterBanditAssassin", &C::invincibleCounterBanditAssassin)
        .field("knockBackLengthBanditAssassin", &C::knockBackLengthBanditAssassin)
        .field("knockBackForceBanditAssassin", &C::knockBackForceBanditAssassin)
        .field("knockBackCounterBanditAssassin", &C::knockBackCounterBanditAssassin)
        .field("stunCheck", &C::stunCheck)
        .field("waitToDisable", &C::waitToDisable)
        .field("waitToEnablePlayerInvincibility", &C::waitToEnablePlayerInvincibility)
        .field("attackPointLeftBanditAssassin", &C::attackPointLeftBanditAssassin)
        .field("attackPointRightBanditAssassin", &C::attackPointRightBanditAssassin)
        .field("attackRangeBanditAssassin", &C::attackRangeBanditAssassin)
        .field("playerLayersBanditAssassin", &C::playerLayersBanditAssassin)
        .field("attackDamageBanditAssassin", &C::attackDamageBanditAssassin)
        .field("checkBanditMeleeAttackBanditAssassin", &C::checkBanditMeleeAttackBanditAssassin)
        .field("banditAssassinWakeUp", &C::banditAssassinWakeUp)
        .field("takeHit", &C::takeHit)
        .field("swordofStars1", &C::swordofStars1)
        .field("swordofStars2", &C::swordofStars2)
        .field("swordofStars3", &C::swordofStars3)
        .method("BanditAssassinAttackLeft", &C::BanditAssassinAttackLeft)
        .method("BanditAssassinAttackRight", &C::BanditAssassinAttackRight)
        .method("banditAssassinAttackSwingSFX", &C::banditAssassinAttackSwingSFX)
        .method("banditAssassinAttackSlideSFX", &C::banditAssassinAttackSlideSFX)
        .method("Flip", &C::Flip)
        .method("swordOfStarsStunCO", &C::swordOfStarsStunCO)
        .method("disablePlayerInvincibility", &C::disablePlayerInvincibility);
}

} // namespace game
