#pragma once
#include "game/enemies/base/EnemiesBase.h"

namespace game {

// Zorkog, the spider boss of "Chapter 4-3". Only what the arrival zone calls so far.
// Bosses publish on their first frame, so one must be switched on before anything calls it.
class ZorkogController : public EnemiesBase {
    ENGINE_BEHAVIOUR(ZorkogController, EnemiesBase)
  public:
    static inline Handle<ZorkogController> instanceZorkog;

    void start() override;
    void waitForStoryPanel();

    static void reflect(engine::Reflector<ZorkogController>& r);
};

} // namespace game
