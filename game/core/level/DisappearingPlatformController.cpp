/*
 * Makes a platform vanish and return in a cycle driven by one counter. While shouldAppear is true
 * the counter falls as standing time left; while it is false the counter rises as time gone. The
 * platform object is never destroyed here, just hidden and made passable, with dust and a sound at
 * both changes.
 */
#include "game/core/level/DisappearingPlatformController.h"

#include "engine/anim/SpriteRenderer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Reflect.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "game/core/hero/PlayerHealthController.h"

namespace game {

ENGINE_REGISTER(DisappearingPlatformController)

namespace {
constexpr float kStandLimit = 4; // the counter runs down only from here
constexpr float kReturnTime = 3.9f;
constexpr float kHearingDistance = 15;
constexpr size_t kAppearSound = 0, kVanishSound = 1;
} // namespace

void DisappearingPlatformController::start() {
    shouldAppear = true;
    // The wait must not exceed kStandLimit, or the countdown in update never begins and the
    // platform stays for good.
    platformCounterTime = platformWaitTime;
}

void DisappearingPlatformController::update() {
    const float dt = engine::Time::deltaTime();
    if (platformCounterTime <= kStandLimit && shouldAppear) {
        show(true);
        platformCounterTime -= dt;
    }
    if (platformCounterTime <= 0) {
        playNearHero(kVanishSound);
        show(false);
        shouldAppear = false;
        spawnDust();
    }
    // This runs in the same frame as the vanishing and lifts the counter back above zero, so the
    // vanish step does not repeat. With frames of 0.02 seconds, 0.01 falls to -0.01 and returns to
    // 0.01.
    if (!shouldAppear) {
        platformCounterTime += dt;
        if (platformCounterTime >= kReturnTime) {
            // A long frame can carry the counter past the stand limit; without the clamp the platform
            // would never stand again.
            if (platformCounterTime > kStandLimit) platformCounterTime = kStandLimit;
            spawnDust();
            // Dust and sound come now, but the platform itself is shown by the first step of the
            // next update.
            shouldAppear = true;
            playNearHero(kAppearSound);
        }
    }
}

void DisappearingPlatformController::show(bool on) {
    if (!dissappearingPlatform.alive()) return;
    // Collider and sprite are switched together, so the hero never stands on an unseen platform.
    // The object keeps its position, which playNearHero needs while the platform is gone.
    if (auto c = dissappearingPlatform->getComponent<engine::Collider2D>(); c.alive()) c->setEnabled(on);
    if (auto sr = dissappearingPlatform->getComponent<engine::SpriteRenderer>(); sr.alive())
        sr->setEnabled(on);
}

void DisappearingPlatformController::spawnDust() {
    if (dissappearingDust.empty() || !dissappearingDustPoint.alive()) return;
    gameObject().world().instantiate(dissappearingDust, dissappearingDustPoint->position(),
                                     dissappearingDustPoint->rotation());
}

void DisappearingPlatformController::playNearHero(size_t index) {
    const auto& hero = PlayerHealthController::instance;
    if (!hero.alive() || index >= cloudSFX.size() || !dissappearingPlatform.alive()) return;
    // The limit is exclusive: a hero at exactly 15 units hears nothing.
    if (engine::Vec2::distance(hero->gameObject().position(), dissappearingPlatform->position()) <
        kHearingDistance)
        cloudSFX[index].call(&engine::AudioSource::play);
}

void DisappearingPlatformController::reflect(engine::Reflector<DisappearingPlatformController>& r) {
    r.field("dissappearingDustPoint", &DisappearingPlatformController::dissappearingDustPoint)
        .field("dissappearingDust", &DisappearingPlatformController::dissappearingDust)
        .field("shouldAppear", &DisappearingPlatformController::shouldAppear)
        .field("dissappearingPlatform", &DisappearingPlatformController::dissappearingPlatform)
        .field("platformWaitTime", &DisappearingPlatformController::platformWaitTime)
        .field("platformCounterTime", &DisappearingPlatformController::platformCounterTime)
        .field("cloudSFX", &DisappearingPlatformController::cloudSFX);
}

} // namespace game
