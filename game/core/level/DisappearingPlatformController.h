#pragma once
#include <vector>

#include "game/GameTypes.h"

namespace game {

// A cloud platform: stands 4 seconds, then alternates about 3.9 seconds gone and 3.9 standing.
class DisappearingPlatformController : public engine::Behaviour {
    ENGINE_BEHAVIOUR(DisappearingPlatformController, engine::Behaviour)
  public:
    Handle<Object> dissappearingDustPoint;
    Prefab dissappearingDust;
    bool shouldAppear = false;
    Handle<Object> dissappearingPlatform;
    float platformWaitTime = 4;
    float platformCounterTime = 0;
    std::vector<Handle<engine::AudioSource>> cloudSFX; // 0 appear, 1 vanish

    void start() override;
    void update() override;

    static void reflect(engine::Reflector<DisappearingPlatformController>& r);

  private:
    void show(bool on);
    void spawnDust();
    // Plays cloudSFX[index] only when the hero is near enough to hear it.
    void playNearHero(size_t index);
};

} // namespace game
