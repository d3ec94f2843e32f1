#include "game/enemies/base/HitFlash.h"

#include "engine/anim/Animator.h"

namespace game {

// The handle and names are taken by value: the sequence outlives the call that starts it.
Routine HitFlash::sequence(Handle<engine::Animator> flash, std::string begin, float seconds) {
    flash.call(&engine::Animator::setTrigger, begin);
    co_await engine::wait(seconds);
    flash.call(&engine::Animator::setTrigger, std::string_view("DE Brannok End"));
}

} // namespace game
