/*
 * Looks up the engine's rewarded-video service and initialises it unless that is done; without an
 * engine or service, start does nothing.
 */
#include "game/frontend/Advertising.h"

#include "engine/core/Engine.h"
#include "engine/services/RewardedVideo.h"

namespace game {

engine::RewardedVideo* Advertising::video() {
    engine::Engine* e = engine::Engine::current();
    return e ? e->service<engine::RewardedVideo>() : nullptr;
}

void Advertising::start() {
    if (auto* v = video(); v && !v->initialised()) v->initialise(gameId, {homeScreenPlacement});
}

} // namespace game
