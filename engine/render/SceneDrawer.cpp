#include "engine/render/SceneDrawer.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimSystem.h"
#include "engine/anim/SpriteRenderer.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraRig.h"
#include "engine/render/ParticleSystem.h"

namespace engine {

namespace {

bool offScreen(const WorldView& v, Vec2 centre, float w, float h) {
    const float reach = 0.5f * std::sqrt(w * w + h * h);
    return centre.x + reach < 0 || centre.y + reach < 0 || centre.x - reach > static_cast<float>(v.width) ||
           centre.y - reach > static_cast<float>(v.height);
}

// The sprite as a rectangle of its size in world units, centred on its object and carried by the object's
// world transform: position, rotation, and the lossy scale, a negative x scale mirroring it.
void drawSprite(Painter& p, const WorldView& v, const SpriteRenderer& sr) {
    if (sr.sprite.empty()) return;
    const Mat3 m = sr.gameObject().worldMatrix();
    const float ppu = v.pixelsPerUnit();
    const Vec2 scale = m.lossyScale();
    const float w = std::fabs(scale.x * sr.size.x) * ppu, h = std::fabs(scale.y * sr.size.y) * ppu;
    const Vec2 c = v.toScreen({m.tx, m.ty});
    if (w <= 0 || h <= 0 || offScreen(v, c, w, h)) return;
    const bool flipX = sr.flipX != (scale.x * sr.size.x < 0);
    const bool flipY = sr.flipY != (sr.size.y < 0);
    p.drawSprite(sr.sprite, {c.x - w / 2, c.y - h / 2, w, h}, sr.color, flipX, flipY, m.rotationDegrees());
}

void drawParticles(Painter& p, const WorldView& v) {
    const float ppu = v.pixelsPerUnit();
    for (const ParticleSystem* ps : ParticleSystem::enabledSystems()) {
        const float r = std::max(ps->startSize * ppu / 2, 0.75f);
        for (const auto& part : ps->particles()) {
            const Vec2 c = v.toScreen(ps->worldPosition(part));
            if (offScreen(v, c, 2 * r, 2 * r)) continue;
            const Color col = ps->colourOf(part);
            if (r < 2.5f)
                p.fillRect({c.x - r, c.y - r, 2 * r, 2 * r}, col);
            else
                p.fillCircle(c, r, col);
        }
    }
}

} // namespace

WorldView SceneDrawer::view(int width, int height) {
    WorldView v;
    v.width = width;
    v.height = height;
    if (auto cam = Camera::main()) {
        v.halfHeight = cam->orthographicSize;
        v.centre = cam->gameObject().position();
        if (auto rig = CameraRig::forCamera(&cam->gameObject())) v.centre += rig->shakeOffset();
    } else {
        v.halfHeight = Camera::kDefaultSize;
    }
    return v;
}

void SceneDrawer::draw(Painter& p) {
    const WorldView v = view(p.width(), p.height());
    const auto cam = Camera::main();
    Color bg = cam ? cam->backgroundColor : Camera::kDefaultBackground;
    bg.a = 1;
    p.fillRect({0, 0, static_cast<float>(v.width), static_cast<float>(v.height)}, bg);

    // Already in draw order: sorting layer, then sorting order, then creation order.
    p.setPixelsPerUnit(v.pixelsPerUnit());
    if (const AnimSystem* anim = AnimSystem::find())
        for (const auto& sr : anim->sprites())
            drawSprite(p, v, *sr);
    drawParticles(p, v);
    p.setPixelsPerUnit(0);
}

} // namespace engine
