/*
 * Moves a rig towards its target and works out a separate shake offset, one advance() per frame.
 * Following writes the object's position, while the shake stays in shake_ and is added only by
 * viewPosition(), so it never feeds back into the next follow step. Enabled rigs sit in a shared
 * list, from which forCamera() picks one.
 */
#include "engine/render/CameraRig.h"

#include <cmath>

#include "engine/render/EnabledList.h"
#include "engine/render/LocalRandom.h"

namespace engine {

ENGINE_REGISTER(CameraRig)

namespace {

constexpr double kBaseRate = 25; // noise lattice points per second at frequency 1

// Smooth value noise in [-1, 1]: hashed lattice values joined by a smoothstep. It depends only on the
// sample point, so a shake looks the same on every run and draws nothing from the game's random numbers.
float valueNoise(double t, uint64_t channel) {
    const double cell = std::floor(t);
    const auto i = static_cast<int64_t>(cell);
    // s eases in and out of each lattice point, so the slope is zero there and cells join without
    // a kink: f = 0.25 gives 0.15625.
    const float f = static_cast<float>(t - cell), s = f * f * (3 - 2 * f);
    // The channel sits above bit 40, so the cell numbers of two channels do not meet in practice.
    const uint64_t k = channel << 40;
    const float a = LocalRandom::signedHash(k + static_cast<uint64_t>(i)),
                b = LocalRandom::signedHash(k + static_cast<uint64_t>(i + 1));
    return a + (b - a) * s;
}

} // namespace

void CameraRig::reflect(Reflector<CameraRig>& r) {
    r.field("follow", &CameraRig::follow)
        .field("followOffset", &CameraRig::followOffset)
        .field("damping", &CameraRig::damping)
        .field("noiseAmplitude", &CameraRig::noiseAmplitude)
        .field("noiseFrequency", &CameraRig::noiseFrequency)
        .field("noiseScale", &CameraRig::noiseScale)
        .property("shakeOffset", [](const CameraRig& c) { return c.shakeOffset(); });
}

CameraRig::~CameraRig() {
    EnabledList<CameraRig>::remove(this);
}
void CameraRig::onEnable() {
    EnabledList<CameraRig>::add(this);
}
void CameraRig::onDisable() {
    EnabledList<CameraRig>::remove(this);
    // A disabled rig would otherwise keep reporting its last jitter.
    shake_ = {0, 0};
}

const std::vector<CameraRig*>& CameraRig::enabledRigs() {
    return EnabledList<CameraRig>::items();
}

Vec2 CameraRig::position() const {
    return gameObject().position();
}
void CameraRig::setPosition(Vec2 p) {
    gameObject().setPosition(p);
}

void CameraRig::advance(float dt) {
    if (follow.alive()) {
        const Vec2 target = follow->position() + followOffset;
        const Vec2 here = position();
        if (damping <= 0) {
            if (!(here == target)) setPosition(target);
        } else if (dt > 0) {
            // The exponential makes the result independent of frame rate: for a still target, two
            // half steps close the same gap as one whole step. With dt equal to damping, k is
            // about 0.63.
            const float k = 1 - std::exp(-dt / damping);
            setPosition(here + (target - here) * k);
        }
    }
    if (noiseAmplitude > 0) {
        // Time is accumulated rather than multiplied out, so changing noiseFrequency alters the
        // speed without a jump. At frequency 1, a dt of 0.02 advances half a cell.
        noiseClock_ += static_cast<double>(dt) * kBaseRate * static_cast<double>(noiseFrequency);
        const float reach = noiseAmplitude * noiseScale;
        // Separate channels keep the axes unrelated, and the half-cell shift keeps them from
        // reaching lattice points together.
        shake_ = {valueNoise(noiseClock_, 1) * reach, valueNoise(noiseClock_ + 0.5, 2) * reach};
    } else {
        shake_ = {0, 0};
    }
}

Handle<CameraRig> CameraRig::forCamera(const Object* cameraObject) {
    const auto& all = enabledRigs();
    for (CameraRig* r : all)
        if (&r->gameObject() == cameraObject) return r->self<CameraRig>();
    return all.empty() ? Handle<CameraRig>() : all.front()->self<CameraRig>();
}

} // namespace engine
