#include "game/enemies/bandits/BanditMeleeController.h"

#include "engine/anim/Animator.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/RigidBody2D.h"
#include "game/enemies/bandits/BanditAssassinController.h"
#include "game/enemies/bandits/BanditBowmanController.h"
#include "game/enemies/base/EnemyReach.h"

namespace game {

ENGINE_REGISTER(BanditMeleeController)

namespace {
constexpr int kSwingSound = 23;
} // namespace

const PatrolValues& BanditMeleeController::values() {
    static const PatrolValues v = [] {
        PatrolValues p;
        p.variant = PatrolVariant::Melee;
        p.turnThreshold = 1.5f;
        p.resetSpeed = 2;
        p.chaseSpeed = 3;
        p.patrolSpeed = 2;
        p.stoppedStates = {"Bandit_Melee_Attack"};
        p.hitFlashState = "Bandit_Melee_Knockback";
        return p;
    }();
    return v;
}

PatrolFields BanditMeleeController::patrolFields() {
    return {.moveSpeed = moveSpeedBanditMelee,
            .leftPoint = leftPoint,
            .rightPoint = rightPoint,
            .rightEnd = rightEnd,
            .leftEnd = leftEnd,
            .facingRight = m_FacingRight,
            .movingRight = movingRight,
            .checkPlayer = checkPlayer,
            .checkPlayerMovement = checkPlayerMovement,
            .dead = banditMeleeDead,
            .body = theRBBanditMelee,
            .hero = playerBrannok,
            .root = enemyBanditMelee,
            .anim = animBanditMelee,
            .hitFlash = animTakeDamageBrannok,
            .moveTime = moveTime,
            .waitTime = waitTime,
            .moveCount = moveCount,
            .waitCount = waitCount,
            .watchThreshold = enemy_Watch_Threshold,
            .attackThreshold = enemy_Attack_Threshold,
            .negativeThreshold = nullptr,
            .maxHealth = maxHealthBanditMelee,
            .health = currentHealthBanditMelee,
            .invincibleLength = invincibleLengthBanditMelee,
            .invincibleCounter = invincibleCounterBanditMelee,
            .stunCheck = &stunCheck,
            .knockBackLength = knockBackLengthBanditMelee,
            .knockBackForce = knockBackForceBanditMelee,
            .knockBackCounter = knockBackCounterBanditMelee,
            .waitToDisable = &waitToDisable,
            .attacking = checkBanditMeleeAttack,
            .takeHit = takeHit,
            .takeHitPoint = nullptr,
            .swordofStars = {&swordofStars1, &swordofStars2, &swordofStars3},
            .creep = nullptr};
}

void BanditMeleeController::awake() {
    instanceBanditMelee = self<BanditMeleeController>();
    patrol_.created();
}

void BanditMeleeController::start() {
    patrol_.firstFrame();
}

void BanditMeleeController::update() {
    patrol_.frame();
}

void BanditMeleeController::enemyAI() {
    patrol_.meleeAi();
}

void BanditMeleeController::Flip() {
    patrol_.flip();
}

void BanditMeleeController::KnockBack() {
    patrol_.knockBack();
}

void BanditMeleeController::TakeDamage(int damage) {
    patrol_.takeDamage(damage, false);
}

void BanditMeleeController::TakeDamageSwordofStars(int damage) {
    patrol_.takeDamage(damage, true);
}

void BanditMeleeController::Die() {
    patrol_.die();
}

Routine BanditMeleeController::waitToDie() {
    return patrol_.removal();
}

Routine BanditMeleeController::swordOfStarsStunCO() {
    return patrol_.swordOfStarsStun();
}

void BanditMeleeController::BanditMeleeAttack() {
    if (EnemyReach::strikeFindsHero(attackPointBanditMelee, attackRangeBanditMelee, playerLayersBanditMelee))
        EnemyReach::hurtHeroMelee(attackDamageBanditMelee);
}

void BanditMeleeController::banditMeleeAttackSFX() {
    EnemyReach::playSound(kSwingSound);
}

void BanditMeleeController::onCollisionEnter2D(engine::Collision2D& c) {
    const auto& bowman = BanditBowmanController::instance;
    EnemyReach::ignoreCollisionWith(gameObject(), c, "Ranged Enemies", bowman,
                                    bowman.empty() ? nullptr : &bowman->enemyBanditBowman);
    const auto& assassin = BanditAssassinController::instanceBanditAssassin;
    EnemyReach::ignoreCollisionWith(gameObject(), c, "Other Enemies", assassin,
                                    assassin.empty() ? nullptr : &assassin->enemyBanditAssassin);
}

void BanditMeleeController::reflect(engine::Reflector<BanditMeleeController>& r) {
    using C = BanditMeleeController;
    r.field("moveSpeedBanditMelee", &C::moveSpeedBanditMelee)
        .field("leftPoint", &C::leftPoint)
        .field("rightPoint", &C::rightPoint)
        .field("rightEnd", &C::rightEnd)
        .field("leftEnd", &C::leftEnd)
        .field("m_FacingRight", &C::m_FacingRight)
        .field("movingRight", &C::movingRight)
        .field("checkPlayer", &C::checkPlayer)
        .field("checkPlayerMovement", &C::checkPlayerMovement)
        .field("banditMeleeDead", &C::banditMeleeDead)
        .field("theRBBanditMelee", &C::theRBBanditMelee)
        .field("playerBrannok", &C::playerBrannok)
        .field("enemyBanditMelee", &C::enemyBanditMelee)
        .field("animBanditMelee", &C::animBanditMelee)
        .field("animTakeDamageBrannok", &C::animTakeDamageBrannok)
        .field("moveTime", &C::moveTime)
        .field("waitTime", &C::waitTime)
        .field("moveCount", &C::moveCount)
        .field("waitCount", &C::waitCount)
        .field("enemy_Watch_Threshold", &C::enemy_Watch_Threshold)
        .field("enemy_Attack_Threshold", &C::enemy_Attack_Threshold)
        .field("maxHealthBanditMelee", &C::maxHealthBanditMelee)
        .field("currentHealthBanditMelee", &C::currentHealthBanditMelee)
        .field("invincibleLengthBanditMelee", &C::invincibleLengthBanditMelee)
        .field("invincibleCounterBanditMelee", &C::invincibleCounterBanditMelee)
        .field("stunCheck", &C::stunCheck)
        .field("knockBackLengthBanditMelee", &C::knockBackLengthBanditMelee)
        .field("knockBackForceBanditMelee", &C::knockBackForceBanditMelee)
        .field("knockBackCounterBanditMelee", &C::knockBackCounterBanditMelee)
        .field("waitToDisable", &C::waitToDisable)
        .field("attackPointBanditMelee", &C::attackPointBanditMelee)
        .field("attackRangeBanditMelee", &C::attackRangeBanditMelee)
        .field("playerLayersBanditMelee", &C::playerLayersBanditMelee)
        .field("attackDamageBanditMelee", &C::attackDamageBanditMelee)
        .field("checkBanditMeleeAttack", &C::checkBanditMeleeAttack)
        .field("takeHit", &C::takeHit)
        .field("swordofStars1", &C::swordofStars1)
        .field("swordofStars2", &C::swordofStars2)
        .field("swordofStars3", &C::swordofStars3)
        .method("BanditMeleeAttack", &C::BanditMeleeAttack)
        .method("banditMeleeAttackSFX", &C::banditMeleeAttackSFX)
        .method("Flip", &C::Flip)
        .method("swordOfStarsStunCO", &C::swordOfStarsStunCO);
}

} // namespace game
