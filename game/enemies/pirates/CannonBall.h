#pragma once
#include <string>

#include "game/GameTypes.h"

namespace game {

// A pirate cannon's ball, either hand: launched by the cannon, flown by the physics, it bursts on the hero
// (who then takes the last published cannon's damage, as the hero's own guards allow) or on the ground, and
// vanishes without a burst after its life. Each hand publishes itself in its own class on creation.
class CannonBall : public engine::Behaviour {
    ENGINE_BEHAVIOUR(CannonBall, engine::Behaviour)
  public:
    Handle<engine::RigidBody2D> theCannonBulletRB;
    Prefab cannonBulletExplosion;
    float CannonBulletCounter = 0;
    float CannonBulletLength = 5;

    void start() override;
    void update() override;
    void onCollisionEnter2D(engine::Collision2D& c) override;
    void launch(Vec2 velocity);
    Routine bombExplosionCO();

    template <class Self> static void reflectBall(engine::Reflector<Self>& r) {
        r.field("theCannonBulletRB", &CannonBall::theCannonBulletRB)
            .field("cannonBulletExplosion", &CannonBall::cannonBulletExplosion)
            .field("CannonBulletCounter", &CannonBall::CannonBulletCounter)
            .field("CannonBulletLength", &CannonBall::CannonBulletLength)
            .method("bombExplosionCO", &CannonBall::bombExplosionCO);
    }
};

} // namespace game
