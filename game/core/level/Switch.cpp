#include "game/core/level/Switch.h"

#include "engine/anim/SpriteRenderer.h"
#include "engine/core/Reflect.h"
#include "game/core/presentation/AudioManager.h"

namespace game {

ENGINE_REGISTER(Switch)

namespace {
constexpr int kSwitchSound = 22;
} // namespace

void Switch::start() {
    theSR = gameObject().getComponent<engine::SpriteRenderer>();
}

void Switch::hitToSwitches() {
    if (hasSwitched) return;
    AudioManager::instanceAudioManager.call(&AudioManager::PlaySFX, kSwitchSound);
    if (objectToSwitch.alive()) objectToSwitch->setActive(false);
    if (switchedObject.alive()) switchedObject->setActive(true);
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
