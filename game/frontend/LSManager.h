#pragma once
#include <vector>

#include "game/GameTypes.h"

namespace game {

class LSPlayer;
class MapPoint;

// Places the marker on the level finished last and loads the chosen level after the map's fade.
class LSManager : public engine::Behaviour {
    ENGINE_BEHAVIOUR(LSManager, engine::Behaviour)
  public:
    Handle<LSPlayer> thePlayer;
    std::vector<Handle<MapPoint>> allPoints;

    void start() override;

    void LoadLevel();
    Routine LoadLevelCo();

    static void reflect(engine::Reflector<LSManager>& r);
};

} // namespace game
