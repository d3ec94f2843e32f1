/*
 * Launches the hero upward when it enters the trigger, with an animation and a sound, which play
 * even if the hero's body is gone.
 */
#include "game/core/level/BouncePad.h"

#include "engine/anim/Animator.h"
#include "engine/core/Reflect.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/RigidBody2D.h"
#include "game/core/GameCalls.h"
#include "game/core/Sounds.h"
#include "game/core/hero/PlayerController.h"

namespace game {

ENGINE_REGISTER(BouncePad)

void BouncePad::start() {
    animBouncePad = gameObject().getComponent<engine::Animator>();
}

void BouncePad::onTriggerEnter2D(engine::Collider2D& other) {
    if (other.gameObject().tag != "Brannok") return;
    // The vertical speed is replaced, not added to: a hero falling at -12 onto a pad with
    // bounceForce 20 leaves at 20.
    if (const auto& hero = PlayerController::instance; hero.alive() && hero->theRB.alive())
        hero->theRB->setVelocity({hero->theRB->velocity().x, bounceForce});
    animBouncePad.call(&engine::Animator::setTrigger, std::string_view("Bounce"));
    GameCalls::playSound(Sounds::bouncePad);
}

void BouncePad::reflect(engine::Reflector<BouncePad>& r) {
    r.field("animBouncePad", &BouncePad::animBouncePad).field("bounceForce", &BouncePad::bounceForce);
}

} // namespace game
