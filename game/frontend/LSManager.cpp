/*
 * Puts the marker on the saved level's point at start, and later loads the level the marker stands
 * on. The loading routine fades the screen, waits, and only then reads the marker's point;
 * LSPlayer starts that same routine directly.
 */
#include "game/frontend/LSManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/core/World.h"
#include "game/core/SaveKeys.h"
#include "game/core/Saves.h"
#include "game/frontend/LSPlayer.h"
#include "game/frontend/LSUIController.h"
#include "game/frontend/MapPoint.h"

namespace game {

ENGINE_REGISTER(LSManager)

namespace {
constexpr float extraLoadWait = 0.25f;
}

void LSManager::start() {
    allPoints = gameObject().world().findObjectsOfType<MapPoint>();
    if (!Saves::hasKey(SaveKeys::currentLevel) || !thePlayer.alive()) return;
    const std::string current = Saves::getString(SaveKeys::currentLevel);
    for (const auto& point : allPoints) {
        if (point->levelToLoad != current) continue;
        thePlayer->gameObject().setPosition(point->gameObject().position());
        // Moving the marker is not enough: with its old currentPoint, LSPlayer::update() would
        // walk it back there.
        thePlayer->currentPoint = point;
    }
}

void LSManager::LoadLevel() {
    startRoutine(LoadLevelCo());
}

Routine LSManager::LoadLevelCo() {
    const auto& ui = LSUIController::instance;
    ui.call(&LSUIController::FadeToBlack);
    // A fadeSpeed of 2 waits 0.5 + 0.25 = 0.75 seconds. With no UI, or a speed of zero or less,
    // only the extra 0.25 remains and nothing is divided by zero.
    const float fadeSeconds = ui.alive() && ui->fadeSpeed > 0 ? 1 / ui->fadeSpeed : 0;
    co_await engine::wait(fadeSeconds + extraLoadWait);
    if (!thePlayer.alive() || !thePlayer->currentPoint.alive()) co_return;
    const std::string level = thePlayer->currentPoint->levelToLoad;
    // A level whose scene is not there yet cannot be entered: stay on the map rather than stop the game.
    if (!MapPoint::levelSceneExists(level)) {
        engine::Log::info("no scene to load for \"" + level + "\"");
        co_return;
    }
    engine::Engine::current()->scenes().loadScene(level);
}

void LSManager::reflect(engine::Reflector<LSManager>& r) {
    r.field("thePlayer", &LSManager::thePlayer)
        .field("allPoints", &LSManager::allPoints)
        .method("LoadLevel", &LSManager::LoadLevel);
}

} // namespace game
