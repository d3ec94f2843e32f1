#include "game/enemies/undead/DivePointController.h"

#include "engine/core/Reflect.h"
#include "engine/physics/RigidBody2D.h"
#include "game/enemies/undead/GrimReaperController.h"

namespace game {

ENGINE_REGISTER(DivePointController)

void DivePointController::update() {
    const auto& boss = GrimReaperController::instanceGrimReaper;
    if (!boss.alive() || !theRBDivePoint.alive()) return;
    const Vec2 toBoss = normalised(boss->gameObject().position() - gameObject().position());
    theRBDivePoint->setVelocityX(toBoss.x * moveSpeedDivePoint);
}

// A dive point right on the boss would otherwise divide by zero and fly off as NaN.
Vec2 DivePointController::normalised(Vec2 v) {
    const float len = v.length();
    return len > 0 ? v / len : Vec2{0, 0};
}

void DivePointController::reflect(engine::Reflector<DivePointController>& r) {
    r.field("moveSpeedDivePoint", &DivePointController::moveSpeedDivePoint)
        .field("theRBDivePoint", &DivePointController::theRBDivePoint);
}

} // namespace game
