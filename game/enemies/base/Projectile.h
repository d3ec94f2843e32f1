#pragma once
#include <optional>
#include <string>

#include "game/GameTypes.h"

namespace game {

// What every shot of the game shares: it flies (along its own up axis unless a class says otherwise), lives
// a fixed time, meets the hero and the ground through its trigger, and bursts: the burst template is
// spawned where it is and the shot is removed a moment later. A class gives its values, its damage and
// its field names; the fields live here once.
class Projectile : public engine::Behaviour {
    ENGINE_BEHAVIOUR(Projectile, engine::Behaviour)
  public:
    // Which protected hero still bursts the shot (it never hurts one).
    enum class Protected {
        SkillAndInvincibility, // the Invincible skill with post-hit invincibility running
        SkillAlone,            // the Invincible skill, whatever else
        Either,                // either of the two
    };

    struct Values {
        // Damaging shots hurt only a hero open to harm; the others burst on the hero in any state and
        // leave what happens to the hero's reaction to the burst or the shot's tag.
        bool damages = true;
        Protected burstsOn = Protected::SkillAndInvincibility;
        bool burstsAtEndOfLife = false; // else it just vanishes
        bool burstsOnce = false;        // later causes (another contact, the end of life) start no new burst
        bool endsWhenHeroDies = false;  // removed, without a burst, once the hero is dead
        int burstSound = -1;            // -1: none
    };

    float speed = 0;
    float counter = 0; // life left
    float length = 5;  // life in seconds
    Prefab burst;

    void start() override;
    void update() override;
    void onTriggerEnter2D(engine::Collider2D& other) override;

    Routine burstCO();

    // The last published shooter's damage; none while no shooter of that class has been created in the run.
    template <class Shooter>
    static std::optional<int> lastPublished(const Handle<Shooter>& shooter, int Shooter::*damage) {
        if (shooter.empty()) return std::nullopt;
        return (*shooter).*damage;
    }

    // The kit's fields under a class's names: `word` + "Speed", "Counter", "Length", the burst template,
    // and the burst sequence (by default the template's name + "CO").
    template <class Self>
    static void reflectKit(engine::Reflector<Self>& r, const std::string& word, const std::string& burstName,
                           std::string burstSequence = {}) {
        if (burstSequence.empty()) burstSequence = burstName + "CO";
        r.field(word + "Speed", &Projectile::speed)
            .field(word + "Counter", &Projectile::counter)
            .field(word + "Length", &Projectile::length)
            .field(burstName, &Projectile::burst)
            .method(burstSequence, &Projectile::burstCO);
    }

  protected:
    virtual const Values& values() const = 0;
    // The damage a hit on the open hero deals; none: it only bursts.
    virtual std::optional<int> damage() const { return std::nullopt; }
    // Called on a hit on the open hero, before the damage.
    virtual void onHeroHit() {}
    // One frame of flight; the default flies straight along the shot's own up axis at `speed`.
    virtual void fly();

    bool protectedHeroBursts() const;

  private:
    void startBurst();
    bool bursting_ = false;
};

} // namespace game
