/*
 * Plays a scraping loop while the body moves fast enough and parents the crate to a platform it
 * touches. The fixed update keeps topping up secondsToPlay, and the PlayEffect routine counts it
 * down and stops the loop when it runs out.
 */
#include "game/core/level/SlidingObjects.h"

#include "engine/core/Reflect.h"
#include "engine/core/Time.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/RigidBody2D.h"
#include "game/core/GameCalls.h"
#include "game/core/Sounds.h"

namespace game {

ENGINE_REGISTER(SlidingObjects)

namespace {
constexpr float kScrapeSpeed = 2;
constexpr float kScrapeTail = 0.1f;
} // namespace

void SlidingObjects::start() {
    theRB = gameObject().getComponent<engine::RigidBody2D>();
}

void SlidingObjects::fixedUpdate() {
    if (!theRB.alive() || theRB->velocity().length() <= kScrapeSpeed) return;
    // Exactly zero means no scrape is under way, so only then is a routine started; otherwise the
    // running one is just extended to 0.1 seconds.
    if (secondsToPlay == 0)
        startRoutine(PlayEffect());
    else if (secondsToPlay < kScrapeTail)
        secondsToPlay = kScrapeTail;
}

Routine SlidingObjects::PlayEffect() {
    secondsToPlay = kScrapeTail;
    GameCalls::playSound(Sounds::scrapeLoop);
    while (secondsToPlay > 0) {
        co_await engine::nextFrame();
        secondsToPlay -= engine::Time::deltaTime();
    }
    // The countdown usually ends below zero, for example 0.01 - 0.02 = -0.01, which would fail the
    // == 0 test and block the next scrape.
    secondsToPlay = 0;
    GameCalls::stopSound(Sounds::scrapeLoop);
}

void SlidingObjects::silence() {
    if (secondsToPlay <= 0) return;
    secondsToPlay = 0;
    GameCalls::stopSound(Sounds::scrapeLoop);
}

void SlidingObjects::onDisable() {
    silence();
}
void SlidingObjects::onDestroy() {
    silence();
}

void SlidingObjects::onCollisionEnter2D(engine::Collision2D& c) {
    if (c.gameObject().tag == "Platform") gameObject().setParent(&c.gameObject(), true);
}

void SlidingObjects::onCollisionExit2D(engine::Collision2D& c) {
    // The parent check keeps a late exit from an old platform from detaching a crate that already
    // rides another.
    if (c.gameObject().tag == "Platform" && gameObject().parent() == &c.gameObject())
        gameObject().setParent(nullptr, true);
}

void SlidingObjects::reflect(engine::Reflector<SlidingObjects>& r) {
    r.field("secondsToPlay", &SlidingObjects::secondsToPlay)
        .field("theRB", &SlidingObjects::theRB)
        .method("PlayEffect", &SlidingObjects::PlayEffect);
}

} // namespace game
