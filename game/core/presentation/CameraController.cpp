#include "game/core/presentation/CameraController.h"

#include <algorithm>
#include <array>

#include "engine/core/Reflect.h"

namespace game {

ENGINE_REGISTER(CameraController)

namespace {

struct ParallaxLayer {
    Handle<Object> CameraController::*layer;
    float rate; // share of the camera's horizontal move added to the layer's
};

// The sky rides with the camera; the other layers drift against it, the near pines the most.
constexpr std::array<ParallaxLayer, 6> kLayers{{
    {&CameraController::skyBackground, 1.0f},
    {&CameraController::mountainsBackground, -0.01f},
    {&CameraController::pineTreesBG2, -0.025f},
    {&CameraController::pineTreesBG1, -0.05f},
    {&CameraController::pineTreesBG, -0.09f},
    {&CameraController::pineTreesFG, -0.025f},
}};

} // namespace

void CameraController::awake() {
    instance = self<CameraController>();
}

// After the frame updates, so a hero moved this frame (a respawn) is followed in the same frame.
void CameraController::lateUpdate() {
    if (stopFollow || !target.alive()) return;
    Object& camera = gameObject();
    const Vec2 t = target->position();
    camera.setPosition({t.x, std::clamp(t.y, minHeight, maxHeight)});

    // lastXPos starts at 0, so the first frame shifts every layer by the camera's starting x; the
    // scenes are laid out for that.
    const float x = camera.position().x;
    const float dx = x - lastXPos;
    for (const auto& l : kLayers) {
        const Handle<Object>& layer = this->*l.layer;
        if (!layer.alive()) continue;
        const Vec2 p = layer->position();
        layer->setPosition({p.x + l.rate * dx, p.y});
    }
    lastXPos = x;
}

void CameraController::reflect(engine::Reflector<CameraController>& r) {
    r.field("target", &CameraController::target)
        .field("skyBackground", &CameraController::skyBackground)
        .field("mountainsBackground", &CameraController::mountainsBackground)
        .field("pineTreesBG", &CameraController::pineTreesBG)
        .field("pineTreesBG1", &CameraController::pineTreesBG1)
        .field("pineTreesBG2", &CameraController::pineTreesBG2)
        .field("pineTreesFG", &CameraController::pineTreesFG)
        .field("minHeight", &CameraController::minHeight)
        .field("maxHeight", &CameraController::maxHeight)
        .field("lastXPos", &CameraController::lastXPos)
        .field("stopFollow", &CameraController::stopFollow);
}

} // namespace game
