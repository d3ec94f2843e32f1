#include "game/core/level/BossActivation.h"

#include "engine/core/Engine.h"
#include "engine/core/Reflect.h"
#include "engine/physics/Collider2D.h"
#include "game/core/presentation/AudioManager.h"

namespace game {

ENGINE_REGISTER(BossActivation)

namespace {
constexpr int kBossTrack = 17, kLevelTrack = 18;
const char* const kDiveScene = "Chapter 6-3";

void activate(const Handle<Object>& o) {
    if (o.alive()) o->setActive(true);
}
} // namespace

void BossActivation::awake() {
    instanceBossActivation = self<BossActivation>();
}

void BossActivation::onTriggerEnter2D(engine::Collider2D& other) {
    if (other.gameObject().tag != "Brannok") return;
    activate(Boss);
    bossActivated = true;
    AudioManager::instanceAudioManager.call(&AudioManager::PlayMusic, kBossTrack);
    AudioManager::instanceAudioManager.call(&AudioManager::StopMusic, kLevelTrack);
    gameObject().setActive(false);
    engine::Engine* e = engine::Engine::current();
    if (e && e->scenes().activeSceneName() == kDiveScene) {
        activate(divePoint0);
        activate(divePoint1);
    }
}

void BossActivation::reflect(engine::Reflector<BossActivation>& r) {
    r.field("Boss", &BossActivation::Boss)
        .field("bossActivated", &BossActivation::bossActivated)
        .field("divePoint0", &BossActivation::divePoint0)
        .field("divePoint1", &BossActivation::divePoint1);
}

} // namespace game
