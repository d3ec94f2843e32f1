#include "game/core/hero/KillPlayer.h"

#include "engine/core/Reflect.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/GameCalls.h"
#include "game/core/hero/PlayerHealthController.h"

namespace game {

ENGINE_REGISTER(KillPlayer)

// Health and the bar are left as they are: the health controller's frame step stops the hero.
void KillPlayer::onTriggerEnter2D(engine::Collider2D& other) {
    auto& health = PlayerHealthController::instance;
    if (other.gameObject().tag != "Brannok" || !health.alive() || health->deathCheck) return;
    GameCalls::trigger(health->anim, "deathEffect");
    health->ultimateCounter = 0;
    health->ultimateParticles.call(&engine::ParticleSystem::stop);
    health->deathCheck = true;
    health->ultimateCheck = false;
    health->slowTimeOnDeath();
}

void KillPlayer::reflect(engine::Reflector<KillPlayer>& r) {
    (void)r;
}

} // namespace game
