/*
 * Simulates an effect's particles. play(), stop() and the enable callbacks change flags, counters
 * and the particle list, while simulate() does the timed work: it ages, moves and removes existing
 * particles, then adds the due burst and the share of the rate through emit(). Positions and
 * velocities are stored in the chosen simulation space, so readers go through worldPosition() to
 * place a particle. An effect is in the shared enabled list between onEnable() and onDisable().
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/render/EnabledList.h"

namespace engine {

ENGINE_REGISTER(ParticleSystem)

namespace {
constexpr float kPi = 3.14159265358979323846f;
constexpr float kGravity = 9.81f;
constexpr uint64_t kSeedSalt = 0x5041525449434C45ull; // keeps effect seeds apart from other local generators
} // namespace

void ParticleSystem::reflect(Reflector<ParticleSystem>& r) {
    r.field("playOnAwake", &ParticleSystem::playOnAwake)
        .field("loop", &ParticleSystem::loop)
        .field("duration", &ParticleSystem::duration)
        .field("rateOverTime", &ParticleSystem::rateOverTime)
        .field("burstCount", &ParticleSystem::burstCount)
        .field("lifetime", &ParticleSystem::lifetime)
        .field("startSpeed", &ParticleSystem::startSpeed)
        .field("direction", &ParticleSystem::direction)
        .field("spread", &ParticleSystem::spread)
        .field("radius", &ParticleSystem::radius)
        .field("startSize", &ParticleSystem::startSize)
        .field("startColor", &ParticleSystem::startColor)
        .field("gravity", &ParticleSystem::gravity)
        .field("velocityOverLifetime", &ParticleSystem::velocityOverLifetime)
        .field("simulationSpace", &ParticleSystem::simulationSpace)
        .field("maxParticles", &ParticleSystem::maxParticles)
        .property("isPlaying", [](const ParticleSystem& p) { return p.isPlaying(); })
        .property("particleCount", [](const ParticleSystem& p) { return p.particleCount(); })
        .method("play", &ParticleSystem::play)
        .method("stop", &ParticleSystem::stop)
        .method("clear", &ParticleSystem::clear);
}

// Keeps a destroyed effect from leaving a dangling pointer in the shared list.
ParticleSystem::~ParticleSystem() {
    EnabledList<ParticleSystem>::remove(this);
}

const std::vector<ParticleSystem*>& ParticleSystem::enabledSystems() {
    return EnabledList<ParticleSystem>::items();
}

void ParticleSystem::awake() {
    random_.seed(kSeedSalt ^ creationOrder());
}

void ParticleSystem::onEnable() {
    EnabledList<ParticleSystem>::add(this);
    if (playOnAwake) play();
}

// An inactive effect is neither simulated nor drawn; it starts afresh when enabled again.
void ParticleSystem::onDisable() {
    EnabledList<ParticleSystem>::remove(this);
    stop();
    clear();
}

// Passes the guard after stop(), or once a run that does not loop has stopped emitting. Particles
// still alive then stay and count towards maxParticles.
void ParticleSystem::play() {
    if (!isActiveAndEnabled() || (playing_ && emitting_)) return;
    playing_ = emitting_ = burstDue_ = true;
    runTime_ = rateCarry_ = 0;
}

// isPlaying() turns false at once, yet simulate() goes on ageing the remaining particles because
// that part does not depend on the flags.
void ParticleSystem::stop() {
    playing_ = emitting_ = burstDue_ = false;
}

void ParticleSystem::clear() {
    particles_.clear();
}

void ParticleSystem::simulate(float dt) {
    // With time paused nothing ages, and a pending burst waits for the next step with positive
    // time.
    if (dt <= 0) return;
    const float life = std::max(lifetime, 0.0f);
    Vec2 pull = velocityOverLifetime;
    Vec2 fall{0, -gravity * kGravity};
    if (simulationSpace == SimulationSpace::Local && !particles_.empty()) {
        // Both are given along the world's axes; local particles need them in the object's frame.
        const Mat3 inv = gameObject().worldMatrix().inverse();
        pull = inv.applyVector(pull);
        fall = inv.applyVector(fall);
    }
    // Velocity is updated before position. `pull` is added to the displacement only, so unlike
    // gravity it never builds up: gravity 1, upward speed 2 and dt 0.1 give speed 1.019 and a move
    // of 0.1019.
    for (auto& p : particles_) {
        p.age += dt;
        p.velocity += fall * dt;
        p.position += (p.velocity + pull) * dt;
    }
    // Done before emitting, so the dead make room under maxParticles.
    particles_.erase(std::remove_if(particles_.begin(), particles_.end(),
                                    [life](const Particle& p) { return p.age >= life; }),
                     particles_.end());

    if (emitting_) {
        if (burstDue_) {
            burstDue_ = false;
            emit(burstCount);
        }
        // Carries the fraction between steps: rate 10 at dt 0.016 adds 0.16, so the seventh step
        // reaches 1.12, emits one and keeps about 0.12. Particles refused by the cap are not owed
        // later.
        rateCarry_ += std::max(rateOverTime, 0.0f) * dt;
        const int n = static_cast<int>(rateCarry_);
        rateCarry_ -= static_cast<float>(n);
        emit(n);
        runTime_ += dt;
        if (runTime_ >= duration) {
            // The overshoot is kept, so 5.02 of a 5 second run continues at 0.02, with its burst
            // in the next step. A step spanning several runs still gives one burst. The duration
            // check also keeps zero out of fmod; such an effect emits for one step.
            if (loop && duration > 0) {
                runTime_ = std::fmod(runTime_, duration);
                burstDue_ = true;
            } else {
                emitting_ = false;
            }
        }
    }
    if (playing_ && !emitting_ && particles_.empty()) playing_ = false;
}

void ParticleSystem::emit(int count) {
    // The room left is negative if maxParticles was lowered below the current count; the next line
    // covers that too.
    count = std::min(count, maxParticles - particleCount());
    if (count <= 0) return;
    const Mat3 m = gameObject().worldMatrix();
    for (int i = 0; i < count; ++i) {
        // Half the spread lies on each side: direction 90 with spread 30 gives 75 to 105 degrees.
        const float a = (direction + random_.range(-spread / 2, spread / 2)) * kPi / 180.0f;
        Vec2 dir{std::cos(a), std::sin(a)};
        Vec2 at{0, 0};
        if (radius > 0) {
            // The square root spreads the points evenly over the disc's area; a plain random
            // radius would crowd them at the centre.
            const float r = radius * std::sqrt(random_.unit()), t = random_.range(0, 2 * kPi);
            at = {r * std::cos(t), r * std::sin(t)};
        }
        Particle p;
        if (simulationSpace == SimulationSpace::World) {
            // The object's rotation and mirroring turn the direction; its scale does not change the speed.
            Vec2 w = m.applyVector(dir);
            const float len = w.length();
            dir = len > 0 ? w / len : Vec2{0, 0};
            at = m.apply(at);
        }
        p.position = at;
        p.velocity = dir * startSpeed;
        particles_.push_back(p);
    }
}

// Local particles use the object's current matrix, which is what makes them follow it.
Vec2 ParticleSystem::worldPosition(const Particle& p) const {
    return simulationSpace == SimulationSpace::World ? p.position
                                                     : gameObject().worldMatrix().apply(p.position);
}

Color ParticleSystem::colourOf(const Particle& p) const {
    Color c = startColor;
    // Fades alpha linearly: at age 0.5 of lifetime 2 it is multiplied by 0.75. The check avoids
    // dividing by zero.
    if (lifetime > 0) c.a *= std::clamp(1 - p.age / lifetime, 0.0f, 1.0f);
    return c;
}

} // namespace engine
