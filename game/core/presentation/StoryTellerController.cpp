/*
 * Runs the storyteller's part in the ending. Once storyTellerRescue is set, update flies the
 * figure to the ground point, and landing starts a routine that later triggers the teleport
 * animation and ends the level. The teleport effects and the move to the cut scene are separate
 * routines, each started by its own method. finishLastChapter stops update after the landing.
 */
#include "game/core/presentation/StoryTellerController.h"

#include "engine/anim/Animator.h"
#include "engine/anim/SpriteRenderer.h"
#include "engine/core/Engine.h"
#include "engine/core/Reflect.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/Button.h"
#include "game/core/GameCalls.h"
#include "game/core/Sounds.h"
#include "game/core/hero/PlayerController.h"
#include "game/core/level/LevelManager.h"
#include "game/core/level/MoveTowards.h"
#include "game/core/presentation/FlashScreenController.h"
#include "game/core/presentation/UIController.h"

namespace game {

ENGINE_REGISTER(StoryTellerController)

namespace {
using GameCalls::playSound;
constexpr float kFlightSpeed = 2;
// Close enough to count as landed. At speed 2 a frame of 0.02 s covers 0.04, so the landing is
// normally noticed just short of the point.
constexpr float kLanded = 0.1f;
constexpr int kCutScene = 36;

// An unset prefab or a missing object is skipped, so one absent target does not stop the other
// clouds.
void spawnCloud(const Prefab& cloud, const Handle<Object>& at) {
    if (cloud.empty() || !at.alive()) return;
    at->world().instantiate(cloud, at->position(), at->rotation());
}
} // namespace

void StoryTellerController::awake() {
    instanceStoryTeller = self<StoryTellerController>();
}

void StoryTellerController::start() {
    // This replaces any animator set through the reflected field, whereas playerBrannok below
    // keeps its value when no tagged object is found.
    animTheStoryTeller = gameObject().getComponent<engine::Animator>();
    // The collider stays off during the flight and is turned on again at landing.
    if (storyTellerCol.alive()) storyTellerCol->setEnabled(false);
    if (Object* hero = gameObject().world().findWithTag("Brannok")) playerBrannok = hero->handle();
}

void StoryTellerController::update() {
    // finishLastChapter also works as a latch: without it each later frame near the ground would
    // start another end-of-level countdown.
    if (!storyTellerRescue || finishLastChapter) return;
    // The trigger is set again on every frame of the flight, including the landing frame.
    animTheStoryTeller.call(&engine::Animator::setTrigger, std::string_view("story_teller_fly"));
    // Without both the figure and the ground point there is no landing, so update does not start
    // the countdown.
    if (!theStoryTeller.alive() || !storyTellerGroundPoint.alive()) return;
    const Vec2 ground = storyTellerGroundPoint->position();
    theStoryTeller->setPosition(
        moveTowards(theStoryTeller->position(), ground, kFlightSpeed * engine::Time::deltaTime()));
    if (Vec2::distance(theStoryTeller->position(), ground) < kLanded) {
        if (storyTellerCol.alive()) storyTellerCol->setEnabled(true);
        startRoutine(startEndLevelCO());
        finishLastChapter = true;
    }
}

void StoryTellerController::storyTellerFlyingSFX() {
    playSound(Sounds::storyTellerFlight);
}
// Starts the same countdown as the landing does, but without setting finishLastChapter.
void StoryTellerController::startEndLevelFunc() {
    startRoutine(startEndLevelCO());
}
void StoryTellerController::teleportFUNC() {
    startRoutine(teleportCO());
}
void StoryTellerController::toCutScene() {
    startRoutine(toCutSceneCo());
}

Routine StoryTellerController::startEndLevelCO() {
    // The level ends 28 s after this routine starts: 25 s before the teleport animation is
    // triggered, then 3 s for it to play.
    co_await engine::wait(25);
    animTheStoryTeller.call(&engine::Animator::setTrigger, std::string_view("story_teller_teleport"));
    co_await engine::wait(3);
    LevelManager::instance.call(&LevelManager::EndLevel);
}

Routine StoryTellerController::teleportCO() {
    playSound(Sounds::magicBurst);
    // A reference to the static slot, not to a controller, so it stays valid across the waits and
    // each call uses whatever is published at that moment.
    const auto& flash = FlashScreenController::instanceMenuFlashScreenController;
    flash.call(&FlashScreenController::FlashToWhite);
    co_await engine::wait(0.3f);
    // Turns the flash back from wherever it has got to. At a flashSpeed of 1, starting from clear,
    // that is an opacity of about 0.3.
    flash.call(&FlashScreenController::FlashFromWhite);
    co_await engine::wait(0.1f);
    // The clouds appear 0.4 s into the routine, at the targets' positions, in the same stretch of
    // code that hides the hero and the chest, so they cover the change.
    spawnCloud(teleportCloud, theStoryTeller);
    spawnCloud(teleportCloud, playerBrannok);
    spawnCloud(teleportCloud, cargoChest);
    // Only the listed renderers are switched off; the hero's object stays active. Its buttons and
    // input are therefore shut off separately below.
    for (const auto& r : rendererBrannok)
        if (r.alive()) r->setEnabled(false);
    for (const auto& b : buttonBrannok)
        if (b.alive()) b->interactable = false;
    if (PlayerController::instance.alive()) PlayerController::instance->stopInput = true;
    GameCalls::show(cargoChest, false);
}

Routine StoryTellerController::toCutSceneCo() {
    // Every way out of a level leaves the pause first; without this a paused game would never get there.
    engine::Time::setTimeScale(1);
    GameCalls::playUISound(UISounds::open);
    GameCalls::show(LevelEndPanel, false);
    UIController::instance.call(&UIController::FadeToBlack);
    // Leaves 3.5 s for the fade to black before the scene changes. The pause has to be lifted
    // first because this wait runs on game time.
    co_await engine::wait(3.5f);
    if (engine::Engine* e = engine::Engine::current()) e->scenes().loadScene(kCutScene);
}

void StoryTellerController::reflect(engine::Reflector<StoryTellerController>& r) {
    r.field("theStoryTeller", &StoryTellerController::theStoryTeller)
        .field("storyTellerGroundPoint", &StoryTellerController::storyTellerGroundPoint)
        .field("animTheStoryTeller", &StoryTellerController::animTheStoryTeller)
        .field("storyTellerCol", &StoryTellerController::storyTellerCol)
        .field("storyTellerRescue", &StoryTellerController::storyTellerRescue)
        .field("finishLastChapter", &StoryTellerController::finishLastChapter)
        .field("LevelEndPanel", &StoryTellerController::LevelEndPanel)
        .field("teleportCloud", &StoryTellerController::teleportCloud)
        .field("playerBrannok", &StoryTellerController::playerBrannok)
        .field("cargoChest", &StoryTellerController::cargoChest)
        .field("rendererBrannok", &StoryTellerController::rendererBrannok)
        .field("buttonBrannok", &StoryTellerController::buttonBrannok)
        .method("storyTellerFlyingSFX", &StoryTellerController::storyTellerFlyingSFX)
        .method("startEndLevelFunc", &StoryTellerController::startEndLevelFunc)
        .method("teleportFUNC", &StoryTellerController::teleportFUNC)
        .method("toCutScene", &StoryTellerController::toCutScene);
}

} // namespace game
