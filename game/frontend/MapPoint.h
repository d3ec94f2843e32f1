#pragma once
#include <string>

#include "game/GameTypes.h"

namespace game {

class LSPlayer;

// One point of the level-select map's graph: a level or a junction. A level point works out on its first
// frame whether it is open and which star it shows, from the saved results.
class MapPoint : public engine::Behaviour {
    ENGINE_BEHAVIOUR(MapPoint, engine::Behaviour)
  public:
    Handle<MapPoint> up, right, down, left;
    bool isLevel = false;
    bool isLocked = false;
    std::string levelToLoad;
    std::string levelToCheck;
    std::string levelName;
    std::string levelStory;
    Handle<LSPlayer> thePlayer;
    int soulPointsCollected = 0;
    int chestsCollected = 0;
    int totalChests = 0;
    int mobsInLevel = 0;
    float mobs = 0;
    float mobsPlayerKilled = 0;
    Handle<Object> lockImage;
    Handle<Object> starComplete, starUncomplete;

    void start() override;

    // The level can be loaded: it is in the build list and its scene file exists. Levels still being made
    // stay closed on the map until their scene is there.
    static bool levelSceneExists(const std::string& scene);

    static void reflect(engine::Reflector<MapPoint>& r);

  private:
    void loadResults();
    void workOutLock();
    void workOutStar();
};

} // namespace game
