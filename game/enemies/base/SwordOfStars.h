#pragma once

namespace game {

// The hero's Sword of Stars level as the enemies read it on their first frame: each stored level sets its
// flag and clears the one below it, so at most the highest stored level stays set; a missing key leaves its
// flag as it was.
struct SwordOfStars {
    static void readLevels(bool& level1, bool& level2, bool& level3);
};

} // namespace game
