/*
 * Latches a flag when the checkpoint is hit and from then on moves both doors a little each frame
 * toward their own ground points. Nothing here clears the flag, so further hits change nothing.
 */
#include "game/enemies/castle/StoneDoorController.h"

#include "engine/core/Reflect.h"
#include "engine/core/Time.h"
#include "game/core/level/MoveTowards.h"

namespace game {

ENGINE_REGISTER(StoneDoorController)

namespace {
void slide(const Handle<Object>& door, const Handle<Object>& to, float step) {
    // A door or target that is not alive is skipped, so one missing pair does not stop the other
    // door.
    if (door.alive() && to.alive()) door->setPosition(moveTowards(door->position(), to->position(), step));
}
} // namespace

void StoneDoorController::awake() {
    instanceStoneDoorController = self<StoneDoorController>();
}

void StoneDoorController::update() {
    if (stoneDoorActivated) activateStoneDoor();
}

void StoneDoorController::checkpointHit() {
    stoneDoorActivated = true;
}

void StoneDoorController::activateStoneDoor() {
    // Scaling by frame time keeps the speed independent of the frame rate: at 13 units per second,
    // a 0.02 second frame moves each door 0.26 units.
    const float step = moveSpeed * engine::Time::deltaTime();
    slide(stoneDoor0, groundPoint0, step);
    slide(stoneDoor1, groundPoint1, step);
}

void StoneDoorController::reflect(engine::Reflector<StoneDoorController>& r) {
    using C = StoneDoorController;
    r.field("stoneDoor0", &C::stoneDoor0)
        .field("stoneDoor1", &C::stoneDoor1)
        .field("groundPoint0", &C::groundPoint0)
        .field("groundPoint1", &C::groundPoint1)
        .field("moveSpeed", &C::moveSpeed)
        .field("stoneDoorActivated", &C::stoneDoorActivated)
        .method("checkpointHit", &C::checkpointHit)
        .method("activateStoneDoor", &C::activateStoneDoor);
}

} // namespace game
