/*
 * Finds a scene's place in the level list and builds save keys from scene names.
 */
#include "game/core/SaveKeys.h"

namespace game::SaveKeys {

int levelIndex(std::string_view scene) {
    for (size_t i = 0; i < levels.size(); ++i)
        if (levels[i] == scene) return static_cast<int>(i);
    // Callers must test for -1 before using the result as an index.
    return -1;
}

std::string perLevel(std::string_view scene, std::string_view suffix) {
    std::string k(scene);
    k += suffix;
    return k;
}

std::string advertisementReward(std::string_view scene) {
    // A scene named Cave gives "_Cave Rewarded".
    std::string k = "_";
    k += scene;
    k += " Rewarded";
    return k;
}

} // namespace game::SaveKeys
