/*
 * Opens a hatchway when the hero enters the trigger area. The lever sound and both animations
 * begin at once, while a routine plays the hatchway's own sound one second later. A flag then
 * keeps further entries from repeating it.
 */
#include "game/enemies/drakes/HatchwayTrigger.h"

#include "engine/anim/Animator.h"
#include "engine/core/Reflect.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/core/Sounds.h"
#include "game/enemies/base/EnemyReach.h"

namespace game {

ENGINE_REGISTER(HatchwayTrigger)

namespace {
constexpr float kHatchwaySoundDelay = 1;
} // namespace

void HatchwayTrigger::start() {
    triggerAnim = gameObject().getComponent<engine::Animator>();
    theCol = gameObject().getComponent<engine::BoxCollider2D>();
}

void HatchwayTrigger::onTriggerEnter2D(engine::Collider2D& other) {
    // Nothing in this class clears triggerEnabled, so after the first opening the hero's later
    // entries end here, as do those of other objects.
    if (other.gameObject().tag != "Brannok" || triggerEnabled) return;
    EnemyReach::playSound(Sounds::switchLever);
    // The wait lives in a routine so that the animations below need not wait for it.
    startRoutine(waitToPlaySFX());
    if (triggerAnim.alive()) triggerAnim->setTrigger("open_Trigger");
    if (hatchwayAnim.alive()) hatchwayAnim->setTrigger("open_Hatchway");
    triggerEnabled = true;
}

Routine HatchwayTrigger::waitToPlaySFX() {
    co_await engine::wait(kHatchwaySoundDelay);
    EnemyReach::playSound(Sounds::hatchway);
}

void HatchwayTrigger::reflect(engine::Reflector<HatchwayTrigger>& r) {
    using C = HatchwayTrigger;
    r.field("theCol", &C::theCol)
        .field("hatchwayAnim", &C::hatchwayAnim)
        .field("triggerAnim", &C::triggerAnim)
        .field("triggerEnabled", &C::triggerEnabled)
        .method("waitToPlaySFX", &C::waitToPlaySFX);
}

} // namespace game
