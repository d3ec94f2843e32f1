#pragma once
#include "game/GameTypes.h"

namespace game {

// A floor plate that opens its hatchway once, when the hero first steps on it.
class HatchwayTrigger : public engine::Behaviour {
    ENGINE_BEHAVIOUR(HatchwayTrigger, engine::Behaviour)
  public:
    Handle<engine::BoxCollider2D> theCol;
    Handle<engine::Animator> hatchwayAnim;
    Handle<engine::Animator> triggerAnim;
    bool triggerEnabled = false;

    void start() override;
    void onTriggerEnter2D(engine::Collider2D& other) override;
    Routine waitToPlaySFX();

    static void reflect(engine::Reflector<HatchwayTrigger>& r);
};

} // namespace game
