/*
 * Prepares an iceball for flight and tells the shared projectile code how much it hurts. Starting
 * finds the hero by tag and the ball's own animator, runs the shared start and then sets the
 * animation trigger. The damage follows the published ice drake, so a newly woken one also changes
 * balls already flying.
 */
#include "game/enemies/drakes/IceballController.h"

#include "engine/anim/Animator.h"
#include "engine/core/Reflect.h"
#include "engine/core/World.h"
#include "game/enemies/drakes/IceDrakeController.h"

namespace game {

ENGINE_REGISTER(IceballController)

const Projectile::Values& IceballController::values() const {
    static const Values v{.endsWhenHeroDies = true};
    return v;
}

// With no ice drake ever made in the run there is no damage to deal: the ball only bursts.
std::optional<int> IceballController::damage() const {
    return lastPublished(IceDrakeController::instanceIceDrake, &IceDrakeController::attackDamageIceDrake);
}

void IceballController::start() {
    Object* hero = gameObject().world().findWithTag("Brannok");
    // A missing hero gives an empty handle in place of a null pointer.
    playerBrannok = hero ? hero->handle() : Handle<Object>();
    anim = gameObject().getComponent<engine::Animator>();
    Projectile::start();
    if (anim.alive()) anim->setTrigger("iceball");
}

void IceballController::reflect(engine::Reflector<IceballController>& r) {
    using C = IceballController;
    r.field("playerBrannok", &C::playerBrannok)
        .field("checkIceball", &C::checkIceball)
        .field("anim", &C::anim);
    reflectKit(r, "iceball", "iceballExplosion");
}

} // namespace game
