#pragma once
#include "game/enemies/base/EnemiesBase.h"

namespace game {

// The castle king of "Chapter 9". Only what the arrival zone calls so far.
// Bosses publish on their first frame, so one must be switched on before anything calls it.
class AtraKingController : public EnemiesBase {
    ENGINE_BEHAVIOUR(AtraKingController, EnemiesBase)
  public:
    static inline Handle<AtraKingController> instanceAtraKing;

    void start() override;
    void waitForStoryPanel();

    static void reflect(engine::Reflector<AtraKingController>& r);
};

} // namespace game
