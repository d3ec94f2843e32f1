#include "game/enemies/undead/IceGround.h"

#include "engine/core/Reflect.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/RigidBody2D.h"
#include "game/core/hero/PlayerController.h"

namespace game {

ENGINE_REGISTER(IceGround)

// The vertical part carries the hero's own vertical speed, as the floor has always pushed.
void IceGround::onCollisionStay2D(engine::Collision2D& c) {
    if (c.gameObject().tag != "Brannok") return;
    const auto& hero = PlayerController::instance;
    if (hero.empty() || !hero->theRB.alive()) return;
    engine::RigidBody2D& rb = *hero->theRB;
    rb.addForce({side() * slideSpeed * hero->moveSpeed, rb.velocity().y});
    hero->CreateDust();
}

} // namespace game
