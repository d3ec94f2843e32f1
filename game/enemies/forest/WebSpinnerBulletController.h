#pragma once
#include "game/enemies/base/Projectile.h"

namespace game {

// The web spat by the web spinners and by Zorkog: it flies straight along its own up axis and bursts on
// the hero or the ground. It deals nothing itself: its tag "Spider Web" lets the hero's health slow and
// hurt the hero. Once the hero is dead every web goes and the hero's slow is lifted.
class WebSpinnerBulletController : public Projectile {
    ENGINE_BEHAVIOUR(WebSpinnerBulletController, Projectile)
  public:
    bool checkWebSpinnerBullet = false;

    void update() override;

    static void reflect(engine::Reflector<WebSpinnerBulletController>& r);

  protected:
    const Values& values() const override;
};

} // namespace game
