/*
 * Keeps its object, and so the music playing on it, alive across scene loads; the active scene's
 * name is checked every frame, and once it is "Map Menu" the object is destroyed, which ends the
 * music.
 */
#include "game/frontend/IntroSceneBGMusicController.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Reflect.h"
#include "engine/core/World.h"

namespace game {

ENGINE_REGISTER(IntroSceneBGMusicController)

void IntroSceneBGMusicController::start() {
    introSceneBGMusic = gameObject().getComponent<engine::AudioSource>();
}

void IntroSceneBGMusicController::update() {
    if (engine::Engine::current()->scenes().activeSceneName() == "Map Menu")
        gameObject().world().destroy(gameObject());
    else
        gameObject().world().dontDestroyOnLoad(gameObject());
}

void IntroSceneBGMusicController::reflect(engine::Reflector<IntroSceneBGMusicController>& r) {
    r.field("introSceneBGMusic", &IntroSceneBGMusicController::introSceneBGMusic);
}

} // namespace game
