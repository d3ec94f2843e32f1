#pragma once
#include "game/enemies/forest/SpiderWebSpinnerKind.h"

namespace game {

// The web spinner that Zorkog calls into its fight; its death is counted by the boss, not by the level.
// Its published instance is its own, and its damage is never read: its webs hurt by the scene's spinner.
class SpiderWebSpinnerSpawnController : public SpiderWebSpinnerKind<SpiderWebSpinnerSpawnController> {
    ENGINE_BEHAVIOUR(SpiderWebSpinnerSpawnController, SpiderWebSpinnerKind<SpiderWebSpinnerSpawnController>)
  public:
    static inline Published<SpiderWebSpinnerSpawnController> instanceSpiderWebSpinner;

    static const PatrolValues& values();
    static void reflect(engine::Reflector<SpiderWebSpinnerSpawnController>& r);
};

} // namespace game
