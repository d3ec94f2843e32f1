/*
 * Runs the castle king's fight as a state machine: each frame update sets the trigger of
 * currentState and calls its step from kSteps. Steps, timed routines and animation events hand the
 * fight on by writing currentState, so a change shows at the next update. The story panel leads
 * out of idle, darkness leads to the dashes, the dashes to the slabs, then come the darkballs and
 * the summons. The summons waits for the mage figure to call changeStateToCallDarkness, which
 * closes the cycle. Blows go through hurt to Die, whose routines stage the ending while update
 * keeps only the screen fade running.
 */
#include "game/enemies/castle/AtraKingController.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/Reflect.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/ui/Image.h"
#include "game/core/hero/PlayerController.h"
#include "game/core/level/MoveTowards.h"
#include "game/core/presentation/FlashScreenController.h"
#include "game/core/presentation/PanelFade.h"
#include "game/core/presentation/StoryTellerController.h"
#include "game/enemies/base/BossKit.h"
#include "game/enemies/base/EnemyReach.h"
#include "game/enemies/base/HitFlash.h"

namespace game {

ENGINE_REGISTER(AtraKingController)

namespace {
using State = AtraKingStates;
constexpr float kStoryPanelLength = 25;
// A king or slab nearer than this to its point counts as arrived, so no state waits for two
// positions to be exactly equal.
constexpr float kPointReach = 0.1f;
constexpr float kDashSpeed = 10, kGroundAttackSpeed = 5, kSlabSpeed = 1;
constexpr float kGroundAttackHold = 5;
// Each dash toggles moveRight, so an even count leaves it false and the next attack starts to the
// left again; with 3 it would start to the right.
constexpr int kDashesPerAttack = 4;
constexpr int kDarkballsPerAttack = 3;
// In seconds: the dashes begin 3 after the fade starts and the fade back begins 17 later, 20 in
// all.
constexpr float kDarknessToDash = 3, kDarknessHold = 17;
constexpr float kBackToDarkness = 3;
// The sacrifice heals by 75 below 350; from there up it tops the king up to 400 and never lowers him.
constexpr float kHealBelow = 350, kHeal = 75, kHealFloor = 400;
constexpr int kLevelTrack = 18, kDashSound = 36, kGroundSound = 39, kLightningSound = 31;
constexpr int kSummonSound = 37, kRangedSound = 23, kDyingSound = 24, kDarknessSound = 40;
// The animator's state name, not the trigger atra_king_melee_attack that kSteps sets; the two
// differ and each must match the animator.
constexpr const char* kMeleeState = "Atra_King_Melee_Attack";

// Moves a slab at one unit a second and returns the way still to go as a vector. A missing slab or
// point gives a zero vector, which groundAttackStep reads as arrived, so the attack does not hang
// on it.
Vec2 slabStep(const Handle<Object>& slab, const Handle<Object>& to) {
    if (!slab.alive() || !to.alive()) return {};
    slab->setPosition(moveTowards(slab->position(), to->position(), kSlabSpeed * engine::Time::deltaTime()));
    return slab->position() - to->position();
}
} // namespace

// One step a frame for the state the king is in, each with the trigger it sets first.
const std::array<AtraKingController::StateStep, 7> AtraKingController::kSteps = {{
    {"atra_king_idle", &AtraKingController::idleStep},
    {"atra_king_idle", &AtraKingController::getDownThroneStep},
    {"atra_king_call_darkness", &AtraKingController::callDarknessStep},
    {"atra_king_melee_attack", &AtraKingController::meleeAttackStep},
    {"atra_king_ground_attack", &AtraKingController::groundAttackStep},
    {"atra_king_ranged_attack", &AtraKingController::rangedAttackStep},
    {"atra_king_sacrifice_summon", &AtraKingController::sacrificeSummonStep},
}};

// Placed facing right, the first flip turns him toward the hall on his left.
void AtraKingController::start() {
    Flip();
    // Agrees with the facing after the flip and sends the first dash to the left point.
    moveRight = false;
    instanceAtraKing = self<AtraKingController>();
    animAtraKing = gameObject().getComponent<engine::Animator>();
    currentState = State::idle;
}

void AtraKingController::update() {
    // Health, not AtraKingDead, stops the state steps. The fade stays outside this test, so a
    // screen darkened at the moment of death can still clear.
    if (currentHealthAtraKing > 0) {
        // The enum value is the index, so kSteps must keep the order of AtraKingStates:
        // rangedattack is 5 and takes the sixth entry. A value past the table makes at() throw.
        const StateStep& s = kSteps.at(static_cast<size_t>(currentState));
        trigger(s.trigger);
        (this->*s.step)();
    }
    fadeStep();
}

// The first walk uses the moveSpeedAtraKing the object was given, as the dash and ground steps set
// their own speeds only later. At the default of 0 he would not leave the throne.
void AtraKingController::getDownThroneStep() {
    if (moveKingTowards(midPoint)) currentState = State::calldarkness;
}

// A paused game starts no darkness: each would wait out the pause and all would fire together after it.
void AtraKingController::callDarknessStep() {
    // One routine starts each running frame until the first to finish its 3 seconds changes the
    // state. The others wake during the 3 seconds after that and write meleeattack again.
    if (engine::Time::deltaTime() > 0) startRoutine(darkenTheScreenCO());
    meleeAttackCounter = 0;
}

// Middle to left, left to right, right to left, left to right; a turn and sound 36 at each end.
void AtraKingController::meleeAttackStep() {
    moveSpeedAtraKing = kDashSpeed;
    // faceTheHero may have left him facing right after the last ranged attack while moveRight is
    // false. During the dashes both values toggle together and this does nothing.
    if (moveRight != m_FacingRight) Flip();
    if (!moveRight) {
        // A darkness routine that wakes after the last dash puts the king back in this state with
        // the count still at 4. This test sends him straight on to the ground attack instead of
        // into a fifth dash.
        if (meleeAttackCounter >= kDashesPerAttack) return endMeleeAttack();
        if (!dashTowards(leftPoint)) return;
    }
    // Also reached in the frame he arrives at the left point, so the way back to the right begins
    // without a frame's pause.
    if (meleeAttackCounter < kDashesPerAttack) dashTowards(rightPoint);
    if (meleeAttackCounter >= kDashesPerAttack) endMeleeAttack();
}

// One move toward a dash end; on arrival the turn. Returns whether the king arrived.
bool AtraKingController::dashTowards(const Handle<Object>& end) {
    if (!moveKingTowards(end)) return false;
    EnemyReach::playSound(kDashSound);
    Flip();
    moveRight = !moveRight;
    meleeAttackCounter += 1;
    return true;
}

// Arms the ground attack before its first step runs: the full hold, and checkGroundAttack, which
// silences the small shake of each blow in hurt.
void AtraKingController::endMeleeAttack() {
    currentState = State::groundattack;
    waitForGroundAttack = kGroundAttackHold;
    checkGroundAttack = true;
    EnemyReach::stopSound(kDashSound);
}

void AtraKingController::groundAttackStep() {
    moveSpeedAtraKing = kGroundAttackSpeed;
    // The slabs stay down until the king stands in the middle; he is then held there by the same
    // call every frame.
    if (!moveKingTowards(midPoint)) return;
    // Both slabs are moved before either is tested, so they rise together even when one has
    // further to go.
    const float left = slabStep(groundLeft, groundLeftPoint).length();
    const float right = slabStep(groundRight, groundRightPoint).length();
    if (left >= kPointReach || right >= kPointReach) return;
    // The hold starts only once both slabs are up. Slabs with 3 units to rise need about 3
    // seconds, so the state then lasts about 8 after his arrival.
    waitForGroundAttack -= engine::Time::deltaTime();
    if (waitForGroundAttack > 0) return;
    currentState = State::rangedattack;
    rangedAttackCounter = 0;
    checkGroundAttack = false;
}

// The slabs sink only while this state lasts. Its end depends on the darkballAttack events: the
// third brings the count to 3, and the next step moves on to the summons.
void AtraKingController::rangedAttackStep() {
    slabStep(groundLeft, groundLeftStartPos);
    slabStep(groundRight, groundRightStartPos);
    if (rangedAttackCounter >= kDarkballsPerAttack) currentState = State::sacrificesummon;
    faceTheHero();
}

void AtraKingController::faceTheHero() {
    const auto& hero = PlayerController::instance;
    if (!hero.alive()) return;
    const float heroX = hero->gameObject().position().x, x = kingPosition().x;
    // With the hero at exactly the king's x neither side holds, so he keeps his facing and does
    // not flicker.
    if ((heroX < x && m_FacingRight) || (heroX > x && !m_FacingRight)) Flip();
}

// Only a dash hurts to the touch.
void AtraKingController::onTriggerEnter2D(engine::Collider2D& other) {
    if (other.gameObject().tag != "Brannok" || AtraKingDead) return;
    // Asks the animator, not currentState, so the touch hurts while the melee clip is really
    // playing, whatever state the step table has reached.
    if (!animAtraKing.alive() || !animAtraKing->isInState(kMeleeState)) return;
    EnemyReach::hurtHeroMelee(attackDamageAtraKing);
}

// ---- darkness ----

Routine AtraKingController::darkenTheScreenCO() {
    // With the hero not open the routine ends here without a fade or a state change. The king
    // stays in calldarkness and the next frame tries again.
    if (!EnemyReach::heroOpen()) co_return;
    FadeToBlack();
    co_await engine::wait(kDarknessToDash);
    currentState = State::meleeattack;
    co_await engine::wait(kDarknessHold);
    FadeFromBlack();
}

// Starts the same sequence without the pause check of callDarknessStep, and leaves
// meleeAttackCounter as it stands.
void AtraKingController::darkenTheScreenFunc() {
    startRoutine(darkenTheScreenCO());
}

// The mage figure calls this both when it is sacrificed and when it is killed, so the cycle goes
// on either way. The king keeps his summoning state for the 3 seconds until the routine writes the
// next.
void AtraKingController::changeStateToCallDarkness() {
    startRoutine(changeStateToCallDarknessCO());
}

Routine AtraKingController::changeStateToCallDarknessCO() {
    co_await engine::wait(kBackToDarkness);
    currentState = State::calldarkness;
}

// The two flags are written as a pair here and in FadeFromBlack, so a new fade replaces the one
// under way and repeated calls change nothing.
void AtraKingController::FadeToBlack() {
    shouldFadeToBlack = true;
    shouldFadeFromBlack = false;
}

void AtraKingController::FadeFromBlack() {
    shouldFadeToBlack = false;
    shouldFadeFromBlack = true;
}

void AtraKingController::fadeStep() {
    PanelFade::screenStep(fadeScreen, shouldFadeToBlack, shouldFadeFromBlack, fadeSpeed);
}

// 349 becomes 424, 350 becomes 400 and 410 stays 410. Death is not tested here: a king at 0 would
// rise to 75, so the caller must make sure he lives.
void AtraKingController::healBySacrifice() {
    if (currentHealthAtraKing < kHealBelow)
        currentHealthAtraKing += kHeal;
    else
        currentHealthAtraKing = std::max(currentHealthAtraKing, kHealFloor);
}

// ---- damage and death ----

void AtraKingController::TakeDamage(int damage) {
    hurt(damage);
}

// No stun, no harder shake: the same blow.
void AtraKingController::TakeDamageSwordofStars(int damage) {
    hurt(damage);
}

// A blow of 30 on 20 health leaves -10, so death is tested as zero or below. The same test turns
// away blows on a dead king, which keeps hurt from calling Die twice.
void AtraKingController::hurt(int damage) {
    if (invincibleCounterAtraKing > 0 || currentHealthAtraKing <= 0) return;
    currentHealthAtraKing -= static_cast<float>(damage);
    if (takeHitPoint.alive())
        gameObject().world().instantiate(takeHit, takeHitPoint->position(), takeHitPoint->rotation());
    KnockBack();
    // The ground attack shakes the hall for its whole length already.
    if (!checkGroundAttack) EnemyReach::shakeScreen(3, 0.2f);
    if (currentHealthAtraKing <= 0)
        Die();
    else
        invincibleCounterAtraKing = invincibleLengthAtraKing;
}

// The king is not moved; only his flash shows the blow.
void AtraKingController::KnockBack() {
    startRoutine(knockbackEffectCo());
}

Routine AtraKingController::knockbackEffectCo() {
    return HitFlash::sequence(animTakeDamageBrannok, "DE Pirate Looter");
}

Routine AtraKingController::slowTimeOnDeath() {
    return BossKit::slowTimeOnDeath();
}

// No door: the defeat sequence sends the storyteller, who ends the level. The dash sound stops too, so no
// loop of the fight plays on through the rescue.
void AtraKingController::Die() {
    // Ends contact damage, which onTriggerEnter2D would otherwise deal while the melee clip is
    // still playing.
    AtraKingDead = true;
    BossKit::countDeath(BossKit::Objective::OneLess);
    startRoutine(slowTimeOnDeath());
    trigger("atra_king_dead");
    EnemyReach::stopSound(kLevelTrack);
    EnemyReach::stopSound(kGroundSound);
    EnemyReach::stopSound(kDashSound);
    startRoutine(brokenStonesCO());
    // Clears a darkness he died in without waiting out its hold. No later step darkens the screen
    // again, since callDarknessStep no longer runs.
    FadeFromBlack();
    // The slabs hurt on touch by their own component, which the king's death does not stop, so
    // they are removed before the rescue.
    for (const Handle<Object>* slab : {&groundLeft, &groundRight})
        if (slab->alive()) gameObject().world().destroy(**slab);
}

Routine AtraKingController::brokenStonesCO() {
    co_await engine::wait(4);
    if (theCargo.alive()) {
        theCargo->setActive(true);
        gameObject().world().instantiate(cloudEffect, theCargo->position(), theCargo->rotation());
    }
    co_await engine::wait(5);
    EnemyReach::playSound(kLightningSound);
    lightningBolt.call(&Object::setActive, true);
    co_await engine::wait(0.5f);
    const auto& flash = FlashScreenController::instanceMenuFlashScreenController;
    flash.call(&FlashScreenController::FlashToWhite);
    co_await engine::wait(0.3f);
    flash.call(&FlashScreenController::FlashFromWhite);
    EnemyReach::playSound(kGroundSound);
    co_await engine::wait(2.5f);
    lightningBolt.call(&Object::setActive, false);
    EnemyReach::shakeScreen(5, 4);
    // As many stones as both lists hold.
    const size_t stones = std::min(bsPoints.size(), brokenStones.size());
    for (size_t i = 0; i < stones; ++i)
        if (bsPoints[i].alive())
            gameObject().world().instantiate(brokenStones[i], bsPoints[i]->position(),
                                             bsPoints[i]->rotation());
    co_await engine::wait(4);
    // Setting this flag is the last act of the fight, so without a storyteller the sequence simply
    // ends here.
    if (const auto& teller = StoryTellerController::instanceStoryTeller; teller.alive())
        teller->storyTellerRescue = true;
}

// ---- story panel ----

void AtraKingController::waitForStoryPanel() {
    startRoutine(waitForStoryPanelCO());
}

// The callback is what takes the king out of idle, whose own step is empty; until it runs he stays
// on the throne.
Routine AtraKingController::waitForStoryPanelCO() {
    return BossKit::storyPanelCO(AtraKingStoryPanel, kStoryPanelLength, theWall,
                                 [this] { currentState = State::getdownthrone; });
}

// ---- animation events ----

void AtraKingController::darkballAttack() {
    if (darkballPoint.alive())
        gameObject().world().instantiate(darkball, darkballPoint->position(), darkballPoint->rotation());
    // Counts the event even when no ball could be placed, so a missing darkballPoint does not hold
    // the king in the ranged attack.
    rangedAttackCounter += 1;
}

// The figure made here is what later calls the king out of the summons; without a spawnPoint none
// appears and he stays in that state.
void AtraKingController::spawnSacrifice() {
    if (spawnPoint.alive())
        gameObject().world().instantiate(spawnSacrificeMage, spawnPoint->position(), spawnPoint->rotation());
}

void AtraKingController::groundAttackShakeScreen() {
    EnemyReach::shakeScreen(5, 5.5f);
}
void AtraKingController::SacrificeSpawnSFX() {
    EnemyReach::playSound(kSummonSound);
}
void AtraKingController::RangedAttackSFX() {
    EnemyReach::playSound(kRangedSound);
}
void AtraKingController::AtraKingDyingSFX() {
    EnemyReach::playSound(kDyingSound);
}
void AtraKingController::CallDarknessSFX() {
    EnemyReach::playSound(kDarknessSound);
}
void AtraKingController::GroundAttackSFX() {
    EnemyReach::playSound(kGroundSound);
}

// ---- small pieces ----

void AtraKingController::Flip() {
    // A toggle, not a setter: m_FacingRight and the sign of the x scale must change together, so
    // neither should be written alone.
    m_FacingRight = !m_FacingRight;
    Object& o = theAtraKing.alive() ? *theAtraKing : gameObject();
    Vec2 s = o.localScale();
    s.x = -s.x;
    o.setLocalScale(s);
}

void AtraKingController::trigger(const char* name) {
    if (animAtraKing.alive()) animAtraKing->setTrigger(name);
}

Vec2 AtraKingController::kingPosition() const {
    return theAtraKing.alive() ? theAtraKing->position() : gameObject().position();
}

// A move from where the king stands; returns whether he is then within reach of the point.
bool AtraKingController::moveKingTowards(const Handle<Object>& target) {
    // A missing point counts as not reached, so the calling state waits rather than skipping
    // ahead.
    if (!target.alive()) return false;
    const Vec2 to = target->position();
    Object& king = theAtraKing.alive() ? *theAtraKing : gameObject();
    // The step is measured from this behaviour's own object but written to theAtraKing when that
    // is set, so the two need to share a position.
    king.setPosition(moveTowards(gameObject().position(), to, moveSpeedAtraKing * engine::Time::deltaTime()));
    return Vec2::distance(kingPosition(), to) < kPointReach;
}

// The strings are the names the reflector knows, separate from the C++ names. healBySacrifice is
// not among them, as the mage figure calls it directly.
void AtraKingController::reflect(engine::Reflector<AtraKingController>& r) {
    using C = AtraKingController;
    r.field("currentState", &C::currentState)
        .field("theAtraKing", &C::theAtraKing)
        .field("theRBAtraKing", &C::theRBAtraKing)
        .field("enemyAtraKing", &C::enemyAtraKing)
        .field("animTakeDamageBrannok", &C::animTakeDamageBrannok)
        .field("animAtraKing", &C::animAtraKing)
        .field("AtraKingDead", &C::AtraKingDead)
        .field("AtraKingStoryPanel", &C::AtraKingStoryPanel)
        .field("theWall", &C::theWall)
        .field("theCargo", &C::theCargo)
        .field("cloudEffect", &C::cloudEffect)
        .field("bsPoints", &C::bsPoints)
        .field("brokenStones", &C::brokenStones)
        .field("lightningBolt", &C::lightningBolt)
        .field("moveSpeedAtraKing", &C::moveSpeedAtraKing)
        .field("leftPoint", &C::leftPoint)
        .field("midPoint", &C::midPoint)
        .field("rightPoint", &C::rightPoint)
        .field("moveRight", &C::moveRight)
        .field("m_FacingRight", &C::m_FacingRight)
        .field("darkball", &C::darkball)
        .field("darkballPoint", &C::darkballPoint)
        .field("rangedAttackCounter", &C::rangedAttackCounter)
        .field("attackDamageAtraKing", &C::attackDamageAtraKing)
        .field("meleeAttackCounter", &C::meleeAttackCounter)
        .field("spawnPoint", &C::spawnPoint)
        .field("spawnSacrificeMage", &C::spawnSacrificeMage)
        .field("groundLeft", &C::groundLeft)
        .field("groundRight", &C::groundRight)
        .field("groundLeftPoint", &C::groundLeftPoint)
        .field("groundRightPoint", &C::groundRightPoint)
        .field("waitForGroundAttack", &C::waitForGroundAttack)
        .field("groundLeftStartPos", &C::groundLeftStartPos)
        .field("groundRightStartPos", &C::groundRightStartPos)
        .field("checkGroundAttack", &C::checkGroundAttack)
        .field("fadeScreen", &C::fadeScreen)
        .field("fadeSpeed", &C::fadeSpeed)
        .field("shouldFadeToBlack", &C::shouldFadeToBlack)
        .field("shouldFadeFromBlack", &C::shouldFadeFromBlack)
        .field("currentHealthAtraKing", &C::currentHealthAtraKing)
        .field("invincibleLengthAtraKing", &C::invincibleLengthAtraKing)
        .field("invincibleCounterAtraKing", &C::invincibleCounterAtraKing)
        .field("takeHit", &C::takeHit)
        .field("takeHitPoint", &C::takeHitPoint)
        .method("waitForStoryPanel", &C::waitForStoryPanel)
        .method("waitForStoryPanelCO", &C::waitForStoryPanelCO)
        .method("changeStateToCallDarkness", &C::changeStateToCallDarkness)
        .method("changeStateToCallDarknessCO", &C::changeStateToCallDarknessCO)
        .method("darkenTheScreenFunc", &C::darkenTheScreenFunc)
        .method("darkenTheScreenCO", &C::darkenTheScreenCO)
        .method("knockbackEffectCo", &C::knockbackEffectCo)
        .method("slowTimeOnDeath", &C::slowTimeOnDeath)
        .method("brokenStonesCO", &C::brokenStonesCO)
        .method("FadeToBlack", &C::FadeToBlack)
        .method("FadeFromBlack", &C::FadeFromBlack)
        .method("Flip", &C::Flip)
        .method("darkballAttack", &C::darkballAttack)
        .method("spawnSacrifice", &C::spawnSacrifice)
        .method("groundAttackShakeScreen", &C::groundAttackShakeScreen)
        .method("SacrificeSpawnSFX", &C::SacrificeSpawnSFX)
        .method("RangedAttackSFX", &C::RangedAttackSFX)
        .method("AtraKingDyingSFX", &C::AtraKingDyingSFX)
        .method("CallDarknessSFX", &C::CallDarknessSFX)
        .method("GroundAttackSFX", &C::GroundAttackSFX);
}

} // namespace game
