#pragma once
#include "game/GameTypes.h"

namespace game {

// The panel of short looping clips that show the four skills.
class TutorialVideosController : public engine::Behaviour {
    ENGINE_BEHAVIOUR(TutorialVideosController, engine::Behaviour)
  public:
    Handle<Object> panelToOpen;
    Handle<engine::Animator> gifAnim;

    void openSlashCut();
    void openStab();
    void openSwordOfStars();
    void openInvincible();
    void closePanel();

    static void reflect(engine::Reflector<TutorialVideosController>& r);

  private:
    void open(const char* clip);
};

} // namespace game
