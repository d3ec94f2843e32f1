/*
 * Turns a strike into a one-way change: a sound, two objects swapped in visibility and a new
 * sprite, with hasSwitched as the latch.
 */
#include "game/core/level/Switch.h"

#include "engine/anim/SpriteRenderer.h"
#include "engine/core/Reflect.h"
#include "game/core/GameCalls.h"
#include "game/core/Sounds.h"

namespace game {

ENGINE_REGISTER(Switch)

void Switch::start() {
    theSR = gameObject().getComponent<engine::SpriteRenderer>();
}

void Switch::hitToSwitches() {
    // Nothing here clears the flag, so repeated strikes neither replay the sound nor touch the
    // objects again.
    if (hasSwitched) return;
    GameCalls::playSound(Sounds::switchLever);
    GameCalls::show(objectToSwitch, false);
    GameCalls::show(switchedObject, true);
    if (theSR.alive()) theSR->setSprite(downSprite);
    hasSwitched = true;
}

void Switch::reflect(engine::Reflector<Switch>& r) {
    r.field("objectToSwitch", &Switch::objectToSwitch)
        .field("switchedObject", &Switch::switchedObject)
        .field("theSR", &Switch::theSR)
        .field("downSprite", &Switch::downSprite)
        .sprite()
        .field("hasSwitched", &Switch::hasSwitched)
        .method("hitToSwitches", &Switch::hitToSwitches);
}

} // namespace game
