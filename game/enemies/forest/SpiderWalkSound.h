#pragma once

namespace game {

class PatrolEnemyCore;

// The rustle of a walking spider: restarted every frame the own animator is in its walk state, stopped in
// every other frame, so of two spiders the one updated later in the frame wins.
struct SpiderWalkSound {
    static constexpr int kSound = 43;

    static void step(const PatrolEnemyCore& self, const char* walkState);
};

} // namespace game
