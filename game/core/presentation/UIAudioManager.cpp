#include "game/core/presentation/UIAudioManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Reflect.h"
#include "game/core/SaveKeys.h"
#include "game/core/Saves.h"

namespace game {

ENGINE_REGISTER(UIAudioManager)

void UIAudioManager::awake() {
    instanceUIAudioManager = self<UIAudioManager>();
    // Read at creation too, so a click played before the first frame already obeys the setting.
    readSetting();
    if (auto* audio = engine::AudioSystem::find()) audio->registerList("ui", UIsoundEffects);
}

// Every frame, so switching effects off in the settings scene silences its own clicks at once.
void UIAudioManager::update() {
    readSetting();
}

void UIAudioManager::readSetting() {
    uiSFXOn = Saves::hasKey(SaveKeys::sfx) ? Saves::getBool(SaveKeys::sfx) : true;
}

const Handle<engine::AudioSource>* UIAudioManager::entry(int index) const {
    if (index < 0 || index >= static_cast<int>(UIsoundEffects.size())) return nullptr;
    return &UIsoundEffects[static_cast<size_t>(index)];
}

void UIAudioManager::PlayUISFX(int soundToPlay) {
    if (!uiSFXOn) return;
    const auto* e = entry(soundToPlay);
    if (!e) return;
    e->call(&engine::AudioSource::stop);
    e->call(&engine::AudioSource::play);
}

// Stopping ignores the setting, like the game list's stops.
void UIAudioManager::StopUISFX(int soundToPlay) {
    if (const auto* e = entry(soundToPlay)) e->call(&engine::AudioSource::stop);
}

void UIAudioManager::reflect(engine::Reflector<UIAudioManager>& r) {
    r.field("UIsoundEffects", &UIAudioManager::UIsoundEffects)
        .field("uiSFXOn", &UIAudioManager::uiSFXOn)
        .method("PlayUISFX", &UIAudioManager::PlayUISFX)
        .method("StopUISFX", &UIAudioManager::StopUISFX);
}

} // namespace game
