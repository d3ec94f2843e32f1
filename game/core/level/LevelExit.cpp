#include "game/core/level/LevelExit.h"

#include "engine/core/Reflect.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/core/GameCalls.h"
#include "game/core/Sounds.h"
#include "game/core/level/LevelManager.h"

namespace game {

ENGINE_REGISTER(LevelExit)

namespace {

bool objectiveMet() {
    const auto& level = LevelManager::instance;
    return level.alive() && level->Enemies <= 0;
}
} // namespace

void LevelExit::update() {
    // Switching re-creates the collider, so switch only once: a hero already against the sign then gets an
    // entry.
    if (objectiveMet() && levelEndSign.alive() && !levelEndSign->isTrigger()) levelEndSign->setTrigger(true);
}

void LevelExit::onTriggerEnter2D(engine::Collider2D& other) {
    if (other.gameObject().tag != "Brannok" || !objectiveMet()) return;
    const auto& level = LevelManager::instance;
    level->startRoutine(level->EndLevelCo());
    GameCalls::stopSound(Sounds::levelTrack);
}

void LevelExit::reflect(engine::Reflector<LevelExit>& r) {
    r.field("levelEndSign", &LevelExit::levelEndSign);
}

} // namespace game
