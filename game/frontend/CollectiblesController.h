#pragma once
#include "game/GameTypes.h"
#include "game/frontend/Currency.h"

namespace game {

// The currency header: the Soul and Gold Point totals on screen.
class CollectiblesController : public engine::Behaviour {
    ENGINE_BEHAVIOUR(CollectiblesController, engine::Behaviour)
  public:
    static inline Published<CollectiblesController> instanceCollectiblesController;

    Handle<engine::Text> soulPointsDisplay;
    int soulPointsTotal = 0;
    Handle<engine::Text> goldPointsDisplay;
    int goldPointsTotal = 0;

    void awake() override;
    void start() override;

    // Rewrites the header's display of one currency, when this scene has a header.
    static void showTotal(Currency currency, int total);

    static void reflect(engine::Reflector<CollectiblesController>& r);
};

} // namespace game
