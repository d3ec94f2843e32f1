/*
 * Wraps calls through handles to animators, the audio manager and the screen shaker, so callers
 * need no liveness checks of their own.
 */
#pragma once
#include <string>
#include <string_view>

#include "engine/anim/Animator.h"
#include "game/core/presentation/AudioManager.h"
#include "game/core/presentation/ScreenShakeController.h"

// Small calls the hero's behaviours make all the time; each does nothing when its target is gone.
namespace game::HeroCalls {

inline void trigger(const Handle<engine::Animator>& a, const char* name) {
    a.call(&engine::Animator::setTrigger, std::string(name));
}

// A missing animator is in no state, so the answer is false; the alive test must come before the
// dereference.
inline bool inState(const Handle<engine::Animator>& a, std::string_view state) {
    return a.alive() && a->isInState(state);
}

// The index is a position in the game sound list, such as HeroSounds::jump.
inline void playSound(int index) {
    AudioManager::instanceAudioManager.call(&AudioManager::PlaySFX, index);
}
inline void stopSound(int index) {
    AudioManager::instanceAudioManager.call(&AudioManager::StopSFX, index);
}

inline void shake(float intensity, float time) {
    ScreenShakeController::instanceScreenShakeController.call(&ScreenShakeController::ShakeScreen, intensity,
                                                              time);
}

} // namespace game::HeroCalls
