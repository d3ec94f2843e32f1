#pragma once
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Reflect.h"
#include "engine/render/LocalRandom.h"

namespace engine {

enum class SimulationSpace { Local, World };
inline std::vector<std::pair<const char*, SimulationSpace>> enumNames(SimulationSpace) {
    return {{"Local", SimulationSpace::Local}, {"World", SimulationSpace::World}};
}

// A particle effect drawn as small round shapes. A run lasts `duration` seconds (repeating when `loop`):
// `burstCount` particles at its start, then `rateOverTime` per second. Each particle leaves in a direction
// within `spread` degrees around `direction` (degrees in the object's frame, 90 = up, mirrored with the
// object), at `startSpeed`, and lives `lifetime` seconds, fading out. `gravity` times 9.81 pulls it down and
// `velocityOverLifetime` (world units per second along the world's axes) is added to its motion.
// In Local space particles move with the object; in World space they stay where they were emitted.
// Simulated by the renderer every frame with scaled time; its random numbers are its own (seeded by
// creation order), so effects are the same on every run and never disturb the game's random numbers.
class ParticleSystem : public Behaviour {
    ENGINE_BEHAVIOUR(ParticleSystem, Behaviour)
  public:
    struct Particle {
        Vec2 position, velocity; // in the simulation space
        float age = 0;
    };

    ~ParticleSystem() override;

    bool playOnAwake = true;
    bool loop = true;
    float duration = 5;
    float rateOverTime = 10;
    int burstCount = 0;
    float lifetime = 1;
    float startSpeed = 2;
    float direction = 90;
    float spread = 30;
    float radius = 0; // particles start anywhere within this distance of the object
    float startSize = 0.1f;
    Color startColor{1, 1, 1, 1};
    float gravity = 0;
    Vec2 velocityOverLifetime{0, 0};
    SimulationSpace simulationSpace = SimulationSpace::Local;
    int maxParticles = 1000;

    // Starts a run from its beginning (burst included); does nothing while already emitting, or while the
    // object is inactive.
    void play();
    // Stops emitting; the particles already out live their lifetime.
    void stop();
    // Removes every particle at once.
    void clear();
    // From play() until stop(), or until a run that does not loop has ended and its last particle died.
    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return emitting_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    void setVelocityOverLifetimeX(float x) { velocityOverLifetime.x = x; }

    // One step of `dt` scaled seconds: existing particles age and move, then new ones are emitted.
    void simulate(float dt);
    // Where a particle is in the world, and its colour now.
    Vec2 worldPosition(const Particle& p) const;
    Color colourOf(const Particle& p) const;
    const std::vector<Particle>& particles() const { return particles_; }

    static const std::vector<ParticleSystem*>& enabledSystems();

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    static void reflect(Reflector<ParticleSystem>& r);

  private:
    void emit(int count);

    std::vector<Particle> particles_;
    LocalRandom random_;
    float runTime_ = 0, rateCarry_ = 0;
    bool playing_ = false, emitting_ = false, burstDue_ = false;
};

} // namespace engine
