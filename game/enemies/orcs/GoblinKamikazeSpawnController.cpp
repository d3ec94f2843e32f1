#include "game/enemies/orcs/GoblinKamikazeSpawnController.h"

#include "engine/anim/Animator.h"
#include "engine/core/Reflect.h"
#include "engine/physics/RigidBody2D.h"
#include "game/enemies/orcs/TheFilthController.h"

namespace game {

ENGINE_REGISTER(GoblinKamikazeSpawnController)

const PatrolValues& GoblinKamikazeSpawnController::values() {
    static constexpr PatrolValues v = kindValues(20, countForBoss<TheFilthController::instanceTheFilth>);
    return v;
}

// Lowers the boss's count even after a killing blow did: The Filth takes every count at or below 0 alike.
// The dead flag keeps the spike trap from setting it off twice.
void GoblinKamikazeSpawnController::goblinKamikazeAttackFUNC() {
    explode();
    countForBoss<TheFilthController::instanceTheFilth>();
    dead = true;
}

void GoblinKamikazeSpawnController::reflect(engine::Reflector<GoblinKamikazeSpawnController>& r) {
    reflectKind(r);
}

} // namespace game
