#pragma once
#include "game/enemies/base/EnemiesBase.h"

namespace game {

// The hidden bandit assassin. Only what the hero's activation zones use so far.
class BanditAssassinController : public EnemiesBase {
    ENGINE_BEHAVIOUR(BanditAssassinController, EnemiesBase)
public:
    static inline Handle<BanditAssassinController> instanceBanditAssassin;
    bool banditAssassinWakeUp = false;

    void awake() override;

    static void reflect(engine::Reflector<BanditAssassinController>& r);
};

} // namespace game
