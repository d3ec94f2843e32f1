/*
 * Runs a fixed timeline as one coroutine begun in start, then pays a reward once and moves on to
 * the credits scene. For the pictures the coroutine only flips flags: update reads the two
 * storyteller flags every frame and advances their fades, while the elk and raven pictures are
 * switched through flags on another published controller. A saved flag read before the coroutine
 * starts decides whether the ending shows the reward panel or goes straight to the credits.
 */
#include "game/enemies/castle/CargoChestController.h"

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Reflect.h"
#include "engine/ui/Image.h"
#include "game/core/SaveKeys.h"
#include "game/core/Saves.h"
#include "game/core/presentation/AudioManager.h"
#include "game/core/presentation/FlashScreenController.h"
#include "game/core/presentation/PanelFade.h"
#include "game/core/presentation/UIController.h"
#include "game/enemies/castle/TheElkAndTheRavenController.h"

namespace game {

ENGINE_REGISTER(CargoChestController)

namespace {
// A picture's 30 seconds count from the moment its flag is raised, so the fade-in is part of them;
// the 3 second gap gives the fade-out time before the next step.
constexpr float kShown = 30, kBetween = 3;
constexpr int kChestSound = 22, kFlashSound = 23, kRewardSound = 32;
constexpr int kSoulPoints = 1000, kGoldPoints = 15;
constexpr float kToCredits = 3;
constexpr int kCredits = 37;

void playSFX(int index) {
    AudioManager::instanceAudioManager.call(&AudioManager::PlaySFX, index);
}
// The member pointer selects which picture flag to set. The published instance is looked up at
// each call, so the other controller may start after this one; if it is not alive the switch is
// skipped and the timeline keeps its pace.
void elkAndRaven(bool TheElkAndTheRavenController::*image, bool on) {
    if (const auto& fader = TheElkAndTheRavenController::instanceTheElkTheRaven; fader.alive())
        (*fader).*image = on;
}
} // namespace

void CargoChestController::start() {
    // Without a saved key the field keeps its current value, false by default, so a first viewing
    // ends with the reward.
    if (Saves::hasKey(SaveKeys::lastChapterCutSceneReward))
        lastChapterCutSceneReward = Saves::getBool(SaveKeys::lastChapterCutSceneReward);
    animCargoChest = gameObject().getComponent<engine::Animator>();
    startRoutine(cutSceneCO());
}

void CargoChestController::update() {
    PanelFade::stepEach(imagesToActivate, {image0StoryTellerShouldAppear, image1StoryTellerShouldAppear},
                        fadeSpeed);
}

// The waits add up to 144.5 seconds between the start of the routine and theEnding.
Routine CargoChestController::cutSceneCO() {
    const auto& flash = FlashScreenController::instanceMenuFlashScreenController;
    co_await engine::wait(kBetween);
    image0StoryTellerShouldAppear = true;
    co_await engine::wait(kShown);
    image0StoryTellerShouldAppear = false;
    co_await engine::wait(kBetween);
    playSFX(kChestSound);
    animCargoChest.call(&engine::Animator::setTrigger, std::string_view("cargo_chest_open"));
    co_await engine::wait(kBetween);
    flash.call(&FlashScreenController::FlashToWhite);
    playSFX(kFlashSound);
    co_await engine::wait(0.5f);
    // The soul is switched on between the two flash calls, so the white screen covers its sudden
    // appearance.
    elkenestSoul.call(&Object::setActive, true);
    flash.call(&FlashScreenController::FlashFromWhite);
    co_await engine::wait(6);
    elkAndRaven(&TheElkAndTheRavenController::image0TheElkTheRavenAppear, true);
    co_await engine::wait(kShown);
    elkAndRaven(&TheElkAndTheRavenController::image0TheElkTheRavenAppear, false);
    co_await engine::wait(kBetween);
    image1StoryTellerShouldAppear = true;
    co_await engine::wait(kShown);
    image1StoryTellerShouldAppear = false;
    co_await engine::wait(kBetween);
    elkAndRaven(&TheElkAndTheRavenController::image1TheElkTheRavenAppear, true);
    co_await engine::wait(kShown);
    elkAndRaven(&TheElkAndTheRavenController::image1TheElkTheRavenAppear, false);
    co_await engine::wait(kBetween);
    theEnding();
}

// Paid once: the flag and both totals go to the store in one transaction, the totals saturating.
void CargoChestController::theEnding() {
    // A repeat viewing leaves for the credits at once. After a first one the panel stays up until
    // toCreditsMenu is called from outside this class.
    if (lastChapterCutSceneReward) return toCreditsMenu();
    lastChapterCutSceneReward = true;
    playSFX(kRewardSound);
    congratulationsPanel.call(&Object::setActive, true);
    Saves::transaction([] {
        Saves::addToInt(SaveKeys::soulPointsTotal, kSoulPoints);
        Saves::addToInt(SaveKeys::goldPointsTotal, kGoldPoints);
        Saves::setBool(SaveKeys::lastChapterCutSceneReward, true);
    });
}

void CargoChestController::toCreditsMenu() {
    startRoutine(toCreditsMenuCO());
}

Routine CargoChestController::toCreditsMenuCO() {
    congratulationsPanel.call(&Object::setActive, false);
    UIController::instance.call(&UIController::FadeToBlack);
    co_await engine::wait(kToCredits);
    if (engine::Engine* e = engine::Engine::current()) e->scenes().loadScene(kCredits);
}

void CargoChestController::reflect(engine::Reflector<CargoChestController>& r) {
    using C = CargoChestController;
    r.field("animCargoChest", &C::animCargoChest)
        .field("elkenestSoul", &C::elkenestSoul)
        .field("congratulationsPanel", &C::congratulationsPanel)
        .field("imagesToActivate", &C::imagesToActivate)
        .field("fadeSpeed", &C::fadeSpeed)
        .field("image0StoryTellerShouldAppear", &C::image0StoryTellerShouldAppear)
        .field("image1StoryTellerShouldAppear", &C::image1StoryTellerShouldAppear)
        .field("lastChapterCutSceneReward", &C::lastChapterCutSceneReward)
        .method("toCreditsMenu", &C::toCreditsMenu)
        .method("cutSceneCO", &C::cutSceneCO)
        .method("toCreditsMenuCO", &C::toCreditsMenuCO);
}

} // namespace game
