/*
 * Keeps one shared walking sound in step with an enemy's animator, playing it in the named state
 * and stopping it otherwise.
 */
#include "game/enemies/forest/SpiderWalkSound.h"

#include "game/enemies/base/EnemyReach.h"
#include "game/enemies/base/PatrolEnemyCore.h"

namespace game {

void SpiderWalkSound::step(const PatrolEnemyCore& self, const char* walkState) {
    if (self.animInState(walkState))
        EnemyReach::playSound(kSound);
    else
        EnemyReach::stopSound(kSound);
}

} // namespace game
