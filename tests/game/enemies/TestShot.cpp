#include "TestShot.h"

#include "game/enemies/base/EnemyReach.h"

ENGINE_REGISTER(TestShot)

void TestShot::onHeroHit() {
    ++heroHits;
    heroOpenAtHit = game::EnemyReach::heroOpen();
}
