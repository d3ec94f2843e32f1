#pragma once
#include "game/enemies/base/EnemiesBase.h"

namespace game {

// The Grim Reaper of "Chapter 6-3". Only what the arrival zone calls so far.
// Bosses publish on their first frame, so one must be switched on before anything calls it.
class GrimReaperController : public EnemiesBase {
    ENGINE_BEHAVIOUR(GrimReaperController, EnemiesBase)
  public:
    static inline Handle<GrimReaperController> instanceGrimReaper;

    void start() override;
    void waitForStoryPanel();

    static void reflect(engine::Reflector<GrimReaperController>& r);
};

} // namespace game
