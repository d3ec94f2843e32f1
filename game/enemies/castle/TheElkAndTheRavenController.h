#pragma once
#include <vector>

#include "game/GameTypes.h"

namespace game {

// The two pictures of the elk and the raven in the closing cut scene, each faded in and out on the cargo
// chest's command.
class TheElkAndTheRavenController : public engine::Behaviour {
    ENGINE_BEHAVIOUR(TheElkAndTheRavenController, engine::Behaviour)
  public:
    static inline Published<TheElkAndTheRavenController> instanceTheElkTheRaven;
    std::vector<Handle<engine::Image>> imagesToActivate;
    float fadeSpeed = 2;
    bool image0TheElkTheRavenAppear = false;
    bool image1TheElkTheRavenAppear = false;

    void start() override;
    void update() override;

    static void reflect(engine::Reflector<TheElkAndTheRavenController>& r);
};

} // namespace game
