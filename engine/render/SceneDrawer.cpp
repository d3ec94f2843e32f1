#include "engine/render/SceneDrawer.h"

#include <algorithm>
#include <cmath>
#include <vector>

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

struct Placed {
    const SpriteRenderer* sr;
    RectF r;
    bool flipX, flipY;
    float rotation;
};

// The sprite as a rectangle of its size in world units, centred on its object and carried by the object's
// world transform: position, rotation, and the lossy scale, a negative x scale mirroring it.
bool place(const WorldView& v, const SpriteRenderer& sr, Placed& out) {
    if (sr.sprite.empty()) return false;
    const Mat3 m = sr.gameObject().worldMatrix();
    const float ppu = v.pixelsPerUnit();
    const Vec2 scale = m.lossyScale();
    const float w = std::fabs(scale.x * sr.size.x) * ppu, h = std::fabs(scale.y * sr.size.y) * ppu;
    const Vec2 c = v.toScreen({m.tx, m.ty});
    if (w <= 0 || h <= 0 || offScreen(v, c, w, h)) return false;
    out = {&sr,
           {c.x - w / 2, c.y - h / 2, w, h},
           sr.flipX != (scale.x * sr.size.x < 0),
           sr.flipY != (sr.size.y < 0),
           m.rotationDegrees()};
    return true;
}

// Every pixel the sprite may touch, a pixel wider on each side than its turned rectangle.
RectF reach(const Placed& s) {
    float hw = s.r.w / 2, hh = s.r.h / 2;
    if (s.rotation != 0) {
        const float a = s.rotation * 3.14159265f / 180.0f, cs = std::fabs(std::cos(a)),
                    sn = std::fabs(std::sin(a));
        const float w = hw * cs + hh * sn, h = hw * sn + hh * cs;
        hw = w;
        hh = h;
    }
    const float cx = s.r.x + s.r.w / 2, cy = s.r.y + s.r.h / 2;
    return {cx - hw - 1, cy - hh - 1, 2 * hw + 2, 2 * hh + 2};
}

// The pixels an opaque upright sprite surely covers, whichever way the painter rounds its edges.
RectF surelyCovered(const RectF& r) {
    const float x0 = std::ceil(r.x) + 1, y0 = std::ceil(r.y) + 1;
    return {x0, y0, std::floor(r.x + r.w) - 1 - x0, std::floor(r.y + r.h) - 1 - y0};
}

bool inside(const RectF& in, const RectF& r) {
    return r.x >= in.x && r.y >= in.y && r.x + r.w <= in.x + in.w && r.y + r.h <= in.y + in.h;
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

// Sprites wholly under an opaque sprite drawn after them are left out, and the background under one that
// fills the screen; only the largest opaque sprites are looked at, which are what hides anything.
void SceneDrawer::draw(Painter& p) {
    const WorldView v = view(p.width(), p.height());
    const auto cam = Camera::main();
    Color bg = cam ? cam->backgroundColor : Camera::kDefaultBackground;
    bg.a = 1;
    const RectF screen{0, 0, static_cast<float>(v.width), static_cast<float>(v.height)};

    // Already in draw order: sorting layer, then sorting order, then creation order.
    p.setPixelsPerUnit(v.pixelsPerUnit());
    std::vector<Placed> sprites;
    if (const AnimSystem* anim = AnimSystem::find()) {
        sprites.reserve(anim->sprites().size());
        Placed s{};
        for (const auto& sr : anim->sprites())
            if (place(v, *sr, s)) sprites.push_back(s);
    }
    constexpr size_t kMaxCovers = 16;
    constexpr float kMinCoverArea = 64 * 64;
    std::vector<RectF> covers;
    std::vector<char> hidden(sprites.size(), 0);
    for (size_t i = sprites.size(); i-- > 0;) {
        const Placed& s = sprites[i];
        const RectF r = reach(s);
        if (std::any_of(covers.begin(), covers.end(), [&](const RectF& c) { return inside(c, r); })) {
            hidden[i] = 1;
            continue;
        }
        if (covers.size() < kMaxCovers && s.r.w * s.r.h >= kMinCoverArea &&
            p.hides(s.sr->sprite, s.r, s.sr->color, s.flipX, s.flipY, s.rotation))
            covers.push_back(surelyCovered(s.r));
    }
    const RectF all{-1, -1, screen.w + 2, screen.h + 2};
    if (std::none_of(covers.begin(), covers.end(), [&](const RectF& c) { return inside(c, all); }))
        p.fillRect(screen, bg);
    for (size_t i = 0; i < sprites.size(); ++i)
        if (!hidden[i]) {
            const Placed& s = sprites[i];
            p.drawSprite(s.sr->sprite, s.r, s.sr->color, s.flipX, s.flipY, s.rotation);
        }
    drawParticles(p, v);
    p.setPixelsPerUnit(0);
}

} // namespace engine
