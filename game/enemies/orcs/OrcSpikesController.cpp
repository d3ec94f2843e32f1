#include "game/enemies/orcs/OrcSpikesController.h"

#include "engine/core/Reflect.h"
#include "engine/physics/Collider2D.h"
#include "game/core/hero/PlayerHealthController.h"
#include "game/enemies/base/EnemyReach.h"
#include "game/enemies/orcs/GoblinKamikazeSpawnController.h"

namespace game {

ENGINE_REGISTER(OrcSpikesController)

// A goblin that died or blew up keeps its dead flag until it is removed, so none is set off twice.
void OrcSpikesController::onTriggerEnter2D(engine::Collider2D& other) {
    const std::string& tag = other.gameObject().tag;
    if (tag == "Brannok" && EnemyReach::heroAlive())
        PlayerHealthController::instance.call(&PlayerHealthController::DealDamageOrcSpikes);
    const auto& goblin = GoblinKamikazeSpawnController::instanceGoblinKamikaze;
    if (tag == "Other Enemies" && goblin.alive() && !goblin->dead) goblin->goblinKamikazeAttackFUNC();
}

void OrcSpikesController::reflect(engine::Reflector<OrcSpikesController>& r) {
    (void)r;
}

} // namespace game
