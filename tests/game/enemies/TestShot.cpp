/*
 * Counts hits on the hero and keeps the latest hit's heroOpen reading.
 */
#include "TestShot.h"

#include "engine/core/Reflect.h"
#include "game/enemies/base/EnemyReach.h"

ENGINE_REGISTER(TestShot)

void TestShot::onHeroHit() {
    ++heroHits;
    heroOpenAtHit = game::EnemyReach::heroOpen();
}
