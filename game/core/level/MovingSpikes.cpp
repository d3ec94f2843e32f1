/*
 * Drives a spike between its starting position and a target in fixed steps, after an optional
 * initial delay. Two flags, spike and resetting, select the phase, and both phases share
 * moveAndHold and its single hold timer.
 */
#include "game/core/level/MovingSpikes.h"

#include "engine/core/Reflect.h"
#include "engine/core/Time.h"
#include "game/core/level/MoveTowards.h"

namespace game {

ENGINE_REGISTER(MovingSpikes)

namespace {
constexpr float kHold = 3;
} // namespace

void MovingSpikes::start() {
    if (theSpike.alive()) startPoint = theSpike->position();
    // With both flags at their default of false neither phase would run, so this starts the cycle
    // with a stab.
    spike = true;
}

bool MovingSpikes::moveAndHold(Vec2 goal, float speed, float dt) {
    // Arrival is judged on the step's own result: a position read back through a parent may differ by a bit.
    const Vec2 next = moveTowards(theSpike->position(), goal, speed * dt);
    theSpike->setPosition(next);
    if (next != goal) return false;
    waitAfterSpike -= dt;
    if (waitAfterSpike > 0) return false;
    // Refilled here so the next phase gets a full hold; the very first hold uses whatever value
    // the field started with.
    waitAfterSpike = kHold;
    return true;
}

void MovingSpikes::fixedUpdate() {
    const float dt = engine::Time::deltaTime();
    if (waitForSpike > 0) {
        waitForSpike -= dt;
        return;
    }
    if (!theSpike.alive() || !spikeTarget.alive()) return;
    if (spike && !resetting) {
        if (moveAndHold(spikeTarget->position(), spikeSpeed, dt)) {
            spike = false;
            resetting = true;
        }
    }
    // The stab phase may have just flipped both flags, in which case the draw back takes its first
    // step within this same update.
    if (resetting && !spike) {
        if (moveAndHold(startPoint, resetSpeed, dt)) {
            spike = true;
            resetting = false;
        }
    }
}

void MovingSpikes::reflect(engine::Reflector<MovingSpikes>& r) {
    r.field("theSpike", &MovingSpikes::theSpike)
        .field("spikeTarget", &MovingSpikes::spikeTarget)
        .field("startPoint", &MovingSpikes::startPoint)
        .field("spikeSpeed", &MovingSpikes::spikeSpeed)
        .field("waitAfterSpike", &MovingSpikes::waitAfterSpike)
        .field("waitForSpike", &MovingSpikes::waitForSpike)
        .field("resetSpeed", &MovingSpikes::resetSpeed)
        .field("spike", &MovingSpikes::spike)
        .field("resetting", &MovingSpikes::resetting);
}

} // namespace game
