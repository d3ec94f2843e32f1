/*
 * Prepares a fireball for flight and tells the shared projectile code how much it hurts. Starting
 * finds the hero by tag and the ball's own animator, runs the shared start and then sets the
 * animation trigger. The damage is read from the published drake when it is asked for, not stored
 * at launch.
 */
#include "game/enemies/drakes/FireballController.h"

#include "engine/anim/Animator.h"
#include "engine/core/Reflect.h"
#include "engine/core/World.h"
#include "game/enemies/drakes/FireDrakeController.h"

namespace game {

ENGINE_REGISTER(FireballController)

const Projectile::Values& FireballController::values() const {
    static const Values v{.endsWhenHeroDies = true};
    return v;
}

// With no fire drake ever made in the run there is no damage to deal: the ball only bursts.
std::optional<int> FireballController::damage() const {
    return lastPublished(FireDrakeController::instanceFireDrake, &FireDrakeController::attackDamageFireDrake);
}

void FireballController::start() {
    Object* hero = gameObject().world().findWithTag("Brannok");
    // A scene without a tagged hero leaves an empty handle, and the ball still starts.
    playerBrannok = hero ? hero->handle() : Handle<Object>();
    anim = gameObject().getComponent<engine::Animator>();
    Projectile::start();
    if (anim.alive()) anim->setTrigger("fireball");
}

void FireballController::reflect(engine::Reflector<FireballController>& r) {
    using C = FireballController;
    r.field("playerBrannok", &C::playerBrannok)
        .field("checkFireball", &C::checkFireball)
        .field("anim", &C::anim);
    reflectKit(r, "fireball", "fireballExplosion");
}

} // namespace game
