#pragma once
#include <vector>

#include "game/GameTypes.h"

namespace game {

// A chest, a soul orb or a heart orb, by its flags.
class PickUp : public engine::Behaviour {
    ENGINE_BEHAVIOUR(PickUp, engine::Behaviour)
  public:
    bool isSoulPoint = false;
    bool isHeal = false;
    bool isCollected = false;
    Prefab pickupEffect;
    Handle<engine::Animator> chestAnim;
    Handle<engine::ParticleSystem> chestParticleEffect;
    std::vector<Handle<Object>> soulPointsIns;
    std::vector<Handle<Object>> healthPointsIns;
    Prefab soulPoints;
    Prefab healthPoints;
    float forceMultiplier = 10;

    void CollectChest();
    void onTriggerEnter2D(engine::Collider2D& other) override;
    void onCollisionEnter2D(engine::Collision2D& c) override;

    static void reflect(engine::Reflector<PickUp>& r);

  private:
    void take(Object& other);
    // Removes the orb at the end of the frame and leaves its effect in its place.
    void vanish();
};

} // namespace game
