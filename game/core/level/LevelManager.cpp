/*
 * Runs the course of a level: the objective display, the ending with its saved results and star,
 * and the ways back after a death or out to the map. Public counters such as Enemies are changed
 * from outside, for example by DestroyableObjects; update and the star check read them, and
 * LevelExit starts EndLevelCo once no enemy is left. Respawn, restart and map exit are timed
 * routines that first set the time scale to 1 and then fade the screen to black.
 */
#include "game/core/level/LevelManager.h"

#include <array>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Reflect.h"
#include "engine/core/Time.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameCalls.h"
#include "game/core/SaveKeys.h"
#include "game/core/Saves.h"
#include "game/core/Sounds.h"
#include "game/core/hero/HealthBar.h"
#include "game/core/hero/PlayerController.h"
#include "game/core/hero/PlayerHealthController.h"
#include "game/core/level/BossActivation.h"
#include "game/core/level/CheckpointController.h"
#include "game/core/presentation/CameraController.h"
#include "game/core/presentation/UIController.h"

namespace game {

ENGINE_REGISTER(LevelManager)

namespace {
using GameCalls::playMusic;
using GameCalls::playSound;
using GameCalls::show;

// The reward flags in level order, beside SaveKeys::levels and SaveKeys::chapterRewards.
constexpr std::array<bool LevelManager::*, 25> kRewardFlags = {
    &LevelManager::theSearch,        &LevelManager::villainsTraitors,  &LevelManager::theBoss,
    &LevelManager::fireIceRock0,     &LevelManager::fireIceRock1,      &LevelManager::theHunt,
    &LevelManager::landOfThieves,    &LevelManager::gunsSwords,        &LevelManager::ayeAyeCaptain,
    &LevelManager::intoTheForest0,   &LevelManager::intoTheForest1,    &LevelManager::ıAmHungry,
    &LevelManager::bloodMagic,       &LevelManager::gatheringDarkness, &LevelManager::theTreacherousOne,
    &LevelManager::corpseThieves,    &LevelManager::coldWar,           &LevelManager::faceOfDeath,
    &LevelManager::theAlliance0,     &LevelManager::theAlliance1,      &LevelManager::magicSteel,
    &LevelManager::painDespair0,     &LevelManager::painDespair1,      &LevelManager::noTurningBack,
    &LevelManager::beginningOfTheEnd};

constexpr int kFrameRateCap = 300;
constexpr int kGoldStarReward = 50;
constexpr int kMapScene = 1;
constexpr float kRespawnRunSpeed = 5.3f;
constexpr float kRespawnJumpForce = 13;

const char* const kNotCompleted = "Current Status: Not Completed.";
const char* const kCompleted = "Current Status: Completed.";

std::string activeScene() {
    engine::Engine* e = engine::Engine::current();
    return e ? e->scenes().activeSceneName() : std::string();
}

void loadScene(int buildIndex) {
    if (engine::Engine* e = engine::Engine::current()) e->scenes().loadScene(buildIndex);
}

void showImage(const Handle<engine::Image>& image, bool on) {
    if (image.alive()) image->setEnabled(on);
}

// Callers use 1 / fadeSpeed() as the length of a fade in seconds, so a speed of 2 gives 0.5. A
// missing UI or a speed of zero or less falls back to 1, which keeps the division valid.
float fadeSpeed() {
    const auto& ui = UIController::instance;
    return ui.alive() && ui->fadeSpeed > 0 ? ui->fadeSpeed : 1;
}

// A wait that the level's numbers can make negative ends at once.
bool positive(float seconds) {
    return seconds > 0;
}

} // namespace

void LevelManager::awake() {
    instance = self<LevelManager>();
}

void LevelManager::start() {
    engine::Time::setTargetFrameRate(kFrameRateCap);
    if (objectiveText.alive()) objectiveText->text = kNotCompleted;
    showImage(objectivesFalseIcon, true);
    showImage(objectivesTrueIcon, false);
    // A flag with no saved key keeps the value it already has. Flag and key are paired by index
    // alone, so a new level must take the same position in both arrays.
    for (size_t i = 0; i < kRewardFlags.size(); ++i)
        if (Saves::hasKey(SaveKeys::chapterRewards[i]))
            this->*kRewardFlags[i] = Saves::getBool(SaveKeys::chapterRewards[i]);
}

void LevelManager::update() {
    // Zero or less counts as done. Nothing here switches the display back, so it stays completed
    // even if Enemies rises again later.
    if (Enemies > 0) return;
    if (objectiveText.alive()) objectiveText->text = kCompleted;
    showImage(objectivesFalseIcon, false);
    showImage(objectivesTrueIcon, true);
}

// Returns a reference so that showStar can both read and set the flag. A bad index makes at()
// throw, and a negative one does too because the cast turns it into a huge number; callers must
// rule out -1 first.
bool& LevelManager::rewardFlag(int index) {
    return this->*kRewardFlags.at(static_cast<size_t>(index));
}

void LevelManager::EndLevel() {
    startRoutine(EndLevelCo());
}
void LevelManager::RespawnPlayer() {
    startRoutine(RespawnCo());
}
void LevelManager::restartLevel() {
    startRoutine(restartLevelCo());
}
void LevelManager::toMapMenu() {
    startRoutine(toMapMenuCo());
}

Routine LevelManager::EndLevelCo() {
    // LevelExit starts this routine on each qualifying trigger entry, and a hero with two
    // colliders enters twice. Without the guard the soul points would be added to the total twice.
    if (levelEnded) co_return;
    levelEnded = true;

    const auto& hero = PlayerController::instance;
    if (hero.alive()) hero->stopInput = true;
    if (CameraController::instance.alive()) CameraController::instance->stopFollow = true;
    Handle<engine::RigidBody2D> body =
        theRB.alive() ? theRB : (hero.alive() ? hero->theRB : Handle<engine::RigidBody2D>());
    // With input stopped and the camera held, the hero is sent on to the right at moveSpeed. The
    // vertical speed is kept, so a hero in mid-jump still lands normally.
    if (body.alive() && hero.alive()) body->setVelocity({hero->moveSpeed, body->velocity().y});
    co_await engine::wait(2);

    // The results are written only here, after the 2 second wait, and before the panel opens.
    saveResults();
    show(LevelEndPanel, true);
    levelEndPanelAnim.call(&engine::Animator::setTrigger, std::string_view("level_End_Panel_Open"));
    showStar();

    co_await engine::wait(0.2f);
    playSound(Sounds::levelEndFirst);
    co_await engine::wait(1.5f);
    playSound(Sounds::levelEndSecond);
}

void LevelManager::saveResults() {
    const std::string scene = activeScene();
    Saves::setInt(SaveKeys::perLevel(scene, SaveKeys::unlocked), 1);
    Saves::setString(SaveKeys::currentLevel, scene);
    // The total grows by this run's points every time, while the entries below keep a record per
    // level. Runs of 30 and then 20 points add 50 to the total and leave the level's best at 30.
    Saves::addToInt(SaveKeys::soulPointsTotal, soulPointsCollected);

    const std::string souls = SaveKeys::perLevel(scene, SaveKeys::soulPoints);
    // The hasKey test lets a first run with 0 points still create its entry.
    if (!Saves::hasKey(souls) || Saves::getInt(souls) < soulPointsCollected)
        Saves::setInt(souls, soulPointsCollected);
    const std::string chests = SaveKeys::perLevel(scene, SaveKeys::chests);
    if (!Saves::hasKey(chests) || Saves::getInt(chests) < chestsCollected)
        Saves::setInt(chests, chestsCollected);
    const std::string killed = SaveKeys::perLevel(scene, SaveKeys::mobsPlayerKilled);
    if (!Saves::hasKey(killed) || mobsPlayerKilled > Saves::getFloat(killed))
        Saves::setFloat(killed, mobsPlayerKilled);
    const std::string left = SaveKeys::perLevel(scene, SaveKeys::mobs);
    // Here the lowest number is the record, so a missing key has to mean no record yet; read as 0,
    // it could never be beaten.
    if (!Saves::hasKey(left) || Mobs < Saves::getFloat(left)) Saves::setFloat(left, Mobs);
}

void LevelManager::showStar() {
    // Gold needs all three counters used up: with Enemies and Chests at 0 but one of Mobs left,
    // the star is silver and nothing is paid.
    const bool gold = Enemies <= 0 && Chests <= 0 && Mobs <= 0;
    show(levelEndGoldStar, gold);
    show(levelEndSilverStar, !gold);
    if (!gold) return;
    const int level = SaveKeys::levelIndex(activeScene());
    // An unlisted scene has no reward, and a level already rewarded shows its gold star without
    // paying again.
    if (level < 0 || rewardFlag(level)) return;
    // The payment and its flag land together: a crash between them must neither pay twice nor lose the flag.
    Saves::transaction([&] {
        Saves::addToInt(SaveKeys::soulPointsTotal, kGoldStarReward);
        Saves::setBool(SaveKeys::chapterRewards[static_cast<size_t>(level)], true);
    });
    show(plusFiftyRewards, true);
    // Set after the transaction, so the flag in memory follows the saved one and blocks another
    // payment in this session.
    rewardFlag(level) = true;
}

Routine LevelManager::RespawnCo() {
    // The waits below depend on game time, so a time scale of 0 left by a pause would hold the
    // respawn forever.
    engine::Time::setTimeScale(1);
    // This refers to the published static handle, not a copy, so it stays valid across the waits.
    // alive() is asked again after them because the hero may be gone by then.
    const auto& health = PlayerHealthController::instance;
    if (health.alive()) {
        health->deadPanelCheck = false;
        show(health->deadPanel, false);
    }
    // The fade's own length is taken off the wait: waitToRespawn 2 and fade speed 2 give 2 - 0.5 =
    // 1.5 seconds. With waitToRespawn 0.3 the result is -0.2 and the wait is skipped.
    if (const float w = waitToRespawn - 1 / fadeSpeed(); positive(w)) co_await engine::wait(w);

    UIController::instance.call(&UIController::FadeToBlack);
    // Waits out the whole fade plus 0.2 seconds, so the jump to the spawn point happens behind a
    // black screen.
    co_await engine::wait(1 / fadeSpeed() + 0.2f);

    // No wait lies between this call and the move below, so the hero is already at the spawn point
    // when the picture returns.
    UIController::instance.call(&UIController::FadeFromBlack);
    if (health.alive()) {
        if (CheckpointController::instance.alive())
            health->gameObject().setPosition(CheckpointController::instance->spawnPoint);
        health->currentHealth = health->maxHealth;
        HealthBar::instance.call(&HealthBar::SetMaxHealth, health->maxHealth);
    }
    animBrannok.call(&engine::Animator::setTrigger, std::string_view("respawnEffect"));
    co_await engine::wait(2.8f);

    // deathCheck and input are released only after the 2.8 seconds given to the respawn effect, so
    // the player cannot move the hero before then.
    if (health.alive()) health->deathCheck = false;
    if (const auto& hero = PlayerController::instance; hero.alive()) {
        // Speed and jump force return to fixed values, whatever they were at the moment of death.
        hero->moveSpeed = kRespawnRunSpeed;
        hero->jumpForce = kRespawnJumpForce;
        hero->stopInput = false;
        if (!hero->m_FacingRight) hero->Flip();
    }
    // A death during the boss fight does not undo bossActivated, so the boss track resumes instead
    // of the level track.
    const auto& boss = BossActivation::instanceBossActivation;
    playMusic(boss.alive() && boss->bossActivated ? Sounds::bossTrack : Sounds::levelTrack);
}

// Uses the same timing as RespawnCo but reloads the active scene by its build index. Nothing is
// saved on this path, so what was collected in the unfinished run does not reach the totals.
Routine LevelManager::restartLevelCo() {
    engine::Time::setTimeScale(1);
    if (const float w = waitToRespawn - 1 / fadeSpeed(); positive(w)) co_await engine::wait(w);
    UIController::instance.call(&UIController::FadeToBlack);
    co_await engine::wait(1 / fadeSpeed() + 0.2f);
    if (engine::Engine* e = engine::Engine::current()) loadScene(e->scenes().activeSceneIndex());
}

Routine LevelManager::toMapMenuCo() {
    // Every way out of a level leaves the pause first; without this a paused game would never get there.
    engine::Time::setTimeScale(1);
    GameCalls::playUISound(UISounds::open);
    show(LevelEndPanel, false);
    UIController::instance.call(&UIController::FadeToBlack);
    // A fixed wait that does not follow fadeSpeed(), unlike those in the other two routines.
    co_await engine::wait(3.5f);
    loadScene(kMapScene);
}

// The reward flags are exposed one by one under their own names, so a new flag needs an entry here
// as well as in kRewardFlags. levelEnded has a getter alone, since setting it from outside would
// stop EndLevelCo from running.
void LevelManager::reflect(engine::Reflector<LevelManager>& r) {
    r.field("waitToRespawn", &LevelManager::waitToRespawn)
        .field("soulPointsCollected", &LevelManager::soulPointsCollected)
        .field("chestsCollected", &LevelManager::chestsCollected)
        .field("enemiesKilledInLevel", &LevelManager::enemiesKilledInLevel)
        .field("theRB", &LevelManager::theRB)
        .field("animBrannok", &LevelManager::animBrannok)
        .field("Enemies", &LevelManager::Enemies)
        .field("Chests", &LevelManager::Chests)
        .field("Mobs", &LevelManager::Mobs)
        .field("mobsPlayerKilled", &LevelManager::mobsPlayerKilled)
        .field("objectiveText", &LevelManager::objectiveText)
        .field("objectivesFalseIcon", &LevelManager::objectivesFalseIcon)
        .field("objectivesTrueIcon", &LevelManager::objectivesTrueIcon)
        .field("LevelEndPanel", &LevelManager::LevelEndPanel)
        .field("levelEndPanelAnim", &LevelManager::levelEndPanelAnim)
        .field("levelEndSilverStar", &LevelManager::levelEndSilverStar)
        .field("levelEndGoldStar", &LevelManager::levelEndGoldStar)
        .field("plusFiftyRewards", &LevelManager::plusFiftyRewards)
        .field("theSearch", &LevelManager::theSearch)
        .field("villainsTraitors", &LevelManager::villainsTraitors)
        .field("theBoss", &LevelManager::theBoss)
        .field("fireIceRock0", &LevelManager::fireIceRock0)
        .field("fireIceRock1", &LevelManager::fireIceRock1)
        .field("theHunt", &LevelManager::theHunt)
        .field("landOfThieves", &LevelManager::landOfThieves)
        .field("gunsSwords", &LevelManager::gunsSwords)
        .field("ayeAyeCaptain", &LevelManager::ayeAyeCaptain)
        .field("intoTheForest0", &LevelManager::intoTheForest0)
        .field("intoTheForest1", &LevelManager::intoTheForest1)
        .field("\u0131AmHungry", &LevelManager::ıAmHungry)
        .field("bloodMagic", &LevelManager::bloodMagic)
        .field("gatheringDarkness", &LevelManager::gatheringDarkness)
        .field("theTreacherousOne", &LevelManager::theTreacherousOne)
        .field("corpseThieves", &LevelManager::corpseThieves)
        .field("coldWar", &LevelManager::coldWar)
        .field("faceOfDeath", &LevelManager::faceOfDeath)
        .field("theAlliance0", &LevelManager::theAlliance0)
        .field("theAlliance1", &LevelManager::theAlliance1)
        .field("magicSteel", &LevelManager::magicSteel)
        .field("painDespair0", &LevelManager::painDespair0)
        .field("painDespair1", &LevelManager::painDespair1)
        .field("noTurningBack", &LevelManager::noTurningBack)
        .field("beginningOfTheEnd", &LevelManager::beginningOfTheEnd)
        .property("levelEnded", [](const LevelManager& m) { return m.levelEnded; })
        .method("EndLevel", &LevelManager::EndLevel)
        .method("RespawnPlayer", &LevelManager::RespawnPlayer)
        .method("restartLevel", &LevelManager::restartLevel)
        .method("toMapMenu", &LevelManager::toMapMenu);
}

} // namespace game
