/*
 * Runs a slam cycle of waiting, falling, holding and rising, held in the slamming and resetting
 * flags. With both clear it waits for the hero; each later phase hands over to the next by
 * switching flags.
 */
#include "game/core/level/Slammer.h"

#include "engine/core/Reflect.h"
#include "engine/core/Time.h"
#include "game/core/hero/PlayerController.h"
#include "game/core/level/MoveTowards.h"

namespace game {

ENGINE_REGISTER(Slammer)

namespace {
constexpr float kTriggerDistance = 2;
} // namespace

void Slammer::start() {
    if (theSlammer.alive()) startPoint = theSlammer->position();
}

void Slammer::update() {
    if (!theSlammer.alive() || !slammerTarget.alive()) return;
    const float dt = engine::Time::deltaTime();
    const Vec2 target = slammerTarget->position();
    if (!slamming && !resetting) {
        const auto& hero = PlayerController::instance;
        // Distance is measured from the landing target, not from the raised slammer, and the limit
        // is exclusive: 1.9 units triggers a slam, exactly 2 does not.
        if (hero.alive() && Vec2::distance(target, hero->gameObject().position()) < kTriggerDistance) {
            slamming = true;
            waitCounter = waitAfterSlam;
        }
    }
    if (slamming) {
        // Arrival is judged on the step's own result: a position read back through a parent may differ by a
        // bit.
        const Vec2 next = moveTowards(theSlammer->position(), target, slamSpeed * dt);
        theSlammer->setPosition(next);
        if (next == target) {
            // The hold runs only once the target is reached, so a long fall does not shorten it.
            waitCounter -= dt;
            if (waitCounter <= 0) {
                slamming = false;
                resetting = true;
            }
        }
    }
    // Not an else branch, so the rise begins in the very frame the hold ends. The hero is not
    // checked until the rise is complete.
    if (resetting) {
        const Vec2 next = moveTowards(theSlammer->position(), startPoint, resetSpeed * dt);
        theSlammer->setPosition(next);
        if (next == startPoint) resetting = false;
    }
}

void Slammer::reflect(engine::Reflector<Slammer>& r) {
    r.field("theSlammer", &Slammer::theSlammer)
        .field("slammerTarget", &Slammer::slammerTarget)
        .field("startPoint", &Slammer::startPoint)
        .field("slamSpeed", &Slammer::slamSpeed)
        .field("waitAfterSlam", &Slammer::waitAfterSlam)
        .field("resetSpeed", &Slammer::resetSpeed)
        .field("waitCounter", &Slammer::waitCounter)
        .field("slamming", &Slammer::slamming)
        .field("resetting", &Slammer::resetting);
}

} // namespace game
