/*
 * Offers a paid way out of a boss fight and runs the fight if the offer is refused. Paying closes
 * the panel and starts EndLevelCo, which takes the price and ends the level; refusing closes it
 * and moves the state from idle to the first pistol stand. From there update alternates timed
 * stands with charges between two points. Hits are taken beside the states, held apart by an
 * invincibility counter, until hurt calls Die.
 */
#include "game/enemies/pirates/PirateBossController.h"

#include "engine/anim/Animator.h"
#include "engine/core/Reflect.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/core/SaveKeys.h"
#include "game/core/Saves.h"
#include "game/core/Sounds.h"
#include "game/core/hero/PlayerController.h"
#include "game/core/level/BossActivation.h"
#include "game/core/level/LevelManager.h"
#include "game/core/presentation/CameraController.h"
#include "game/enemies/base/BossKit.h"
#include "game/enemies/base/EnemyReach.h"
#include "game/enemies/base/HitFlash.h"
#include "game/enemies/pirates/PirateCrew.h"

namespace game {

ENGINE_REGISTER(PirateBossController)

namespace {
using State = pirateBossStates;
constexpr int kLevelEndFirst = 34;
constexpr int kLevelEndSecond = 13;
constexpr int kShotSound = 36;
} // namespace

void PirateBossController::start() {
    // This copy serves only the displayed number and the button test; EndLevelCo reads the saved
    // total again when it takes the price.
    soulPointsTotal = Saves::getInt(SaveKeys::soulPointsTotal, 0);
    if (playersSoulPointsTotal.alive()) playersSoulPointsTotal->text = std::to_string(soulPointsTotal);
    moveRight = false;
    instancePirateBoss = self<PirateBossController>();
    anim = gameObject().getComponent<engine::Animator>();
    currentState = State::idle;
}

void PirateBossController::update() {
    // Without health no state sends its trigger any more, so nothing from here follows the death
    // trigger.
    if (currentHealthBlackWeird > 0) {
        switch (currentState) {
        case State::idle:
            trigger("pirate_boss_idle");
            break;
        case State::pistolattack:
            pistolStep();
            break;
        case State::meleeattack:
            meleeStep();
            break;
        }
    }
    // Counts in every state. It may end slightly below zero, which is why hurt tests for greater
    // than zero.
    if (invincibleCounterFireDrake > 0) invincibleCounterFireDrake -= engine::Time::deltaTime();
}

// The counter is 0 when the hero refuses, so the first stand lasts a single frame.
void PirateBossController::pistolStep() {
    trigger("pirate_boss_pistol_attack");
    shotCounter -= engine::Time::deltaTime();
    // Later stands last finishShots seconds, because meleeStep refills the counter at the end of
    // each charge.
    if (shotCounter <= 0) currentState = State::meleeattack;
}

// The charge moves the captain's root directly; his body is not driven by velocities.
void PirateBossController::meleeStep() {
    Object& root = thePirateBoss.alive() ? *thePirateBoss : gameObject();
    Vec2 p = root.position();
    p.x += (moveRight ? moveSpeed : -moveSpeed) * engine::Time::deltaTime();
    root.setPosition(p);
    trigger("pirate_boss_melee_attack");
    // Only the point ahead is tested. With rightPoint at 12, a charge reaching 12.1 turns round;
    // the next one runs left and looks at leftPoint alone, so still standing at 12.1 does not turn
    // him again. Both points must be alive for the charges to end.
    const bool pastEnd = moveRight ? rightPoint.alive() && p.x > rightPoint->position().x
                                   : leftPoint.alive() && p.x < leftPoint->position().x;
    if (!pastEnd) return;
    Flip();
    currentState = State::pistolattack;
    moveRight = !moveRight;
    // Needed because the last stand ran the counter down to zero; without it the next stand would
    // be over in one frame.
    shotCounter = finishShots;
}

void PirateBossController::Flip() {
    m_FacingRight = !m_FacingRight;
    // The mirror goes on this component's own object, while the charge moves the root.
    const Vec2 s = gameObject().localScale();
    gameObject().setLocalScale({-s.x, s.y});
}

// A scene without a level manager counts as not over, so both buttons still work there.
bool PirateBossController::levelOver() {
    const auto& level = LevelManager::instance;
    return level.alive() && level->levelEnded;
}

// The total is the one read on his first frame, not read again.
void PirateBossController::activateGive500SPButton() {
    // A total exactly equal to the price is enough.
    if (give500SPButton.alive()) give500SPButton->interactable = soulPointsTotal >= kPrice;
}

// Shared by both answers. The arrival object is destroyed rather than switched off, so it cannot
// be switched on again later.
void PirateBossController::endParley() {
    if (checkPlayerArrival.alive()) gameObject().world().destroy(*checkPlayerArrival);
    pirateBossStoryPanel.call(&Object::setActive, false);
}

void PirateBossController::give500SPButtonFunction() {
    // Once the level has ended a further press does nothing, which keeps a second press from
    // starting another payment.
    if (levelOver()) return;
    endParley();
    if (const auto& zone = BossActivation::instanceBossActivation; !zone.empty()) zone->bossActivated = false;
    // The level's one end is taken first, so the exit the objective opens cannot end the level again.
    startRoutine(EndLevelCo());
    // The order holds only if startRoutine runs EndLevelCo up to its first wait at once, since
    // that stretch is what sets levelEnded.
    if (const auto& level = LevelManager::instance; level.alive()) level->Enemies = 0;
    EnemyReach::stopSound(Sounds::levelTrack);
    EnemyReach::stopSound(Sounds::bossTrack);
}

void PirateBossController::rejectButton() {
    if (levelOver()) return;
    endParley();
    // The one way out of idle in this class's code. As the first stand ends at once and start left
    // moveRight false, the fight really opens with a charge toward leftPoint.
    currentState = State::pistolattack;
    for (const Handle<Object>* o : {&theWall, &objectToDeactivate0, &objectToDeactivate1})
        o->call(&Object::setActive, false);
    pirateCannon0.call(&Object::setActive, true);
    pirateCannon1.call(&Object::setActive, true);
}

// A reduced end of level: the results, the price and the panel with its sounds; no mob results, no star, no
// first-clear reward. The run's Soul Points are not added to the total.
Routine PirateBossController::EndLevelCo() {
    // A copy of the handle, not a reference, lives in the routine across its waits. It is tested
    // with alive again after them, because the level may be gone by then.
    const Handle<LevelManager> level = LevelManager::instance;
    if (level.alive()) {
        // If another ending has already taken the flag, the routine leaves before anything is
        // charged or saved.
        if (level->levelEnded) co_return;
        level->levelEnded = true;
    }
    const auto& hero = PlayerController::instance;
    if (hero.alive()) {
        hero->stopInput = true;
        // Input stops but the hero walks on at moveSpeed. The vertical speed is read from the
        // level manager's body handle and passed on, so setting the velocity does not cut a jump
        // or fall short; without that handle it is 0.
        const float vy = level.alive() && level->theRB.alive() ? level->theRB->velocity().y : 0;
        hero->theRB.call(&engine::RigidBody2D::setVelocity, Vec2{hero->moveSpeed, vy});
    }
    if (const auto& camera = CameraController::instance; camera.alive()) camera->stopFollow = true;
    co_await engine::wait(2);

    engine::Engine* e = engine::Engine::current();
    const std::string scene = e ? e->scenes().activeSceneName() : std::string();
    const int collected = level.alive() ? level->soulPointsCollected : 0;
    const int chests = level.alive() ? level->chestsCollected : 0;
    // One transaction: the price is never taken without the results, nor the other way round.
    Saves::transaction([&] {
        Saves::setInt(scene + std::string(SaveKeys::unlocked), 1);
        Saves::setString(SaveKeys::currentLevel, scene);
        // Read afresh inside the transaction: if start copied 800 but 650 is saved by now, the
        // price comes off the 650.
        Saves::setInt(SaveKeys::soulPointsTotal, Saves::getInt(SaveKeys::soulPointsTotal, 0) - kPrice);
        // Keeps the higher of the stored and the new value: with 40 stored, 35 changes nothing and
        // 45 replaces it. A missing key is written even for 0, so a first run leaves a record.
        const auto best = [](const std::string& key, int value) {
            if (!Saves::hasKey(key) || Saves::getInt(key) < value) Saves::setInt(key, value);
        };
        best(scene + std::string(SaveKeys::soulPoints), collected);
        best(scene + std::string(SaveKeys::chests), chests);
    });

    // Opened after the transaction, so the results are already saved when the panel appears.
    if (level.alive()) {
        level->LevelEndPanel.call(&Object::setActive, true);
        level->levelEndPanelAnim.call(&engine::Animator::setTrigger,
                                      std::string_view("level_End_Panel_Open"));
    }
    co_await engine::wait(0.2f);
    EnemyReach::playSound(kLevelEndFirst);
    co_await engine::wait(1.5f);
    EnemyReach::playSound(kLevelEndSecond);
}

void PirateBossController::MeleeAttack() {
    EnemyReach::strikeHero(attackPointPirateBoss, attackRangePirateBoss, playerLayersPirateBoss,
                           attackDamagePirateBoss);
}

void PirateBossController::PistolGunAttack() {
    PirateCrew::fire(gameObject(), gunPoint, pistolBullet, pistolFireAnim);
    EnemyReach::playSound(kShotSound);
}

void PirateBossController::pirateBossMeleeAttackSFX() {
    EnemyReach::playSound(Sounds::enemySwing);
}

// Hits land in every state, the parley included; the Sword of Stars neither stuns him nor shakes harder.
void PirateBossController::hurt(int damage) {
    // Drops hits during the invincible time and hits on a dead captain; the second test also keeps
    // Die from running twice.
    if (invincibleCounterFireDrake > 0 || currentHealthBlackWeird <= 0) return;
    currentHealthBlackWeird -= static_cast<float>(damage);
    if (takeHitPoint.alive())
        gameObject().world().instantiate(takeHit, takeHitPoint->position(), takeHitPoint->rotation());
    KnockBack();
    EnemyReach::shakeScreen(3, 0.1f);
    // The counter is started only if he survives, since the health test above already turns away
    // hits after death. With a length of 0.5, a blow 0.3 s after the last accepted one is lost and
    // one after 0.6 s counts.
    if (currentHealthBlackWeird <= 0)
        Die();
    else
        invincibleCounterFireDrake = invincibleLengthFireDrake;
}

void PirateBossController::TakeDamage(int damage) {
    hurt(damage);
}

void PirateBossController::TakeDamageSwordofStars(int damage) {
    hurt(damage);
}

// He is not pushed; only his flash shows the blow.
void PirateBossController::KnockBack() {
    startRoutine(knockbackEffectCo());
}

Routine PirateBossController::knockbackEffectCo() {
    return HitFlash::sequence(animTakeDamageBrannok, PirateCrew::kHitFlash.begin);
}

Routine PirateBossController::slowTimeOnDeath() {
    return BossKit::slowTimeOnDeath();
}

// He stays in the scene, and no mob is counted.
void PirateBossController::Die() {
    pirateBossDead = true;
    BossKit::countDeath(BossKit::Objective::OneLess);
    startRoutine(slowTimeOnDeath());
    trigger("pirate_boss_die");
    EnemyReach::playSound(Sounds::heavyBoss);
    EnemyReach::stopSound(Sounds::bossTrack);
    // Opened without asking whether other objectives remain.
    openTheDoor();
}

void PirateBossController::openTheDoor() {
    BossKit::openTheDoor(objectToSwitch, switchedObject, hasSwitched);
}

void PirateBossController::trigger(const char* name) {
    anim.call(&engine::Animator::setTrigger, std::string_view(name));
}

// The button functions and attack methods are registered under these strings and have no caller in
// this class, so renaming one means changing every place that refers to it by name.
void PirateBossController::reflect(engine::Reflector<PirateBossController>& r) {
    using C = PirateBossController;
    r.field("currentState", &C::currentState)
        .field("thePirateBoss", &C::thePirateBoss)
        .field("theRBPirateBoss", &C::theRBPirateBoss)
        .field("enemyPirateBoss", &C::enemyPirateBoss)
        .field("animTakeDamageBrannok", &C::animTakeDamageBrannok)
        .field("anim", &C::anim)
        .field("pirateBossDead", &C::pirateBossDead)
        .field("pirateBossStoryPanel", &C::pirateBossStoryPanel)
        .field("theWall", &C::theWall)
        .field("objectToSwitch", &C::objectToSwitch)
        .field("switchedObject", &C::switchedObject)
        .field("hasSwitched", &C::hasSwitched)
        .field("pistolFireAnim", &C::pistolFireAnim)
        .field("give500SPButton", &C::give500SPButton)
        .field("checkPlayerArrival", &C::checkPlayerArrival)
        .field("objectToDeactivate0", &C::objectToDeactivate0)
        .field("objectToDeactivate1", &C::objectToDeactivate1)
        .field("pirateCannon0", &C::pirateCannon0)
        .field("pirateCannon1", &C::pirateCannon1)
        .field("moveSpeed", &C::moveSpeed)
        .field("leftPoint", &C::leftPoint)
        .field("rightPoint", &C::rightPoint)
        .field("moveRight", &C::moveRight)
        .field("m_FacingRight", &C::m_FacingRight)
        .field("pistolBullet", &C::pistolBullet)
        .field("gunPoint", &C::gunPoint)
        .field("finishShots", &C::finishShots)
        .field("shotCounter", &C::shotCounter)
        .field("attackPointPirateBoss", &C::attackPointPirateBoss)
        .field("attackRangePirateBoss", &C::attackRangePirateBoss)
        .field("playerLayersPirateBoss", &C::playerLayersPirateBoss)
        .field("attackDamagePirateBoss", &C::attackDamagePirateBoss)
        .field("currentHealthBlackWeird", &C::currentHealthBlackWeird)
        .field("invincibleLengthFireDrake", &C::invincibleLengthFireDrake)
        .field("invincibleCounterFireDrake", &C::invincibleCounterFireDrake)
        .field("takeHit", &C::takeHit)
        .field("takeHitPoint", &C::takeHitPoint)
        .field("soulPointsTotal", &C::soulPointsTotal)
        .field("playersSoulPointsTotal", &C::playersSoulPointsTotal)
        .method("Flip", &C::Flip)
        .method("activateGive500SPButton", &C::activateGive500SPButton)
        .method("give500SPButtonFunction", &C::give500SPButtonFunction)
        .method("rejectButton", &C::rejectButton)
        .method("MeleeAttack", &C::MeleeAttack)
        .method("PistolGunAttack", &C::PistolGunAttack)
        .method("pirateBossMeleeAttackSFX", &C::pirateBossMeleeAttackSFX)
        .method("knockbackEffectCo", &C::knockbackEffectCo)
        .method("slowTimeOnDeath", &C::slowTimeOnDeath)
        .method("EndLevelCo", &C::EndLevelCo)
        .method("openTheDoor", &C::openTheDoor);
}

} // namespace game
