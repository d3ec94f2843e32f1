#include "game/enemies/vampires/VampireBatSpawnController.h"

#include "engine/anim/Animator.h"
#include "engine/core/Reflect.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/RigidBody2D.h"
#include "game/enemies/vampires/TheOldOneController.h"
#include "game/enemies/vampires/VampireBatController.h"

namespace game {

ENGINE_REGISTER(VampireBatSpawnController)

void VampireBatSpawnController::awake() {
    instanceVampireBat = self<VampireBatSpawnController>();
}

const Flyer::Values& VampireBatSpawnController::values() const {
    return VampireBatController::batValues();
}

void VampireBatSpawnController::countDeath() {
    if (const auto& boss = TheOldOneController::instanceTheOldOne; !boss.empty()) boss->spawnNumber -= 1;
}

void VampireBatSpawnController::touched(engine::Collider2D& other) {
    VampireBatController::ignoreVampires(*this, other);
}

void VampireBatSpawnController::reflect(engine::Reflector<VampireBatSpawnController>& r) {
    reflectKit(r, "VampireBat");
}

} // namespace game
