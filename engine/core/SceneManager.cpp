/*
 * Switches scenes, at once or at a later applyPending(). The loadScene() calls only record a name,
 * the last one winning; loadNow() does the work in a fixed order: unload hook, world unload,
 * source load, load hook. Build indices are turned into names first, so both kinds of request
 * share one path.
 */
#include "engine/core/SceneManager.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneSource.h"

namespace engine {

void SceneManager::loadScene(const std::string& name) {
    pending_ = name;
}

void SceneManager::loadScene(int buildIndex) {
    const std::string name = sceneNameAt(buildIndex);
    if (name.empty()) {
        engine_.fail("scene build index " + std::to_string(buildIndex) + " is not in the build list");
        return;
    }
    pending_ = name;
}

std::string SceneManager::sceneNameAt(int index) const {
    // Without a source the name is empty, which callers treat as an unknown index.
    return source_ ? source_->sceneNameAt(index) : std::string();
}

int SceneManager::buildIndexOf(const std::string& name) const {
    return source_ ? source_->buildIndexOf(name) : -1;
}

bool SceneManager::loadNow(int buildIndex, std::string& error) {
    const std::string name = sceneNameAt(buildIndex);
    if (name.empty()) {
        error = "scene build index " + std::to_string(buildIndex) + " is not in the build list";
        return false;
    }
    return loadNow(name, error);
}

bool SceneManager::loadNow(const std::string& name, std::string& error) {
    if (!source_) {
        error = "no scene source";
        return false;
    }
    // Cleared before the hooks run, so a scene they request stays pending for the next
    // applyPending().
    pending_.reset();
    engine_.beforeSceneUnload();
    engine_.world().unloadScene();
    name_ = name;
    index_ = source_->buildIndexOf(name);
    if (!source_->loadScene(name, engine_.world(), error)) return false;
    engine_.afterSceneLoad();
    return true;
}

void SceneManager::applyPending() {
    if (!pending_) return;
    // A copy, because loadNow() resets pending_ while still using the name.
    const std::string name = *pending_;
    std::string error;
    if (!loadNow(name, error)) engine_.fail(error);
}

} // namespace engine
