/*
 * Holds the shared respawn point and the list of flags found at the start. Checkpoint resets the
 * flags and writes spawnPoint through the published instance, and LevelManager reads the point on
 * a respawn.
 */
#include "game/core/level/CheckpointController.h"

#include "engine/core/Reflect.h"
#include "engine/core/World.h"
#include "game/core/hero/PlayerHealthController.h"
#include "game/core/level/Checkpoint.h"

namespace game {

ENGINE_REGISTER(CheckpointController)

void CheckpointController::awake() {
    instance = self<CheckpointController>();
}

void CheckpointController::start() {
    checkpoints = gameObject().world().findObjectsOfType<Checkpoint>();
    // A death before any checkpoint brings the hero back to where the level began.
    if (const auto& hero = PlayerHealthController::instance; hero.alive())
        spawnPoint = hero->gameObject().position();
}

void CheckpointController::DeactivateCheckpoints() {
    for (const auto& c : checkpoints)
        c.call(&Checkpoint::ResetCheckPoint);
}

// Moves just the point: no flag is lit or reset, unlike a touch on a Checkpoint.
void CheckpointController::SetSpawnPoint(Vec2 point) {
    spawnPoint = point;
}

void CheckpointController::reflect(engine::Reflector<CheckpointController>& r) {
    r.field("checkpoints", &CheckpointController::checkpoints)
        .field("spawnPoint", &CheckpointController::spawnPoint);
}

} // namespace game
