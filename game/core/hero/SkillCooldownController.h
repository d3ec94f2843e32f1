#pragma once
#include "game/GameTypes.h"

namespace game {

// The Invincible button's dial: full when the skill is used, emptying over the skill's cooldown.
class SkillCooldownController : public engine::Behaviour {
    ENGINE_BEHAVIOUR(SkillCooldownController, engine::Behaviour)
  public:
    Handle<engine::Image> ultimateCooldownImageBrannok;
    float ultimateCooldownBrannok = 0;
    bool isCooldownBrannok = false;

    void start() override;
    void update() override;

    static void reflect(engine::Reflector<SkillCooldownController>& r);
};

} // namespace game
