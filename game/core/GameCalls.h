#pragma once
#include <string_view>

#include "game/GameTypes.h"

// The small calls the game makes all the time, in one place. Each does nothing when its target is gone or
// was never set in the scene, as a call through a dead handle does.
namespace game::GameCalls {

void show(const Handle<Object>& o, bool on); // activates or deactivates the object
void show(const Handle<engine::Image>& image, bool on);
void show(const Handle<engine::Button>& button, bool on);
void setText(const Handle<engine::Text>& t, std::string_view text);
void setInteractable(const Handle<engine::Button>& b, bool on);
void play(const Handle<engine::AudioSource>& s);

void trigger(const Handle<engine::Animator>& a, const char* name);
bool inState(const Handle<engine::Animator>& a, std::string_view state);

// Entries of the scene's sound lists by index, through the published managers.
void playSound(int index);
void stopSound(int index);
void playMusic(int index);
void stopMusic(int index);
void playUISound(int index);

void shake(float intensity, float time);

} // namespace game::GameCalls
