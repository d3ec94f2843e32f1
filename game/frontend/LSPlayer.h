#pragma once
#include "game/GameTypes.h"

namespace game {

class LSManager;
class MapPoint;

// The marker on the level-select map: steps along the graph with the arrows, shows the info panel of the
// open level it stands on, and starts that level with the play button.
class LSPlayer : public engine::Behaviour {
    ENGINE_BEHAVIOUR(LSPlayer, engine::Behaviour)
  public:
    static inline Published<LSPlayer> lsPlayerInstance;

    Handle<MapPoint> currentPoint;
    float moveSpeed = 3;
    bool levelLoading = false;
    Handle<LSManager> theManager;
    Handle<Object> moveLeft, moveRight, moveUp, moveDown;

    void awake() override;
    void update() override;

    void loadLevelButton();
    void SetNextPoint(const Handle<MapPoint>& nextPoint);

    // currentPoint is an open level with a scene to load.
    bool onOpenLevel() const;

    static void reflect(engine::Reflector<LSPlayer>& r);

  private:
    void stepAlongGraph();
};

} // namespace game
