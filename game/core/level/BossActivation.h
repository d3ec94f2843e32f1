#pragma once
#include "game/GameTypes.h"

namespace game {

// The zone that wakes the level's boss and switches the level track for the boss track.
class BossActivation : public engine::Behaviour {
    ENGINE_BEHAVIOUR(BossActivation, engine::Behaviour)
  public:
    static inline Published<BossActivation> instanceBossActivation;

    Handle<Object> Boss;
    bool bossActivated = false;
    Handle<Object> divePoint0, divePoint1;

    void awake() override;
    void onTriggerEnter2D(engine::Collider2D& other) override;

    static void reflect(engine::Reflector<BossActivation>& r);
};

} // namespace game
