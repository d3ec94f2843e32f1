/*
 * Passes each trigger entry to the shared objective code along with the banner and both its
 * effects; whether the touch counts is decided there, since nothing is tested here.
 */
#include "game/enemies/orcs/OrcBannerController.h"

#include "engine/core/Reflect.h"
#include "engine/render/ParticleSystem.h"
#include "game/enemies/base/EnemyReach.h"

namespace game {

ENGINE_REGISTER(OrcBannerController)

void OrcBannerController::onTriggerEnter2D(engine::Collider2D& other) {
    EnemyReach::takeObjective(gameObject(), other, orcBannerParticleEffect, pickUpEffect);
}

void OrcBannerController::reflect(engine::Reflector<OrcBannerController>& r) {
    r.field("pickUpEffect", &OrcBannerController::pickUpEffect)
        .field("orcBannerParticleEffect", &OrcBannerController::orcBannerParticleEffect);
}

} // namespace game
