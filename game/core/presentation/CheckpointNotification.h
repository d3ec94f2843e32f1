#pragma once
#include "game/GameTypes.h"

namespace game {

// The notice that a checkpoint is near: shown once, for two seconds, with a sound.
class CheckpointNotification : public engine::Behaviour {
    ENGINE_BEHAVIOUR(CheckpointNotification, engine::Behaviour)
  public:
    Handle<engine::Image> checkpointFoundPanel;
    float fadeSpeed = 2;
    bool shouldAppear = false;
    bool shouldNotAppear = false;
    Handle<engine::BoxCollider2D> checkpointCollider;

    void update() override;
    void onTriggerEnter2D(engine::Collider2D& other) override;

    static void reflect(engine::Reflector<CheckpointNotification>& r);
};

} // namespace game
