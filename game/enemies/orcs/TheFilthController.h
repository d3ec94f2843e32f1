#pragma once
#include "game/enemies/base/EnemiesBase.h"

namespace game {

// The Filth of "Chapter 7-3". Only what the arrival zone calls so far.
// Bosses publish on their first frame, so one must be switched on before anything calls it.
class TheFilthController : public EnemiesBase {
    ENGINE_BEHAVIOUR(TheFilthController, EnemiesBase)
  public:
    static inline Handle<TheFilthController> instanceTheFilth;

    int spawnNumber = 0; // goblins it has called that are still about; each one's end lowers it

    void start() override;
    void waitForStoryPanel();

    static void reflect(engine::Reflector<TheFilthController>& r);
};

} // namespace game
