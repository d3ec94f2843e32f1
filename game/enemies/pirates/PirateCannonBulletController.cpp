#include "game/enemies/pirates/PirateCannonBulletController.h"

namespace game {

ENGINE_REGISTER(PirateCannonBulletController)

void PirateCannonBulletController::awake() {
    instanceCannonBulletRight = self<PirateCannonBulletController>();
}

void PirateCannonBulletController::reflect(engine::Reflector<PirateCannonBulletController>& r) {
    reflectBall(r);
}

} // namespace game
