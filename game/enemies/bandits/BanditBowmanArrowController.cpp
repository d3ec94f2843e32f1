#include "game/enemies/bandits/BanditBowmanArrowController.h"

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "game/core/hero/PlayerHealthController.h"
#include "game/enemies/bandits/BanditBowmanController.h"
#include "game/enemies/base/EnemyReach.h"

namespace game {

ENGINE_REGISTER(BanditBowmanArrowController)

namespace {
constexpr float kBurstDelay = 0.001f;
} // namespace

void BanditBowmanArrowController::start() {
    Object* hero = gameObject().world().findWithTag("Brannok");
    playerBrannok = hero ? hero->handle() : Handle<Object>();
    arrowCounter = arrowLength;
}

void BanditBowmanArrowController::update() {
    Object& o = gameObject();
    Vec2 up = o.worldMatrix().applyVector({0, 1});
    if (const float len = up.length(); len > 0) up = up / len;
    o.setPosition(o.position() + up * (arrowSpeed * engine::Time::deltaTime()));
    arrowCounter -= engine::Time::deltaTime();
    if (arrowCounter <= 0) o.world().destroy(o);
}

void BanditBowmanArrowController::onTriggerEnter2D(engine::Collider2D& other) {
    const std::string& tag = other.gameObject().tag;
    if (tag == "Brannok" && EnemyReach::heroOpen()) {
        // The damage is the last published bowman's, whoever shot; with no bowman ever there is none to deal.
        if (const auto& bowman = BanditBowmanController::instance; !bowman.empty())
            EnemyReach::hurtHeroRanged(bowman->attackDamageBanditBowman);
        startRoutine(banditBowmanArrowExplosionCO());
    }
    const auto& health = PlayerHealthController::instance;
    if (tag == "Brannok" && !health.empty() && health->ultimateCounter > 0 && health->invincibleCounter > 0)
        startRoutine(banditBowmanArrowExplosionCO());
    if (tag == "Ground Collider") startRoutine(banditBowmanArrowExplosionCO());
}

Routine BanditBowmanArrowController::banditBowmanArrowExplosionCO() {
    Object& o = gameObject();
    o.world().instantiate(banditBowmanArrowExplosion, o.position(), o.rotation());
    co_await engine::wait(kBurstDelay);
    o.world().destroy(o);
}

void BanditBowmanArrowController::reflect(engine::Reflector<BanditBowmanArrowController>& r) {
    using C = BanditBowmanArrowController;
    r.field("playerBrannok", &C::playerBrannok)
        .field("arrowSpeed", &C::arrowSpeed)
        .field("arrowCounter", &C::arrowCounter)
        .field("arrowLength", &C::arrowLength)
        .field("banditBowmanArrowExplosion", &C::banditBowmanArrowExplosion)
        .method("banditBowmanArrowExplosionCO", &C::banditBowmanArrowExplosionCO);
}

} // namespace game
