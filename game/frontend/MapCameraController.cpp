/*
 * Places the camera each frame by touch: a moving first finger drags it, a resting finger holds it
 * still, and with no touch it jumps to the target. A missing input system counts as no touch.
 */
#include "game/frontend/MapCameraController.h"

#include "engine/core/Engine.h"
#include "engine/core/Reflect.h"
#include "engine/input/InputSystem.h"
#include "game/frontend/LSUIController.h"

namespace game {

ENGINE_REGISTER(MapCameraController)

namespace {
// Three fingers moving the map put the info panel away.
constexpr int panelHidingTouches = 3;
} // namespace

void MapCameraController::update() {
    const auto* input = engine::Engine::current()->system<engine::InputSystem>();
    const int touches = input ? input->touchCount() : 0;
    Object& camera = gameObject();
    if (touches > 0 && input->touch(0).phase == engine::TouchPhase::Moved) {
        // Subtracted so that the map follows the finger: at speed 0.01, a drag of 100 to the right
        // moves the camera 1 to the left.
        camera.setPosition(camera.position() - input->touch(0).deltaPosition * speed);
        if (touches >= panelHidingTouches) LSUIController::instance.call(&LSUIController::HideInfo);
        return;
    }
    if (touches > 0) return;
    if (target.alive()) camera.setPosition(target->position());
}

void MapCameraController::reflect(engine::Reflector<MapCameraController>& r) {
    r.field("speed", &MapCameraController::speed).field("target", &MapCameraController::target);
}

} // namespace game
