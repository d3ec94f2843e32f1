/*
 * Forwards each sound index to the UI or game audio manager through its published instance,
 * keeping no state and leaving the index unchecked.
 */
#include "game/frontend/MenuSounds.h"

#include "game/core/presentation/AudioManager.h"
#include "game/core/presentation/UIAudioManager.h"

namespace game {

void MenuSounds::ui(int index) {
    UIAudioManager::instanceUIAudioManager.call(&UIAudioManager::PlayUISFX, index);
}
void MenuSounds::playGame(int index) {
    AudioManager::instanceAudioManager.call(&AudioManager::PlaySFX, index);
}
void MenuSounds::stopGame(int index) {
    AudioManager::instanceAudioManager.call(&AudioManager::StopSFX, index);
}

} // namespace game
