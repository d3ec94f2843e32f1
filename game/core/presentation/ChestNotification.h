#pragma once
#include "game/GameTypes.h"

namespace game {

// The notice that a chest is near: shown once, for two seconds, with a sound.
class ChestNotification : public engine::Behaviour {
    ENGINE_BEHAVIOUR(ChestNotification, engine::Behaviour)
  public:
    Handle<engine::Image> chestFoundPanel;
    float fadeSpeed = 2;
    bool shouldAppear = false;
    bool shouldNotAppear = false;
    Handle<engine::BoxCollider2D> chestBoxCollider;

    void update() override;
    void onTriggerEnter2D(engine::Collider2D& other) override;

    static void reflect(engine::Reflector<ChestNotification>& r);
};

} // namespace game
