#pragma once
#include "game/enemies/base/EnemiesBase.h"

namespace game {

// The pirate captain of "Chapter 3-3". Only what the arrival zone calls so far.
// Bosses publish on their first frame, so one must be switched on before anything calls it.
class PirateBossController : public EnemiesBase {
    ENGINE_BEHAVIOUR(PirateBossController, EnemiesBase)
  public:
    static inline Handle<PirateBossController> instancePirateBoss;

    Handle<Object> pirateBossStoryPanel;

    void start() override;
    void activateGive500SPButton();

    static void reflect(engine::Reflector<PirateBossController>& r);
};

} // namespace game
