#include "game/enemies/vampires/VampireBatController.h"

#include "engine/anim/Animator.h"
#include "engine/core/Reflect.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/RigidBody2D.h"
#include "game/enemies/base/EnemyReach.h"
#include "game/enemies/vampires/LadyoftheNightController.h"
#include "game/enemies/vampires/VampireLordControllerVer1.h"

namespace game {

ENGINE_REGISTER(VampireBatController)

void VampireBatController::awake() {
    instanceVampireBat = self<VampireBatController>();
}

const Flyer::Values& VampireBatController::batValues() {
    static const Values v{.flyTrigger = "vampire_bat_idle", .diveTrigger = "vampire_bat_attack"};
    return v;
}

void VampireBatController::ignoreVampires(Flyer& bat, engine::Collider2D& other) {
    const Object& touched = other.gameObject();
    if (const auto& lord = VampireLordControllerVer1::instanceVampireLord; !lord.empty())
        EnemyReach::ignoreCollisionWith(bat.gameObject(), touched, "Other Enemies", lord, &lord->enemy);
    if (const auto& lady = LadyoftheNightController::instanceLadyoftheNight; !lady.empty())
        EnemyReach::ignoreCollisionWith(bat.gameObject(), touched, "Ranged Enemies", lady, &lady->enemy);
}

void VampireBatController::reflect(engine::Reflector<VampireBatController>& r) {
    reflectKit(r, "VampireBat");
}

} // namespace game
