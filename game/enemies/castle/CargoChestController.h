#pragma once
#include <vector>

#include "game/GameTypes.h"

namespace game {

// The cargo chest of the closing cut scene: it runs the scene (two pictures of the storyteller, the chest
// opening in a white flash that frees the soul, then the elk and the raven), pays the one-time reward at the
// end of the first full viewing and leads on to the credits.
class CargoChestController : public engine::Behaviour {
    ENGINE_BEHAVIOUR(CargoChestController, engine::Behaviour)
  public:
    Handle<engine::Animator> animCargoChest;
    Handle<Object> elkenestSoul;
    Handle<Object> congratulationsPanel;
    std::vector<Handle<engine::Image>> imagesToActivate;
    float fadeSpeed = 2;
    bool image0StoryTellerShouldAppear = false;
    bool image1StoryTellerShouldAppear = false;
    bool lastChapterCutSceneReward = false;

    void start() override;
    void update() override;

    void toCreditsMenu();
    Routine cutSceneCO();
    Routine toCreditsMenuCO();

    static void reflect(engine::Reflector<CargoChestController>& r);

  private:
    void theEnding();
};

} // namespace game
