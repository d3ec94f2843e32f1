/*
 * Holds the two sound settings as flags, loaded from the saves on waking. Each button handler
 * plays a click, changes its flag and saves it at once; update then redraws both switches from the
 * flags, so handlers never touch the images.
 */
#include "game/frontend/MusicSFXController.h"

#include "engine/core/Reflect.h"
#include "game/core/GameCalls.h"
#include "game/core/SaveKeys.h"
#include "game/core/Saves.h"
#include "game/core/Sounds.h"

namespace game {

ENGINE_REGISTER(MusicSFXController)

namespace {
using GameCalls::show;
// The on button is drawn selected while the setting is on, the off button while it is off.
void showSwitch(bool on, const Handle<Object>& onTrue, const Handle<Object>& onFalse,
                const Handle<Object>& offTrue, const Handle<Object>& offFalse) {
    // With on true, onTrue and offFalse are shown while onFalse and offTrue are hidden; with on
    // false it is the reverse. Exactly one picture per button is therefore requested.
    show(onTrue, on);
    show(offFalse, on);
    show(onFalse, !on);
    show(offTrue, !on);
}
} // namespace

void MusicSFXController::awake() {
    instanceMusicSFXController = self<MusicSFXController>();
    // A setting that was never saved counts as on.
    sfxOn = Saves::getBool(SaveKeys::sfx, true);
    musicOn = Saves::getBool(SaveKeys::music, true);
}

void MusicSFXController::update() {
    showSwitch(sfxOn, sfxOnTrue, sfxOnFalse, sfxOffTrue, sfxOffFalse);
    showSwitch(musicOn, musicOnTrue, musicOnFalse, musicOffTrue, musicOffFalse);
}

void MusicSFXController::musicOnFUNC() {
    GameCalls::playUISound(UISounds::open);
    musicOn = true;
    // The menu music object reads this key every frame, so its volume follows without a direct
    // call from here.
    Saves::setBool(SaveKeys::music, true);
}

void MusicSFXController::musicOffFUNC() {
    GameCalls::playUISound(UISounds::close);
    musicOn = false;
    Saves::setBool(SaveKeys::music, false);
}

void MusicSFXController::sfxOnFUNC() {
    GameCalls::playUISound(UISounds::open);
    sfxOn = true;
    Saves::setBool(SaveKeys::sfx, true);
}

void MusicSFXController::sfxOffFUNC() {
    // The click is requested before the sfx setting goes off, both in the field and in the save.
    GameCalls::playUISound(UISounds::close);
    sfxOn = false;
    Saves::setBool(SaveKeys::sfx, false);
}

void MusicSFXController::reflect(engine::Reflector<MusicSFXController>& r) {
    r.field("musicOn", &MusicSFXController::musicOn)
        .field("sfxOn", &MusicSFXController::sfxOn)
        .field("musicOnTrue", &MusicSFXController::musicOnTrue)
        .field("musicOnFalse", &MusicSFXController::musicOnFalse)
        .field("musicOffTrue", &MusicSFXController::musicOffTrue)
        .field("musicOffFalse", &MusicSFXController::musicOffFalse)
        .field("sfxOnTrue", &MusicSFXController::sfxOnTrue)
        .field("sfxOnFalse", &MusicSFXController::sfxOnFalse)
        .field("sfxOffTrue", &MusicSFXController::sfxOffTrue)
        .field("sfxOffFalse", &MusicSFXController::sfxOffFalse)
        .method("musicOnFUNC", &MusicSFXController::musicOnFUNC)
        .method("musicOffFUNC", &MusicSFXController::musicOffFUNC)
        .method("sfxOnFUNC", &MusicSFXController::sfxOnFUNC)
        .method("sfxOffFUNC", &MusicSFXController::sfxOffFUNC);
}

} // namespace game
