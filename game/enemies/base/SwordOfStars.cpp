/*
 * Copies the saved level flags from the game's saves into the caller's three booleans, going
 * upward so that a later level overrides the one before.
 */
#include "game/enemies/base/SwordOfStars.h"

#include "game/core/SaveKeys.h"
#include "game/core/Saves.h"

namespace game {

void SwordOfStars::readLevels(bool& level1, bool& level2, bool& level3) {
    bool* levels[] = {&level1, &level2, &level3};
    for (size_t n = 0; n < 3; ++n) {
        if (!Saves::hasKey(SaveKeys::swordOfStars[n])) continue;
        *levels[n] = Saves::getBool(SaveKeys::swordOfStars[n]);
        if (n > 0) *levels[n - 1] = false;
    }
}

} // namespace game
