#include "game/enemies/pirates/PirateGunslingerBulletController.h"

#include "engine/core/Reflect.h"
#include "game/enemies/pirates/PirateGunslingerController.h"

namespace game {

ENGINE_REGISTER(PirateGunslingerBulletController)

const Projectile::Values& PirateGunslingerBulletController::values() const {
    static const Values v{.endsWhenHeroDies = true};
    return v;
}

// With no gunslinger ever made in the run there is no damage to deal: the bullet only bursts.
std::optional<int> PirateGunslingerBulletController::damage() const {
    return lastPublished(PirateGunslingerController::instancePirateGunslinger,
                         &PirateGunslingerController::attackDamagePirateGunslinger);
}

void PirateGunslingerBulletController::reflect(engine::Reflector<PirateGunslingerBulletController>& r) {
    r.field("playerBrannok", &PirateGunslingerBulletController::playerBrannok);
    reflectKit(r, "pirateGunslingerBullet", "bulletExplosion");
}

} // namespace game
