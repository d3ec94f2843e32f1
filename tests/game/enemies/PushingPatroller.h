#pragma once
#include "game/enemies/base/PatrolEnemy.h"

// A pushing patroller for the tests, with the rock drake's numbers: no chapter-1 class uses the pushing form,
// and later chapters' classes are built on exactly these shared steps.
class PushingPatroller : public game::PatrolEnemy<PushingPatroller> {
    ENGINE_BEHAVIOUR(PushingPatroller, game::PatrolEnemy<PushingPatroller>)
  public:
    static const game::PatrolValues& values();
    static void reflect(engine::Reflector<PushingPatroller>& r);
};
