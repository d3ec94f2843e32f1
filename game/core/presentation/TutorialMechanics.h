#pragma once
#include "game/GameTypes.h"

namespace game {

// A tutorial hint: shown while the hero stands in its zone, faded away when it leaves.
class TutorialMechanics : public engine::Behaviour {
    ENGINE_BEHAVIOUR(TutorialMechanics, engine::Behaviour)
  public:
    Handle<engine::Image> objectToActivate;
    float fadeSpeed = 2;
    bool shouldAppear = false;
    bool shouldNotAppear = false;

    void update() override;
    void onTriggerEnter2D(engine::Collider2D& other) override;
    void onTriggerExit2D(engine::Collider2D& other) override;

    static void reflect(engine::Reflector<TutorialMechanics>& r);
};

} // namespace game
