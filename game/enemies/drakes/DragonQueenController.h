#pragma once
#include "game/enemies/base/EnemiesBase.h"

namespace game {

// The dragon queen of "Chapter 2-3". Only what the arrival zone calls so far.
// Bosses publish on their first frame, so one must be switched on before anything calls it.
class DragonQueenController : public EnemiesBase {
    ENGINE_BEHAVIOUR(DragonQueenController, EnemiesBase)
  public:
    static inline Handle<DragonQueenController> instanceDragonQueenMoreth;

    void start() override;
    void waitForStoryPanel();

    static void reflect(engine::Reflector<DragonQueenController>& r);
};

} // namespace game
