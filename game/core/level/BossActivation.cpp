/*
 * Opens a boss fight when the hero enters the trigger: the boss is shown, bossActivated is raised
 * and the level music gives way to the boss track.
 */
#include "game/core/level/BossActivation.h"

#include "engine/core/Engine.h"
#include "engine/core/Reflect.h"
#include "engine/physics/Collider2D.h"
#include "game/core/GameCalls.h"
#include "game/core/Sounds.h"

namespace game {

ENGINE_REGISTER(BossActivation)

namespace {
const char* const kDiveScene = "Chapter 6-3";
} // namespace

void BossActivation::awake() {
    instanceBossActivation = self<BossActivation>();
}

void BossActivation::onTriggerEnter2D(engine::Collider2D& other) {
    if (other.gameObject().tag != "Brannok") return;
    GameCalls::show(Boss, true);
    bossActivated = true;
    GameCalls::playMusic(Sounds::bossTrack);
    GameCalls::stopMusic(Sounds::levelTrack);
    // Switches the trigger itself off so that walking through again does not restart the fight.
    // The current call still runs on, so the dive points below are shown after it.
    gameObject().setActive(false);
    engine::Engine* e = engine::Engine::current();
    // With no current engine the scene is unknown and the dive points are left as they are.
    if (e && e->scenes().activeSceneName() == kDiveScene) {
        GameCalls::show(divePoint0, true);
        GameCalls::show(divePoint1, true);
    }
}

void BossActivation::reflect(engine::Reflector<BossActivation>& r) {
    r.field("Boss", &BossActivation::Boss)
        .field("bossActivated", &BossActivation::bossActivated)
        .field("divePoint0", &BossActivation::divePoint0)
        .field("divePoint1", &BossActivation::divePoint1);
}

} // namespace game
