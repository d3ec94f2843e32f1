#pragma once
#include "game/enemies/forest/SpiderHunterKind.h"

namespace game {

// The spider hunter that Zorkog calls into its fight: the hunter with a few changed steps; its death is
// counted by the boss, not by the level. Its published instance is its own.
class SpiderHunterSpawnController : public SpiderHunterKind<SpiderHunterSpawnController> {
    ENGINE_BEHAVIOUR(SpiderHunterSpawnController, SpiderHunterKind<SpiderHunterSpawnController>)
  public:
    static inline Published<SpiderHunterSpawnController> instanceSpiderHunter;

    static const PatrolValues& values();
    static void reflect(engine::Reflector<SpiderHunterSpawnController>& r);
};

} // namespace game
