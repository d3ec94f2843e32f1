#pragma once

namespace game {

// The front end's way to the two sound services. Each call does nothing when the scene holds no live
// service, so a menu without a game sound list (or a test scene) stays quiet instead of failing.
struct MenuSounds {
    // UIAudioManager.PlayUISFX: 0 open, 1 close, 2 map step, 3 purchase.
    static void ui(int index);
    // AudioManager.PlaySFX / StopSFX of the level's game sound list.
    static void playGame(int index);
    static void stopGame(int index);
};

} // namespace game
