/*
 * Adds a flight clip to the freezing shot, running the base start before the animator is
 * triggered.
 */
#include "game/enemies/undead/NecromancerIceballController.h"

#include "engine/anim/Animator.h"
#include "engine/core/Reflect.h"

namespace game {

ENGINE_REGISTER(NecromancerIceballController)

void NecromancerIceballController::start() {
    Projectile::start();
    anim = gameObject().getComponent<engine::Animator>();
    // An iceball whose object has no animator skips only the clip; the base start has already run.
    if (anim.alive()) anim->setTrigger("iceball");
}

void NecromancerIceballController::reflect(engine::Reflector<NecromancerIceballController>& r) {
    r.field("anim", &NecromancerIceballController::anim);
    reflectKit(r, "iceball", "iceballExplosion");
}

} // namespace game
