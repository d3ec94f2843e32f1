#include "game/enemies/pirates/PirateCannonBulletControllerLeft.h"

namespace game {

ENGINE_REGISTER(PirateCannonBulletControllerLeft)

void PirateCannonBulletControllerLeft::awake() {
    instanceCannonBulletLeft = self<PirateCannonBulletControllerLeft>();
}

void PirateCannonBulletControllerLeft::reflect(engine::Reflector<PirateCannonBulletControllerLeft>& r) {
    reflectBall(r);
}

} // namespace game
