/*
 * Works out once, at start, what a map point shows: saved results first, then the lock, then the
 * star. Each stage reads what the one before it left in the fields, so the order matters. LSPlayer
 * later reads isLocked and the four links to decide where the marker may go and what it may open,
 * and LSManager uses levelSceneExists() again before loading.
 */
#include "game/frontend/MapPoint.h"

#include <filesystem>

#include "engine/content/ContentLibrary.h"
#include "engine/core/Engine.h"
#include "engine/core/Reflect.h"
#include "game/core/GameCalls.h"
#include "game/core/SaveKeys.h"
#include "game/core/Saves.h"
#include "game/frontend/LSPlayer.h"

namespace game {

ENGINE_REGISTER(MapPoint)

using GameCalls::show;

// The scene must be in the build list and its file must be on disk. The error_code overload makes
// a failed file lookup return false instead of throwing.
bool MapPoint::levelSceneExists(const std::string& scene) {
    const auto* content = engine::Engine::current()->service<engine::ContentLibrary>();
    if (!content || content->buildIndexOf(scene) < 0) return false;
    std::error_code ec;
    return std::filesystem::is_regular_file(content->scenePath(scene), ec);
}

void MapPoint::start() {
    if (isLevel && !levelToLoad.empty()) {
        loadResults();
        workOutLock();
    }
    workOutStar();
}

void MapPoint::loadResults() {
    const auto key = [this](std::string_view suffix) { return SaveKeys::perLevel(levelToLoad, suffix); };
    // Each value is read only if saved, so a level without results keeps the numbers set on the
    // point.
    if (Saves::hasKey(key(SaveKeys::soulPoints)))
        soulPointsCollected = Saves::getInt(key(SaveKeys::soulPoints));
    if (Saves::hasKey(key(SaveKeys::chests))) chestsCollected = Saves::getInt(key(SaveKeys::chests));
    if (Saves::hasKey(key(SaveKeys::mobs))) mobs = Saves::getFloat(key(SaveKeys::mobs));
    if (Saves::hasKey(key(SaveKeys::mobsPlayerKilled)))
        mobsPlayerKilled = Saves::getFloat(key(SaveKeys::mobsPlayerKilled));
}

void MapPoint::workOutLock() {
    // Starts locked whatever the reflected field held; the rules below then run in order, and the
    // last one that applies wins.
    isLocked = true;
    const std::string unlockedKey = SaveKeys::perLevel(levelToCheck, SaveKeys::unlocked);
    if (!levelToCheck.empty() && Saves::hasKey(unlockedKey) && Saves::getInt(unlockedKey) == 1) {
        isLocked = false;
        show(lockImage, false);
    }
    // The first level is always open, and shows no lock either.
    if (levelToLoad == levelToCheck) {
        isLocked = false;
        show(lockImage, false);
    }
    // Comes last so that a missing scene locks even the first level or one saved as unlocked.
    if (!levelSceneExists(levelToLoad)) {
        isLocked = true;
        show(lockImage, true);
    }
}

void MapPoint::workOutStar() {
    if (Saves::hasKey(SaveKeys::perLevel(levelToLoad, SaveKeys::chests))) {
        // With 3 chests in total, 3 collected and mobs at 0, an open level gets the full star;
        // with 2 collected both star images stay as they were set up.
        if (chestsCollected >= totalChests && !isLocked && mobs <= 0) {
            show(starComplete, true);
            show(starUncomplete, false);
        }
    } else if (isLocked) {
        // A locked level with no saved chest count shows neither star; an open one keeps its
        // images unchanged.
        show(starComplete, false);
        show(starUncomplete, false);
    }
}

void MapPoint::reflect(engine::Reflector<MapPoint>& r) {
    r.field("up", &MapPoint::up)
        .field("right", &MapPoint::right)
        .field("down", &MapPoint::down)
        .field("left", &MapPoint::left)
        .field("isLevel", &MapPoint::isLevel)
        .field("isLocked", &MapPoint::isLocked)
        .field("levelToLoad", &MapPoint::levelToLoad)
        .field("levelToCheck", &MapPoint::levelToCheck)
        .field("levelName", &MapPoint::levelName)
        .field("levelStory", &MapPoint::levelStory)
        .field("thePlayer", &MapPoint::thePlayer)
        .field("soulPointsCollected", &MapPoint::soulPointsCollected)
        .field("chestsCollected", &MapPoint::chestsCollected)
        .field("totalChests", &MapPoint::totalChests)
        .field("mobsInLevel", &MapPoint::mobsInLevel)
        .field("mobs", &MapPoint::mobs)
        .field("mobsPlayerKilled", &MapPoint::mobsPlayerKilled)
        .field("lockImage", &MapPoint::lockImage)
        .field("starComplete", &MapPoint::starComplete)
        .field("starUncomplete", &MapPoint::starUncomplete);
}

} // namespace game
