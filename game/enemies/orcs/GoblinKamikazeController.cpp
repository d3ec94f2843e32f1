#include "game/enemies/orcs/GoblinKamikazeController.h"

#include "engine/anim/Animator.h"
#include "engine/core/Reflect.h"
#include "engine/physics/RigidBody2D.h"

namespace game {

ENGINE_REGISTER(GoblinKamikazeController)

const PatrolValues& GoblinKamikazeController::values() {
    static constexpr PatrolValues v = kindValues(10, nullptr);
    return v;
}

// A blast after a killing blow is not counted twice: the death counted it already.
void GoblinKamikazeController::goblinKamikazeAttackFUNC() {
    if (!dead) EnemyReach::countMobKill();
    explode();
}

void GoblinKamikazeController::reflect(engine::Reflector<GoblinKamikazeController>& r) {
    reflectKind(r);
}

} // namespace game
