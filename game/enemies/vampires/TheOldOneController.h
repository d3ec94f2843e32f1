#pragma once
#include "game/enemies/base/EnemiesBase.h"

namespace game {

// The Old One, the vampire boss of "Chapter 5-3". Only what the arrival zone calls so far.
// Bosses publish on their first frame, so one must be switched on before anything calls it.
class TheOldOneController : public EnemiesBase {
    ENGINE_BEHAVIOUR(TheOldOneController, EnemiesBase)
  public:
    static inline Handle<TheOldOneController> instanceTheOldOne;

    void start() override;
    void waitForStoryPanel();

    static void reflect(engine::Reflector<TheOldOneController>& r);
};

} // namespace game
