#include "game/enemies/bandits/BanditBossController.h"

#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/physics/RigidBody2D.h"
#include "game/core/hero/PlayerHealthController.h"
#include "game/core/level/BossActivation.h"
#include "game/core/level/LevelManager.h"
#include "game/enemies/base/EnemyReach.h"

namespace game {

ENGINE_REGISTER(BanditBossController)

namespace {
constexpr const char* kAxeState = "Bandit_Boss_Double_Axe_Swing";
constexpr const char* kKickState = "Bandit_Boss_Kick_&_Swing";
constexpr const char* kRageDashState = "Bandit_Boss_Rage_Dash";
constexpr float kChaseSpeed = 5;
constexpr float kResetSpeed = 4;
constexpr float kRageDashHealth = 50;
constexpr float kPushDelay = 0.7f;
constexpr float kHeroInvincibleLength = 1;
constexpr float kHeroInvincibilityGap = 1;
constexpr float kDamageEffectLength = 0.4f;
constexpr float kSurrenderTimeScale = 0.25f;
constexpr float kSurrenderSlowness = 1;
constexpr int kSwingSound = 23;
constexpr int kKickSound = 25;
constexpr int kRageShoutSound = 26;
constexpr int kSurrenderSound = 16;
constexpr int kBossTrack = 17;
} // namespace

const PatrolValues& BanditBossController::values() {
    static const PatrolValues v = [] {
        // Its own AI step composes the shared pieces; these values serve the patrol, wait, knock-back and
        // damage.
        PatrolValues p;
        p.turnThreshold = 2.5f;
        // The ranged form of the patrol step: it faces the walk on every step at the speed left to it.
        p.patrolTestsTurnPoints = false;
        p.patrolSetsSpeed = false;
        p.knockBackTrigger = "";
        return p;
    }();
    return v;
}

PatrolFields BanditBossController::patrolFields() {
    return {.moveSpeed = moveSpeedBanditBoss,
            .leftPoint = leftPoint,
            .rightPoint = rightPoint,
            .rightEnd = rightEnd,
            .leftEnd = leftEnd,
            .facingRight = m_FacingRight,
            .movingRight = movingRight,
            .checkPlayer = checkPlayer,
            .checkPlayerMovement = checkPlayerMovement,
            .dead = banditBossDead,
            .body = theRBBanditBoss,
            .hero = playerBrannok,
            .root = enemyBanditBoss,
            .anim = animBanditBoss,
            .hitFlash = animTakeDamageBrannok,
            .moveTime = moveTime,
            .waitTime = waitTime,
            .moveCount = moveCount,
            .waitCount = waitCount,
            .watchThreshold = enemy_Watch_Threshold,
            .attackThreshold = enemy_Attack_Threshold,
            .negativeThreshold = nullptr,
            .maxHealth = maxHealthBanditBoss,
            .health = currentHealthBanditBoss,
            .invincibleLength = invincibleLengthBanditBoss,
            .invincibleCounter = invincibleCounterBanditBoss,
            .stunCheck = nullptr,
            .knockBackLength = knockBackLengthBanditBoss,
            .knockBackForce = knockBackForceBanditBoss,
            .knockBackCounter = knockBackCounterBanditBoss,
            .waitToDisable = nullptr,
            .attacking = checkBanditBossAttack,
            .takeHit = takeHit,
            .takeHitPoint = &takeHitPoint,
            .swordofStars = {nullptr, nullptr, nullptr},
            .creep = nullptr};
}

void BanditBossController::awake() {
    instanceBanditBoss = self<BanditBossController>();
    patrol_.created();
}

void BanditBossController::start() {
    patrol_.firstFrame();
}

bool BanditBossController::inComboState() const {
    return animBanditBoss.alive() &&
           (animBanditBoss->isInState(kAxeState) || animBanditBoss->isInState(kKickState));
}

void BanditBossController::update() {
    if (knockBackCounterBanditBoss <= 0 && !banditBossDead) {
        enemyAI();
        if (inComboState())
            moveSpeedBanditBoss = 0;
        else
            patrol_.patrolOrWait();
    } else {
        patrol_.knockBackPush();
    }
    patrol_.countDownInvincibility();
    rageDashCheck = currentHealthBanditBoss <= kRageDashHealth;
    // Outside its attacks the boss always starts the next frame at the chase speed.
    if (animBanditBoss.alive() && animBanditBoss->isInState(kRageDashState)) {
        moveSpeedBanditBoss = 0;
        startRoutine(pushCo());
    } else if (inComboState()) {
        moveSpeedBanditBoss = 0;
    } else {
        moveSpeedBanditBoss = kChaseSpeed;
    }
}

void BanditBossController::enemyAI() {
    const float d = patrol_.heroDistance();
    if (enemy_Attack_Threshold < d && d < enemy_Watch_Threshold && checkPlayerMovement &&
        !checkBanditBossAttack && !banditBossDead) {
        patrol_.chaseMove(kChaseSpeed, "walkBegin");
        waitCount = 0;
        patrol_.chaseFacing();
        patrol_.chaseEndStops();
        if (inComboState()) moveSpeedBanditBoss = 0;
    } else if (d < enemy_Attack_Threshold && !banditBossDead) {
        if (rageDashCheck) {
            patrol_.trigger("rageDash");
            waitCount = 0;
        } else {
            patrol_.trigger("kick&Swing");
            waitCount = 0;
            moveSpeedBanditBoss = 0;
        }
        patrol_.attackFacing();
        patrol_.chaseEndStops();
    } else {
        patrol_.resetPhase(kResetSpeed, true, false);
    }
}

void BanditBossController::Flip() {
    patrol_.flip();
}

void BanditBossController::TakeDamage(int damage) {
    patrol_.takeDamage(damage, false);
}

void BanditBossController::TakeDamageSwordofStars(int damage) {
    patrol_.takeDamage(damage, true);
}

void BanditBossController::KnockBack() {
    patrol_.knockBack();
    startRoutine(banditBossDamageEffectCO());
}

Routine BanditBossController::banditBossDamageEffectCO() {
    return patrol_.hitFlashSequence("DE Pirate Looter", kDamageEffectLength);
}

Routine BanditBossController::pushCo() {
    if (!animBanditBoss.alive() || !animBanditBoss->isInState(kRageDashState)) co_return;
    co_await engine::wait(kPushDelay);
    // A dash still pending when the boss gives up must not carry it on.
    if (banditBossDead) co_return;
    patrol_.setVelocityX(m_FacingRight ? pushForce : -pushForce);
    moveSpeedBanditBoss = kChaseSpeed;
    patrol_.trigger("kick&Swing");
}

Routine BanditBossController::disablePlayerInvincibility() {
    const auto& health = PlayerHealthController::instance;
    if (!health.empty()) health->invincibleLength = 0;
    co_await engine::wait(kHeroInvincibilityGap);
    if (!health.empty()) health->invincibleLength = kHeroInvincibleLength;
}

void BanditBossController::blow(const Handle<Object>& point, int damage) {
    if (banditBossDead) return;
    if (!EnemyReach::strikeFindsHero(point, attackRangeBanditBoss, playerLayersBanditBoss)) return;
    startRoutine(disablePlayerInvincibility());
    EnemyReach::hurtHeroMelee(damage);
}

void BanditBossController::BanditBossAxeLeft() {
    blow(attackPointBanditBossLeftAxe, attackDamageAxes);
}
void BanditBossController::BanditBossAxeRight() {
    blow(attackPointBanditBossRightAxe, attackDamageAxes);
}
void BanditBossController::BanditBossKick() {
    blow(attackPointBanditBossKick, attackDamageKick);
}
void BanditBossController::BanditBossRageDash() {
    blow(attackPointBanditBossRageDash, attackDamageRageDash);
}
void BanditBossController::banditBossSwingSFX() {
    EnemyReach::playSound(kSwingSound);
}
void BanditBossController::banditBossKickSFX() {
    EnemyReach::playSound(kKickSound);
}
void BanditBossController::banditBossRageShoutSFX() {
    EnemyReach::playSound(kRageShoutSound);
}

Routine BanditBossController::slowTimeOnDeath() {
    engine::Time::setTimeScale(kSurrenderTimeScale);
    co_await engine::wait(kSurrenderSlowness);
    engine::Time::setTimeScale(1);
}

void BanditBossController::Die() {
    banditBossDead = true;
    if (const auto& zone = BossActivation::instanceBossActivation; !zone.empty()) zone->bossActivated = false;
    if (const auto& level = LevelManager::instance; !level.empty()) {
        level->enemiesKilledInLevel += 1;
        level->Enemies = 0;
    }
    startRoutine(slowTimeOnDeath());
    patrol_.trigger("giveUp");
    patrol_.trigger("giveUpIdle");
    EnemyReach::playSound(kSurrenderSound);
    EnemyReach::stopSound(kBossTrack);
    knockBackForceBanditBoss = 0;
    patrol_.setVelocity({0, 0});
    if (!hasSwitched) {
        if (objectToSwitch.alive()) objectToSwitch->setActive(false);
        if (switchedObject.alive()) switchedObject->setActive(true);
        hasSwitched = true;
    }
    if (theBossStoryPanel.alive()) theBossStoryPanel->setActive(true);
}

void BanditBossController::reflect(engine::Reflector<BanditBossController>& r) {
    using C = BanditBossController;
    r.field("moveSpeedBanditBoss", &C::moveSpeedBanditBoss)
        .field("leftPoint", &C::leftPoint)
        .field("rightPoint", &C::rightPoint)
        .field("rightEnd", &C::rightEnd)
        .field("leftEnd", &C::leftEnd)
        .field("m_FacingRight", &C::m_FacingRight)
        .field("movingRight", &C::movingRight)
        .field("checkPlayer", &C::checkPlayer)
        .field("checkPlayerMovement", &C::checkPlayerMovement)
        .field("banditBossDead", &C::banditBossDead)
        .field("rageDashCheck", &C::rageDashCheck)
        .field("theRBBanditBoss", &C::theRBBanditBoss)
        .field("playerBrannok", &C::playerBrannok)
        .field("enemyBanditBoss", &C::enemyBanditBoss)
        .field("animBanditBoss", &C::animBanditBoss)
        .field("moveTime", &C::moveTime)
        .field("waitTime", &C::waitTime)
        .field("moveCount", &C::moveCount)
        .field("waitCount", &C::waitCount)
        .field("enemy_Watch_Threshold", &C::enemy_Watch_Threshold)
        .field("enemy_Attack_Threshold", &C::enemy_Attack_Threshold)
        .field("maxHealthBanditBoss", &C::maxHealthBanditBoss)
        .field("currentHealthBanditBoss", &C::currentHealthBanditBoss)
        .field("invincibleLengthBanditBoss", &C::invincibleLengthBanditBoss)
        .field("invincibleCounterBanditBoss", &C::invincibleCounterBanditBoss)
        .field("knockBackLengthBanditBoss", &C::knockBackLengthBanditBoss)
        .field("knockBackForceBanditBoss", &C::knockBackForceBanditBoss)
        .field("knockBackCounterBanditBoss", &C::knockBackCounterBanditBoss)
        .field("attackPointBanditBossLeftAxe", &C::attackPointBanditBossLeftAxe)
        .field("attackPointBanditBossRightAxe", &C::attackPointBanditBossRightAxe)
        .field("attackPointBanditBossKick", &C::attackPointBanditBossKick)
        .field("attackPointBanditBossRageDash", &C::attackPointBanditBossRageDash)
        .field("attackRangeBanditBoss", &C::attackRangeBanditBoss)
        .field("playerLayersBanditBoss", &C::playerLayersBanditBoss)
        .field("attackDamageAxes", &C::attackDamageAxes)
        .field("attackDamageKick", &C::attackDamageKick)
        .field("attackDamageRageDash", &C::attackDamageRageDash)
        .field("checkBanditBossAttack", &C::checkBanditBossAttack)
        .field("pushForce", &C::pushForce)
        .field("objectToSwitch", &C::objectToSwitch)
        .field("switchedObject", &C::switchedObject)
        .field("hasSwitched", &C::hasSwitched)
        .field("theBossStoryPanel", &C::theBossStoryPanel)
        .field("animTakeDamageBrannok", &C::animTakeDamageBrannok)
        .field("takeHit", &C::takeHit)
        .field("takeHitPoint", &C::takeHitPoint)
        .method("BanditBossAxeLeft", &C::BanditBossAxeLeft)
        .method("BanditBossAxeRight", &C::BanditBossAxeRight)
        .method("BanditBossKick", &C::BanditBossKick)
        .method("BanditBossRageDash", &C::BanditBossRageDash)
        .method("banditBossSwingSFX", &C::banditBossSwingSFX)
        .method("banditBossKickSFX", &C::banditBossKickSFX)
        .method("banditBossRageShoutSFX", &C::banditBossRageShoutSFX)
        .method("Flip", &C::Flip);
}

} // namespace game
