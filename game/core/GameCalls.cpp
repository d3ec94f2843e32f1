/*
 * Forwards small requests to scene objects and to the published managers, keeping no state of its
 * own. Calls that are given a handle go through that handle, while sounds and shakes take none and
 * reach whichever manager is published at that moment.
 */
#include "game/core/GameCalls.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/presentation/AudioManager.h"
#include "game/core/presentation/ScreenShakeController.h"
#include "game/core/presentation/UIAudioManager.h"

namespace game::GameCalls {

void show(const Handle<Object>& o, bool on) {
    if (o.alive()) o->setActive(on);
}
void show(const Handle<engine::Image>& image, bool on) {
    // Switches the whole object holding the image, so its other components and its children go
    // with it.
    if (image.alive()) image->gameObject().setActive(on);
}
void show(const Handle<engine::Button>& button, bool on) {
    if (button.alive()) button->gameObject().setActive(on);
}
void setText(const Handle<engine::Text>& t, std::string_view text) {
    // Copies the characters, so the caller's view need not outlive the call.
    if (t.alive()) t->text = std::string(text);
}
void setInteractable(const Handle<engine::Button>& b, bool on) {
    if (b.alive()) b->interactable = on;
}
void play(const Handle<engine::AudioSource>& s) {
    if (s.alive()) s->play();
}

void trigger(const Handle<engine::Animator>& a, const char* name) {
    // The name must not be null, since string_view measures it here.
    a.call(&engine::Animator::setTrigger, std::string_view(name));
}
bool inState(const Handle<engine::Animator>& a, std::string_view state) {
    // False also covers a dead handle, so it does not prove that the animator is in another state.
    return a.alive() && a->isInState(state);
}

void playSound(int index) {
    AudioManager::instanceAudioManager.call(&AudioManager::PlaySFX, index);
}
void stopSound(int index) {
    AudioManager::instanceAudioManager.call(&AudioManager::StopSFX, index);
}
void playMusic(int index) {
    AudioManager::instanceAudioManager.call(&AudioManager::PlayMusic, index);
}
void stopMusic(int index) {
    AudioManager::instanceAudioManager.call(&AudioManager::StopMusic, index);
}
void playUISound(int index) {
    // UI sounds have a separate manager, so an index here need not mean the same sound as in
    // playSound.
    UIAudioManager::instanceUIAudioManager.call(&UIAudioManager::PlayUISFX, index);
}

void shake(float intensity, float time) {
    ScreenShakeController::instanceScreenShakeController.call(&ScreenShakeController::ShakeScreen, intensity,
                                                              time);
}

} // namespace game::GameCalls
