#pragma once
#include <string_view>

#include "game/GameTypes.h"

namespace game {

// The one manager of a level: its counters and objective line, and the four ways a run moves on:
// the end of the level, the respawn, the restart and the return to the map.
class LevelManager : public engine::Behaviour {
    ENGINE_BEHAVIOUR(LevelManager, engine::Behaviour)
  public:
    static inline Published<LevelManager> instance;

    float waitToRespawn = 2;
    int soulPointsCollected = 0;
    int chestsCollected = 0;
    int enemiesKilledInLevel = 0;
    Handle<engine::RigidBody2D> theRB;
    Handle<engine::Animator> animBrannok;
    float Enemies = 0;
    float Chests = 0;
    float Mobs = 0;
    float mobsPlayerKilled = 0;
    Handle<engine::Text> objectiveText;
    Handle<engine::Image> objectivesFalseIcon, objectivesTrueIcon;
    Handle<Object> LevelEndPanel;
    Handle<engine::Animator> levelEndPanelAnim;
    Handle<Object> levelEndSilverStar, levelEndGoldStar;
    Handle<Object> plusFiftyRewards;
    // The chapter reward flags, in level order (keys in SaveKeys::chapterRewards).
    bool theSearch = false, villainsTraitors = false, theBoss = false, fireIceRock0 = false,
         fireIceRock1 = false, theHunt = false, landOfThieves = false, gunsSwords = false,
         ayeAyeCaptain = false, intoTheForest0 = false, intoTheForest1 = false, ıAmHungry = false,
         bloodMagic = false, gatheringDarkness = false, theTreacherousOne = false, corpseThieves = false,
         coldWar = false, faceOfDeath = false, theAlliance0 = false, theAlliance1 = false, magicSteel = false,
         painDespair0 = false, painDespair1 = false, noTurningBack = false, beginningOfTheEnd = false;
    // One end of level per run: a second touch of the exit must not pay the run twice.
    bool levelEnded = false;

    void awake() override;
    void start() override;
    void update() override;

    void EndLevel();
    void RespawnPlayer();
    void restartLevel();
    void toMapMenu();
    Routine EndLevelCo();
    Routine RespawnCo();
    Routine restartLevelCo();
    Routine toMapMenuCo();

    // The flag of the level at `index` in SaveKeys::levels.
    bool& rewardFlag(int index);

    static void reflect(engine::Reflector<LevelManager>& r);

  private:
    // Steps of the end of level: the saved results, then the star and the first gold-star reward.
    void saveResults();
    void showStar();
};

} // namespace game
