#include "game/enemies/base/Projectile.h"

#include "engine/core/Reflect.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "game/core/hero/PlayerHealthController.h"
#include "game/enemies/base/EnemyReach.h"

namespace game {

ENGINE_REGISTER(Projectile)

namespace {
// Long enough for the burst to be spawned and seen in place; the shot goes with the next frame.
constexpr float kBurstDelay = 0.001f;
} // namespace

void Projectile::start() {
    counter = length;
}

void Projectile::update() {
    fly();
    const bool wasLiving = counter > 0;
    counter -= engine::Time::deltaTime();
    const Values& v = values();
    if (counter <= 0) {
        // A bursting end starts its burst once; the shot is gone a frame later.
        if (!v.burstsAtEndOfLife)
            gameObject().world().destroy(gameObject());
        else if (wasLiving)
            startBurst();
    }
    if (v.endsWhenHeroDies && !EnemyReach::heroAlive()) gameObject().world().destroy(gameObject());
}

void Projectile::fly() {
    Object& o = gameObject();
    Vec2 up = o.worldMatrix().applyVector({0, 1});
    if (const float len = up.length(); len > 0) up = up / len;
    o.setPosition(o.position() + up * (speed * engine::Time::deltaTime()));
}

bool Projectile::protectedHeroBursts() const {
    const auto& h = PlayerHealthController::instance;
    if (h.empty()) return false;
    switch (values().burstsOn) {
    case Protected::SkillAndInvincibility:
        return h->ultimateCounter > 0 && h->invincibleCounter > 0;
    case Protected::SkillAlone:
        return h->ultimateCounter > 0;
    case Protected::Either:
        return h->ultimateCounter > 0 || h->invincibleCounter > 0;
    }
    return false;
}

// The tests run in order, each on the hero as the one before left it. Until the burst removes it the shot
// flies on and meets what comes.
void Projectile::onTriggerEnter2D(engine::Collider2D& other) {
    const std::string& tag = other.gameObject().tag;
    const bool hero = tag == "Brannok";
    if (!values().damages) {
        if (hero) startBurst();
    } else {
        if (hero && EnemyReach::heroOpen()) {
            onHeroHit();
            if (const auto d = damage()) EnemyReach::hurtHeroRanged(*d);
            startBurst();
        }
        if (hero && protectedHeroBursts()) startBurst();
    }
    if (tag == "Ground Collider") startBurst();
}

void Projectile::startBurst() {
    if (values().burstsOnce && bursting_) return;
    bursting_ = true;
    startRoutine(burstCO());
}

Routine Projectile::burstCO() {
    Object& o = gameObject();
    o.world().instantiate(burst, o.position(), o.rotation());
    if (values().burstSound >= 0) EnemyReach::playSound(values().burstSound);
    co_await engine::wait(kBurstDelay);
    o.world().destroy(o);
}

} // namespace game
