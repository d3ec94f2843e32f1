/*
 * Runs a timed toggle: a hit shows the linked object and changes the sprite, and the per-frame
 * update counts down and reverses both, each change with a sound and a cloud. The flag hasSwitched
 * joins the two paths, since a hit acts only while it is clear and the countdown runs only while
 * it is set.
 */
#include "game/enemies/castle/AtraCastleSwitchController.h"

#include "engine/anim/SpriteRenderer.h"
#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/enemies/base/EnemyReach.h"

namespace game {

ENGINE_REGISTER(AtraCastleSwitchController)

namespace {
constexpr int kSwitchSound = 22;
constexpr float kSwitchedSeconds = 10;
} // namespace

void AtraCastleSwitchController::start() {
    theSR = gameObject().getComponent<engine::SpriteRenderer>();
}

void AtraCastleSwitchController::hitToSwitches() {
    if (hasSwitched) return;
    EnemyReach::playSound(kSwitchSound);
    objectToSwitch.call(&Object::setActive, true);
    puffAtTheObject();
    if (theSR.alive()) theSR->setSprite(downSprite);
    hasSwitched = true;
    engine::Log::info("Object Switched");
}

void AtraCastleSwitchController::update() {
    if (!hasSwitched) return;
    switchCounter -= engine::Time::deltaTime();
    // With 0.01 left, a frame of 0.016 s gives -0.006 and switches back in that same frame.
    if (switchCounter > 0) return;
    if (theSR.alive()) theSR->setSprite(upSprite);
    hasSwitched = false;
    objectToSwitch.call(&Object::setActive, false);
    puffAtTheObject();
    EnemyReach::playSound(kSwitchSound);
    engine::Log::info("Object Unswitched");
    // Refilled on switching back, not on the hit, so the first period lasts whatever the field
    // held at the start.
    switchCounter = kSwitchedSeconds;
}

void AtraCastleSwitchController::puffAtTheObject() {
    // The position is read through the handle, so a living object is needed.
    if (objectToSwitch.alive())
        gameObject().world().instantiate(cloudEffect, objectToSwitch->position(), objectToSwitch->rotation());
}

void AtraCastleSwitchController::reflect(engine::Reflector<AtraCastleSwitchController>& r) {
    using C = AtraCastleSwitchController;
    r.field("objectToSwitch", &C::objectToSwitch)
        .field("theSR", &C::theSR)
        .field("upSprite", &C::upSprite)
        .sprite()
        .field("downSprite", &C::downSprite)
        .sprite()
        .field("hasSwitched", &C::hasSwitched)
        .field("switchCounter", &C::switchCounter)
        .field("cloudEffect", &C::cloudEffect)
        .method("hitToSwitches", &C::hitToSwitches);
}

} // namespace game
