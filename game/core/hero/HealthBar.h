#pragma once
#include "engine/ui/Gradient.h"
#include "game/GameTypes.h"

namespace game {

// The health slider; its fill takes its colour from a gradient by the share of health left.
class HealthBar : public engine::Behaviour {
    ENGINE_BEHAVIOUR(HealthBar, engine::Behaviour)
  public:
    static inline Published<HealthBar> instance;

    Handle<engine::Slider> slider;
    engine::Gradient gradient;
    Handle<engine::Image> fill;

    void awake() override;
    void SetMaxHealth(int health);
    void SetHealth(int health);

    static void reflect(engine::Reflector<HealthBar>& r);
};

} // namespace game
