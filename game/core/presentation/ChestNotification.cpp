/*
 * Runs a one-time panel notice from a trigger: entry by "Brannok" disables the collider and starts
 * noticeSequence, the routine flips shouldAppear and shouldNotAppear, and update turns them into
 * opacity through PanelFade::step.
 */
#include "game/core/presentation/ChestNotification.h"

#include "engine/core/Reflect.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/Image.h"
#include "game/core/Sounds.h"
#include "game/core/presentation/NoticeSequence.h"
#include "game/core/presentation/PanelFade.h"

namespace game {

ENGINE_REGISTER(ChestNotification)

void ChestNotification::update() {
    PanelFade::step(chestFoundPanel, shouldAppear, shouldNotAppear, fadeSpeed);
}

void ChestNotification::onTriggerEnter2D(engine::Collider2D& other) {
    if (other.gameObject().tag != "Brannok") return;
    // Fires once; a second collider of the hero entering in the same step finds the zone already off.
    if (chestBoxCollider.alive()) {
        if (!chestBoxCollider->enabled()) return;
        chestBoxCollider->setEnabled(false);
    }
    // The flags go in by reference, so what the routine writes after a wait is what update reads
    // next. A full fade out needs a fadeSpeed of at least about 0.67 to finish in the 1.5 s before
    // the zone goes.
    startRoutine(noticeSequence(shouldAppear, shouldNotAppear, Sounds::chestNotice, object()));
}

void ChestNotification::reflect(engine::Reflector<ChestNotification>& r) {
    r.field("chestFoundPanel", &ChestNotification::chestFoundPanel)
        .field("fadeSpeed", &ChestNotification::fadeSpeed)
        .field("shouldAppear", &ChestNotification::shouldAppear)
        .field("shouldNotAppear", &ChestNotification::shouldNotAppear)
        .field("chestBoxCollider", &ChestNotification::chestBoxCollider);
}

} // namespace game
