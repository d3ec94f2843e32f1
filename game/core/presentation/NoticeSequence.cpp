/*
 * Times a notice by switching its caller's two flags, leaving the fading itself to the caller's
 * update.
 */
#include "game/core/presentation/NoticeSequence.h"

#include "engine/core/World.h"
#include "game/core/GameCalls.h"

namespace game {

Routine noticeSequence(bool& shouldAppear, bool& shouldNotAppear, int sound, Handle<Object> zone) {
    shouldAppear = true;
    shouldNotAppear = false;
    GameCalls::playSound(sound);
    co_await engine::wait(2);
    shouldAppear = false;
    shouldNotAppear = true;
    co_await engine::wait(1.5f);
    // The zone is checked again because it may have been removed during the waits.
    if (zone.alive()) zone->world().destroy(*zone);
}

} // namespace game
