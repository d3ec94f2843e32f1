/*
 * Keeps a single music object playing across the menu scenes. The first copy to wake publishes
 * itself and is exempted from scene unloading; a later copy destroys itself. Each frame the
 * survivor checks the active scene, destroying itself where menu music has no place, and otherwise
 * turns the saved music switch into a volume.
 */
#include "game/frontend/MenuBGMusicControl.h"

#include <array>
#include <string_view>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Reflect.h"
#include "engine/core/World.h"
#include "game/core/SaveKeys.h"
#include "game/core/Saves.h"

namespace game {

ENGINE_REGISTER(MenuBGMusicControl)

namespace {
// Scenes without menu music besides the levels.
constexpr std::array<std::string_view, 5> otherSilentScenes = {
    "Intro Scene-1", "Intro Scene-2", "Intro Scene-3", "Last Chapter Cut Scene", "Credits"};

// A level is recognised by a non-negative levelIndex, so only the other silent scenes need listing
// by name.
bool menuMusicEndsIn(std::string_view scene) {
    if (SaveKeys::levelIndex(scene) >= 0) return true;
    for (auto s : otherSilentScenes)
        if (s == scene) return true;
    return false;
}
} // namespace

void MenuBGMusicControl::awake() {
    if (instance.alive() && instance.get() != this) {
        // start and update test this flag, so the extra copy neither plays nor touches the saves.
        duplicate_ = true;
        gameObject().world().destroy(gameObject());
        return;
    }
    instance = self<MenuBGMusicControl>();
    gameObject().world().dontDestroyOnLoad(gameObject());
    mainMenuSoundtrack = gameObject().getComponent<engine::AudioSource>();
}

void MenuBGMusicControl::start() {
    if (duplicate_) return;
    if (mainMenuSoundtrack.alive() && !mainMenuSoundtrack->isPlaying()) mainMenuSoundtrack->play();
}

void MenuBGMusicControl::update() {
    if (duplicate_) return;
    if (menuMusicEndsIn(engine::Engine::current()->scenes().activeSceneName())) {
        gameObject().world().destroy(gameObject());
        return;
    }
    // A missing key counts as on for both switches, but only the sfx default is written back.
    musicOn = Saves::hasKey(SaveKeys::music) ? Saves::getBool(SaveKeys::music) : true;
    if (Saves::hasKey(SaveKeys::sfx)) {
        sfxOn = Saves::getBool(SaveKeys::sfx);
    } else {
        sfxOn = true;
        Saves::setBool(SaveKeys::sfx, true);
    }
    // Switching music off mutes it without stopping playback.
    if (mainMenuSoundtrack.alive()) mainMenuSoundtrack->setVolume(musicOn ? 1.0f : 0.0f);
}

void MenuBGMusicControl::reflect(engine::Reflector<MenuBGMusicControl>& r) {
    r.field("mainMenuSoundtrack", &MenuBGMusicControl::mainMenuSoundtrack)
        .field("musicOn", &MenuBGMusicControl::musicOn)
        .field("sfxOn", &MenuBGMusicControl::sfxOn);
}

} // namespace game
