/*
 * Fills in what Projectile asks of an arrow: default values, damage looked up through the
 * published bowman, and the hero found by tag.
 */
#include "game/enemies/bandits/BanditBowmanArrowController.h"

#include "engine/core/Reflect.h"
#include "engine/core/World.h"
#include "game/enemies/bandits/BanditBowmanController.h"

namespace game {

ENGINE_REGISTER(BanditBowmanArrowController)

const Projectile::Values& BanditBowmanArrowController::values() const {
    static const Values v{};
    return v;
}

// The last published bowman's, whoever shot; with no bowman ever there is none to deal.
std::optional<int> BanditBowmanArrowController::damage() const {
    return lastPublished(BanditBowmanController::instance, &BanditBowmanController::attackDamageBanditBowman);
}

void BanditBowmanArrowController::start() {
    Object* hero = gameObject().world().findWithTag("Brannok");
    // With no tagged hero in the world the handle is left empty.
    playerBrannok = hero ? hero->handle() : Handle<Object>();
    // Runs last, so the hero handle is already filled when the shared start begins.
    Projectile::start();
}

void BanditBowmanArrowController::reflect(engine::Reflector<BanditBowmanArrowController>& r) {
    r.field("playerBrannok", &BanditBowmanArrowController::playerBrannok);
    reflectKit(r, "arrow", "banditBowmanArrowExplosion");
}

} // namespace game
