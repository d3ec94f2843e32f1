/*
 * Moves the respawn point to the flag the hero touches. The controller first resets the flags it
 * knows, then this one lights up and stores its position for LevelManager's respawn. In the castle
 * scene a touch also notifies the stone door.
 */
#include "game/core/level/Checkpoint.h"

#include "engine/anim/SpriteRenderer.h"
#include "engine/core/Engine.h"
#include "engine/core/Reflect.h"
#include "engine/physics/Collider2D.h"
#include "game/core/GameCalls.h"
#include "game/core/level/CheckpointController.h"
#include "game/enemies/castle/StoneDoorController.h"

namespace game {

ENGINE_REGISTER(Checkpoint)

namespace {
constexpr int kStoneDoorSound = 28;
const char* const kCastleScene = "Chapter 9";
} // namespace

void Checkpoint::activate() {
    // This reset must come before cpOn is set, because the controller's list can include this flag
    // and would turn it off again.
    CheckpointController::instance.call(&CheckpointController::DeactivateCheckpoints);
    if (theSR.alive()) theSR->setSprite(cpOn);
    if (CheckpointController::instance.alive())
        CheckpointController::instance->spawnPoint = gameObject().position();
}

void Checkpoint::onTriggerEnter2D(engine::Collider2D& other) {
    if (other.gameObject().tag != "Brannok") return;
    activate();
    engine::Engine* e = engine::Engine::current();
    if (!e || e->scenes().activeSceneName() != kCastleScene) return;
    activate();
    StoneDoorController::instanceStoneDoorController.call(&StoneDoorController::checkpointHit);
    // The trigger fires on later entries too, so this flag limits the sound to the first one.
    if (!checkStoneDoorSFX) {
        GameCalls::playSound(kStoneDoorSound);
        checkStoneDoorSFX = true;
    }
}

void Checkpoint::ResetCheckPoint() {
    if (theSR.alive()) theSR->setSprite(cpOff);
}

void Checkpoint::reflect(engine::Reflector<Checkpoint>& r) {
    r.field("theSR", &Checkpoint::theSR)
        .field("cpOn", &Checkpoint::cpOn)
        .sprite()
        .field("cpOff", &Checkpoint::cpOff)
        .sprite()
        .field("checkStoneDoorSFX", &Checkpoint::checkStoneDoorSFX);
}

} // namespace game
