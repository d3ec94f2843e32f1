/*
 * Shows a panel once when an object tagged "Brannok" enters the trigger. The trigger callback
 * turns the zone's collider off and starts noticeSequence, which sets two flags over time, while
 * update reads those flags every frame and moves the panel's opacity to match.
 */
#include "game/core/presentation/CheckpointNotification.h"

#include "engine/core/Reflect.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/Image.h"
#include "game/core/Sounds.h"
#include "game/core/presentation/NoticeSequence.h"
#include "game/core/presentation/PanelFade.h"

namespace game {

ENGINE_REGISTER(CheckpointNotification)

void CheckpointNotification::update() {
    PanelFade::step(checkpointFoundPanel, shouldAppear, shouldNotAppear, fadeSpeed);
}

void CheckpointNotification::onTriggerEnter2D(engine::Collider2D& other) {
    if (other.gameObject().tag != "Brannok") return;
    // Fires once; a second collider of the hero entering in the same step finds the zone already off.
    if (checkpointCollider.alive()) {
        if (!checkpointCollider->enabled()) return;
        checkpointCollider->setEnabled(false);
    }
    // The sequence keeps references to both flags across its waits. At a fadeSpeed of 2 the fade
    // out takes 0.5 s, well inside the 1.5 s left before the zone is destroyed.
    startRoutine(noticeSequence(shouldAppear, shouldNotAppear, Sounds::checkpointNotice, object()));
}

void CheckpointNotification::reflect(engine::Reflector<CheckpointNotification>& r) {
    r.field("checkpointFoundPanel", &CheckpointNotification::checkpointFoundPanel)
        .field("fadeSpeed", &CheckpointNotification::fadeSpeed)
        .field("shouldAppear", &CheckpointNotification::shouldAppear)
        .field("shouldNotAppear", &CheckpointNotification::shouldNotAppear)
        .field("checkpointCollider", &CheckpointNotification::checkpointCollider);
}

} // namespace game
