#include "game/enemies/castle/AtraDarkballController.h"

#include "engine/core/Reflect.h"
#include "engine/core/Time.h"
#include "engine/physics/RigidBody2D.h"
#include "game/enemies/castle/AtraDemonessController.h"
#include "game/enemies/vampires/DarkballFadeScreenController.h"

namespace game {

ENGINE_REGISTER(AtraDarkballController)

const Projectile::Values& AtraDarkballController::values() const {
    static const Values v{.burstsOn = Protected::SkillAlone, .burstSound = 25};
    return v;
}

void AtraDarkballController::start() {
    Projectile::start();
    theRBAtraDarkball = gameObject().getComponent<engine::RigidBody2D>();
}

// Its sideways drift is whatever the body has; the fall is set anew each frame.
void AtraDarkballController::fly() {
    if (!theRBAtraDarkball.alive()) return;
    const float vx = theRBAtraDarkball->velocity().x;
    theRBAtraDarkball->setVelocity({vx, -speed * engine::Time::deltaTime()});
}

// With no demoness ever created in the run there is no damage to deal; the darkening and the burst still
// come.
std::optional<int> AtraDarkballController::damage() const {
    const auto& demoness = AtraDemonessController::instanceAtraDemoness;
    if (demoness.empty()) return std::nullopt;
    return demoness->attackDamage;
}

void AtraDarkballController::onHeroHit() {
    DarkballFadeScreenController::instanceDarkballFadeScreenController.call(
        &DarkballFadeScreenController::darkenTheScreenFunc);
}

void AtraDarkballController::reflect(engine::Reflector<AtraDarkballController>& r) {
    reflectKit(r, "darkball", "atraDarkballExplosion");
    r.field("moveRight", &AtraDarkballController::moveRight)
        .field("theRBAtraDarkball", &AtraDarkballController::theRBAtraDarkball);
}

} // namespace game
