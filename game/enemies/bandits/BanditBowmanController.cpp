#include "game/enemies/bandits/BanditBowmanController.h"

#include "engine/anim/Animator.h"
#include "engine/core/World.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/RigidBody2D.h"
#include "game/enemies/bandits/BanditAssassinController.h"
#include "game/enemies/bandits/BanditMeleeController.h"
#include "game/enemies/base/EnemyReach.h"

namespace game {

ENGINE_REGISTER(BanditBowmanController)

namespace {
constexpr int kShotSound = 24;
} // namespace

const PatrolValues& BanditBowmanController::values() {
    static const PatrolValues v = [] {
        PatrolValues p;
        p.variant = PatrolVariant::Ranged;
        p.turnThreshold = 17;
        p.resetSpeed = 2;
        p.chaseSpeed = 3;
        // The walk uses whatever speed the last phase left, and faces the walk on every step.
        p.patrolTestsTurnPoints = false;
        p.patrolSetsSpeed = false;
        p.hitFlashState = "Bandit_Bowman_Knockback";
        return p;
    }();
    return v;
}

PatrolFields BanditBowmanController::patrolFields() {
    return {.moveSpeed = moveSpeedBanditBowman,
            .leftPoint = leftPoint,
            .rightPoint = rightPoint,
            .rightEnd = rightEnd,
            .leftEnd = leftEnd,
            .facingRight = m_FacingRight,
            .movingRight = movingRight,
            .checkPlayer = checkPlayer,
            .checkPlayerMovement = checkPlayerMovement,
            .dead = banditBowmanDead,
            .body = theRBBanditBowman,
            .hero = playerBrannok,
            .root = enemyBanditBowman,
            .anim = animBanditBowman,
            .hitFlash = animTakeDamageBrannok,
            .moveTime = moveTime,
            .waitTime = waitTime,
            .moveCount = moveCount,
            .waitCount = waitCount,
            .watchThreshold = enemy_Watch_Threshold,
            .attackThreshold = enemy_Attack_Threshold,
            .negativeThreshold = nullptr,
            .maxHealth = maxHealthBanditBowman,
            .health = currentHealthBanditBowman,
            .invincibleLength = invincibleLengthBanditBowman,
            .invincibleCounter = invincibleCounterBanditBowman,
            .stunCheck = &stunCheck,
            .knockBackLength = knockBackLengthBanditBowman,
            .knockBackForce = knockBackForceBanditBowman,
            .knockBackCounter = knockBackCounterBanditBowman,
            .waitToDisable = &waitToDisable,
            .attacking = checkBanditBowmanAttack,
            .takeHit = takeHit,
            .takeHitPoint = nullptr,
            .swordofStars = {&swordofStars1, &swordofStars2, &swordofStars3},
            .creep = nullptr};
}

void BanditBowmanController::awake() {
    instance = self<BanditBowmanController>();
    patrol_.created();
}

void BanditBowmanController::start() {
    patrol_.firstFrame();
}

void BanditBowmanController::update() {
    patrol_.frame();
}

void BanditBowmanController::enemyAI() {
    patrol_.rangedAi();
}

void BanditBowmanController::Flip() {
    patrol_.flip();
}

void BanditBowmanController::KnockBack() {
    patrol_.knockBack();
}

void BanditBowmanController::TakeDamage(int damage) {
    patrol_.takeDamage(damage, false);
}

void BanditBowmanController::TakeDamageSwordofStars(int damage) {
    patrol_.takeDamage(damage, true);
}

void BanditBowmanController::Die() {
    patrol_.die();
}

Routine BanditBowmanController::waitToDie() {
    return patrol_.removal();
}

Routine BanditBowmanController::swordOfStarsStunCO() {
    return patrol_.swordOfStarsStun();
}

void BanditBowmanController::ShootArrow() {
    EnemyReach::playSound(kShotSound);
    if (bowGun.alive()) gameObject().world().instantiate(arrow, bowGun->position(), bowGun->rotation());
}

void BanditBowmanController::onCollisionEnter2D(engine::Collision2D& c) {
    // Unlike the swordsman's rules, these do not test the other class's root object.
    EnemyReach::ignoreCollisionWith(gameObject(), c, "Melee Enemies",
                                    BanditMeleeController::instanceBanditMelee, nullptr);
    EnemyReach::ignoreCollisionWith(gameObject(), c, "Other Enemies",
                                    BanditAssassinController::instanceBanditAssassin, nullptr);
}

void BanditBowmanController::reflect(engine::Reflector<BanditBowmanController>& r) {
    using C = BanditBowmanController;
    r.field("moveSpeedBanditBowman", &C::moveSpeedBanditBowman)
        .field("leftPoint", &C::leftPoint)
        .field("rightPoint", &C::rightPoint)
        .field("rightEnd", &C::rightEnd)
        .field("leftEnd", &C::leftEnd)
        .field("m_FacingRight", &C::m_FacingRight)
        .field("movingRight", &C::movingRight)
        .field("checkPlayer", &C::checkPlayer)
        .field("checkPlayerMovement", &C::checkPlayerMovement)
        .field("banditBowmanDead", &C::banditBowmanDead)
        .field("theRBBanditBowman", &C::theRBBanditBowman)
        .field("playerBrannok", &C::playerBrannok)
        .field("enemyBanditBowman", &C::enemyBanditBowman)
        .field("animBanditBowman", &C::animBanditBowman)
        .field("animTakeDamageBrannok", &C::animTakeDamageBrannok)
        .field("moveTime", &C::moveTime)
        .field("waitTime", &C::waitTime)
        .field("moveCount", &C::moveCount)
        .field("waitCount", &C::waitCount)
        .field("enemy_Watch_Threshold", &C::enemy_Watch_Threshold)
        .field("enemy_Attack_Threshold", &C::enemy_Attack_Threshold)
        .field("maxHealthBanditBowman", &C::maxHealthBanditBowman)
        .field("currentHealthBanditBowman", &C::currentHealthBanditBowman)
        .field("invincibleLengthBanditBowman", &C::invincibleLengthBanditBowman)
        .field("invincibleCounterBanditBowman", &C::invincibleCounterBanditBowman)
        .field("stunCheck", &C::stunCheck)
        .field("knockBackLengthBanditBowman", &C::knockBackLengthBanditBowman)
        .field("knockBackForceBanditBowman", &C::knockBackForceBanditBowman)
        .field("knockBackCounterBanditBowman", &C::knockBackCounterBanditBowman)
        .field("waitToDisable", &C::waitToDisable)
        .field("checkBanditBowmanAttack", &C::checkBanditBowmanAttack)
        .field("bowGun", &C::bowGun)
        .field("arrow", &C::arrow)
        .field("attackDamageBanditBowman", &C::attackDamageBanditBowman)
        .field("takeHit", &C::takeHit)
        .field("swordofStars1", &C::swordofStars1)
        .field("swordofStars2", &C::swordofStars2)
        .field("swordofStars3", &C::swordofStars3)
        .method("ShootArrow", &C::ShootArrow)
        .method("Flip", &C::Flip)
        .method("swordOfStarsStunCO", &C::swordOfStarsStunCO);
}

} // namespace game
