#pragma once
#include <vector>

#include "game/GameTypes.h"

namespace game {

// The storyteller of the last level: flies in after the castle king's defeat, lands, carries the hero and the
// cargo chest away in a teleport and ends the level; its end-panel button leads to the closing cut scene.
class StoryTellerController : public engine::Behaviour {
    ENGINE_BEHAVIOUR(StoryTellerController, engine::Behaviour)
  public:
    static inline Published<StoryTellerController> instanceStoryTeller;

    Handle<Object> theStoryTeller;
    Handle<Object> storyTellerGroundPoint;
    Handle<engine::Animator> animTheStoryTeller;
    Handle<engine::Collider2D> storyTellerCol;
    bool storyTellerRescue = false;
    bool finishLastChapter = false;
    Handle<Object> LevelEndPanel;
    Prefab teleportCloud;
    Handle<Object> playerBrannok;
    Handle<Object> cargoChest;
    std::vector<Handle<engine::SpriteRenderer>> rendererBrannok;
    std::vector<Handle<engine::Button>> buttonBrannok;

    void awake() override;
    void start() override;
    void update() override;

    void storyTellerFlyingSFX();
    void startEndLevelFunc();
    void teleportFUNC();
    void toCutScene();
    Routine startEndLevelCO();
    Routine teleportCO();
    Routine toCutSceneCo();

    static void reflect(engine::Reflector<StoryTellerController>& r);
};

} // namespace game
