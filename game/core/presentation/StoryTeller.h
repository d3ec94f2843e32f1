#pragma once
#include "game/GameTypes.h"

namespace game {

// A story text zone: its panel fades in while the hero stands in the zone and out when it leaves.
// Published on its first frame; the bosses hide its panel when their own story panel opens.
class StoryTeller : public engine::Behaviour {
    ENGINE_BEHAVIOUR(StoryTeller, engine::Behaviour)
  public:
    static inline Published<StoryTeller> instanceStoryTeller;

    Handle<engine::Image> objectToActivate;
    float fadeSpeed = 2;
    bool shouldAppear = false;
    bool shouldNotAppear = false;

    void start() override;
    void update() override;
    void onTriggerEnter2D(engine::Collider2D& other) override;
    void onTriggerExit2D(engine::Collider2D& other) override;

    static void reflect(engine::Reflector<StoryTeller>& r);
};

} // namespace game
