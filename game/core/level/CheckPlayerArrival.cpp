#include "game/core/level/CheckPlayerArrival.h"

#include <array>
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/core/Reflect.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "game/enemies/castle/AtraKingController.h"
#include "game/enemies/drakes/DragonQueenController.h"
#include "game/enemies/forest/ZorkogController.h"
#include "game/enemies/orcs/TheFilthController.h"
#include "game/enemies/pirates/PirateBossController.h"
#include "game/enemies/undead/GrimReaperController.h"
#include "game/enemies/vampires/TheOldOneController.h"

namespace game {

ENGINE_REGISTER(CheckPlayerArrival)

namespace {

// Tells the boss; false when the scene holds no live boss of that kind, so nothing happened.
template <class Boss> bool tell(const Handle<Boss>& boss) {
    if (!boss.alive()) return false;
    boss->waitForStoryPanel();
    return true;
}

bool parley() {
    const auto& boss = PirateBossController::instancePirateBoss;
    if (!boss.alive()) return false;
    if (boss->pirateBossStoryPanel.alive()) boss->pirateBossStoryPanel->setActive(true);
    boss->activateGive500SPButton();
    return true;
}

struct Arrival {
    std::string_view scene;
    bool (*handOver)();
    bool destroyAfter; // the parley panel shows on every entry, so its zone stays
};

const std::array<Arrival, 7> kArrivals = {{
    {"Chapter 2-3", [] { return tell(DragonQueenController::instanceDragonQueenMoreth); }, true},
    {"Chapter 3-3", parley, false},
    {"Chapter 4-3", [] { return tell(ZorkogController::instanceZorkog); }, true},
    {"Chapter 5-3", [] { return tell(TheOldOneController::instanceTheOldOne); }, true},
    {"Chapter 6-3", [] { return tell(GrimReaperController::instanceGrimReaper); }, true},
    {"Chapter 7-3", [] { return tell(TheFilthController::instanceTheFilth); }, true},
    {"Chapter 9", [] { return tell(AtraKingController::instanceAtraKing); }, true},
}};

} // namespace

void CheckPlayerArrival::onTriggerEnter2D(engine::Collider2D& other) {
    if (other.gameObject().tag != "Brannok" || handedOver_) return;
    engine::Engine* e = engine::Engine::current();
    if (!e) return;
    const std::string& scene = e->scenes().activeSceneName();
    for (const auto& a : kArrivals) {
        if (a.scene != scene) continue;
        // A boss not yet woken (or already gone) hears nothing; the zone waits for a later entry.
        if (a.handOver() && a.destroyAfter) {
            handedOver_ = true;
            gameObject().world().destroy(gameObject());
        }
        return;
    }
}

void CheckPlayerArrival::reflect(engine::Reflector<CheckPlayerArrival>& r) {
    (void)r;
}

} // namespace game
